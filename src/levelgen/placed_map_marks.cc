// What a placed map leaves besides its cells: the used-map sets, the builder mask bits, and the entry gate its tags name.
#include "levelgen/placed_map_marks.h"

#include <strings.h>

#include <sstream>

#include "core/branch.h"
#include "names/feature_names.h"
#include "leveldesign/map_def.h"
#include "levelgen/builder_state.h"
#include "world/player.h"

namespace {

constexpr int enter_hell = 71, enter_pandemonium = 99;

struct named_gate {
    const char* prefix;
    int feature;
};
constexpr named_gate named_gates[] = {
    {"bzr", feat::enter_portal_vault}, {"lab", feat::enter_labyrinth}, {"hell", enter_hell},
    {"pan", enter_pandemonium},        {"abyss", feat::enter_abyss},
};

int branch_gate(const std::string& prefix) {
    // Branches without entry stairs or an abbreviation are passed over, the latter before
    // strcasecmp would read a null pointer. Case is ignored here, whereas the fixed gate names
    // must match exactly.
    for (const branch_info& branch : branches)
        if (branch.entry_stairs != NO_BRANCH_STAIRS && branch.abbreviation &&
            strcasecmp(branch.abbreviation, prefix.c_str()) == 0)
            return branch.entry_stairs;
    return feat::floor;
}

// The prefix is what stands before the first "_entry": "lab_entry" gives "lab" and so the
// labyrinth gate. Fixed names are tried before branches, and an unknown prefix gives floor.
int gate_for_tag(const std::string& tag) {
    const std::size_t at = tag.find("_entry");
    if (at == std::string::npos)
        return feat::floor;
    const std::string prefix = tag.substr(0, at);
    for (const named_gate& gate : named_gates)
        if (prefix == gate.prefix)
            return gate.feature;
    return branch_gate(prefix);
}

// Split at single blanks, so an empty word between two blanks is a tag that names nothing.
template <typename Fn>
void for_each_tag(const std::string& tags, Fn&& fn) {
    std::istringstream in(tags);
    // The callback returns true to stop the walk and false to go on to the next tag.
    for (std::string tag; std::getline(in, tag, ' ');)
        if (fn(tag))
            return;
}

unsigned tag_mask_bits(const map_def& map) {
    unsigned bits = 0;
    if (map.map_has_tag("no_monster_gen"))
        bits |= BMASK_NO_MONSTERS;
    if (map.map_has_tag("no_item_gen"))
        bits |= BMASK_NO_ITEMS;
    if (map.map_has_tag("no_pool_fixup"))
        bits |= BMASK_NO_POOL_FIXUP;
    // The one bit set by a missing tag: a map is opaque unless it says "transparent".
    if (!map.map_has_tag("transparent"))
        bits |= BMASK_OPAQUE;
    return bits;
}

}  // namespace

void record_map_use(const map_def& map) {
    // "allow_dup" spares only the map's name; its "uniq_" tags are recorded all the same.
    if (!map.map_has_tag("allow_dup"))
        you.uniq_map_names.insert(map.name);
    for_each_tag(map.tags, [](const std::string& tag) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (tag.rfind("uniq_", 0) == 0)
            you.uniq_map_tags.insert(tag);
        return false;
    });
}

void mark_placement_mask(const vault_placement& placement, unsigned bits) {
    const hex_region region = placement.region();
    for (const coord_def& local : region) {
        // Blank cells inside the region are not part of the map and keep their mask.
        if (placement.map.map.glyph_at(local) == ' ')
            continue;
        const coord_def cell = region.to_global(local).cell;
        if (cell.x >= 0 && cell.x < hex_array_size && cell.y >= 0 && cell.y < hex_array_size)
            level_build_mask(cell) |= static_cast<unsigned short>(bits);
    }
}

void register_placed_map(const vault_placement& placement) {
    record_map_use(placement.map);
    mark_placement_mask(placement, BMASK_VAULT | BMASK_NO_SECRET_DOORS);
    if (const unsigned bits = tag_mask_bits(placement.map))
        mark_placement_mask(placement, bits);
}

// The first tag that names a gate wins. One that yields floor does not end the search: "foo_entry
// lab_entry" passes over an unknown "foo" and returns the labyrinth gate. With no match the result
// is floor.
int entry_feature_for_tags(const std::string& tags) {
    int feature = feat::floor;
    for_each_tag(tags, [&](const std::string& tag) {
        feature = gate_for_tag(tag);
        return feature != feat::floor;
    });
    return feature;
}

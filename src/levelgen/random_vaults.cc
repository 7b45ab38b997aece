// The maps a level gets beside its layout: gates to other branches and planes, random minivaults and extra vaults.
#include "levelgen/random_vaults.h"

#include <cctype>
#include <set>

#include "core/branch.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "leveldesign/map_choice.h"
#include "leveldesign/map_def.h"
#include "leveldesign/map_registry.h"
#include "levelgen/builder_state.h"
#include "levelgen/level_passes.h"
#include "levelgen/vault_builder.h"
#include "options/option_values.h"
#include "world/player.h"
#include "travel/level_identity.h"

namespace {

// Chooses maps for the level under construction and hands them to the vault builders, falling back
// to a bare feature where a gate must exist. Gates depend on the level number or on the branch
// table, while minivaults and extra vaults depend on chance settings and the player's current
// place. Map choices are indices into map_list, and a negative index means that nothing fits. The
// staircases of the level should already stand when the gates are placed, because one step
// rewrites them.
constexpr int enter_hell = 71, enter_pandemonium = 99, enter_vav = 117;

// The three gates are decided independently, so a level can get several. Level 23 has the first
// two for certain and the third with one chance in 3.
void place_deep_dungeon_gates(int level_number) {
    if (level_number >= 20 && level_number <= 27)
        place_entry_vault(enter_hell, "hell_entry", level_number, false);
    if (level_number >= 20 && level_number <= 50 && (level_number == 23 || one_chance_in(4)))
        place_entry_vault(enter_pandemonium, "pan_entry", level_number, false);
    if (level_number >= 20 && level_number <= 30 && (level_number == 24 || one_chance_in(3)))
        place_entry_vault(feat::enter_abyss, "abyss_entry", level_number, false);
    // This converts only the downward staircases present now; any placed later keep their feature.
    if (level_number == 26)
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y) {
                const int f = current_level.feature_grid[x][y];
                if (f >= feat::stone_stairs_down_i && f <= feat::rock_stairs_down)
                    current_level.feature_grid[x][y] = dungeon_feature_type{enter_vav};
            }
}

std::string entry_tag(const char* abbreviation) {
    std::string tag = abbreviation ? abbreviation : "";
    // The cast matters because tolower is undefined for negative char values. "Abc" becomes
    // "abc_entry", and a null abbreviation gives just "_entry".
    for (char& c : tag)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag + "_entry";
}

int player_level_number() { return you.depth; }

// The tagged minivaults, without a depth test; the first miss ends them.
void place_tagged_minivaults(const std::string& tag, int count) {
    for (int i = 0; i < count; ++i) {
        const int map_index = choose_map_by_tag(tag, true, false);
        if (map_index < 0)
            return;
        // The result is ignored, so a map that does not fit still uses up one of the count.
        build_minivaults(player_level_number(), map_index, true, false, false, coord_def(0, 0));
    }
}

bool place_minivault(int map_index, std::set<int>& used) {
    // The map is noted before it is built, so one that failed to fit also counts as used.
    used.insert(map_index);
    return build_minivaults(player_level_number(), map_index, true, false, false, coord_def(0, 0));
}

void place_untagged_minivaults(int count) {
    std::set<int> used;
    // The zero test turns this roll off and keeps a zero away from one_chance_in.
    if (use_random_vaults && minivault_chance != 0 && one_chance_in(minivault_chance)) {
        const int map_index = choose_map_for_depth(current_level_id(), true);
        if (map_index >= 0)
            place_minivault(map_index, used);
    }
    int chance = player_level_number() == 0 ? 50 : 100;
    // count is spent only when the chance roll fails, so lucky maps come on top of it. Below the
    // surface the chance runs 100, 25, 6, 1, 0, which makes the first pass certain; at depth 0 it
    // runs 50, 12, 3, 0.
    while ((chance != 0 && random2(100) < chance) || count-- > 0) {
        const int map_index = choose_place_map(true);
        // A repeat ends the whole loop instead of being redrawn, unless the map carries
        // "allow_dup".
        if (map_index < 0 || (used.count(map_index) && !map_list[map_index].map_has_tag("allow_dup")))
            return;
        place_minivault(map_index, used);
        chance /= 4;
    }
}

}  // namespace

void place_entry_vault(int feature, const std::string& tag, int level_number, bool no_fallback) {
    // An empty tag skips the vault attempt; together with no_fallback it places nothing.
    if ((tag.empty() || !build_tagged_vault(feature, tag, level_number)) && !no_fallback)
        place_feature_on_empty_floor(feature);
}

void place_entry_vaults(int level_number, int level_type) {
    if (level_type != LEVEL_DUNGEON)
        return;
    if (player_in_branch(BRANCH_DUNGEON))
        place_deep_dungeon_gates(level_number);
    for (const branch_info& branch : branches)
        if (branch.entry_stairs != NO_BRANCH_STAIRS && player_in_branch(branch.parent) &&
            branch.start_depth == current_depth_in_branch())
            place_entry_vault(branch.entry_stairs, entry_tag(branch.abbreviation), level_number, false);
}

void place_random_minivaults(const std::string& tag, int lo, int hi, bool force) {
    if (!force && you.level_type != LEVEL_DUNGEON)
        return;
    // A lo of -1 overrides hi as well, so (-1, 9) still means one.
    if (lo == -1)
        lo = hi = 1;
    const int count = random_range(lo, hi);
    if (!tag.empty())
        place_tagged_minivaults(tag, count);
    else
        place_untagged_minivaults(count);
}

int choose_place_map(bool want_minivault) {
    const level_id place = current_level_id();
    const int map_index = choose_map_for_place(place, want_minivault);
    // During the tutorial a miss is returned as it is, without trying the "entry" maps.
    if (map_index >= 0 || current_options.tutorial.tutorial_hints_left != 0)
        return map_index;
    if (place.level_type == LEVEL_DUNGEON && place.branch == BRANCH_DUNGEON && place.depth == 1)
        return choose_map_by_tag("entry", want_minivault, false);
    return map_index;
}

void place_extra_vault() {
    if (player_in_branch(BRANCH_DUNGEON) || !use_random_vaults || vault_chance == 0 || !one_chance_in(vault_chance))
        return;
    const int map_index = choose_map_for_depth(current_level_id(), false);
    // An encompassing map is turned down without a second draw, so this call then adds nothing.
    if (map_index < 0 || map_list[map_index].orient == MAP_ENCOMPASS)
        return;
    // Success sets the chance to 0, which blocks later calls until it is set again; a failed build
    // leaves it unchanged.
    if (build_secondary_vault(player_level_number(), map_index, -1, true, false, false, coord_def(-1, -1)))
        vault_chance = 0;
}

// The identity of the current level and the travel side of level ids.
#include "travel/level_identity.h"

#include "core/branch.h"
#include "core/string_util.h"
#include "world/player.h"

level_id current_level_id() {
    return level_id(you.branch, depth_in_branch(you.branch, you.depth), you.level_type);
}

packed_place level_id::packed() const { return pack_place(branch, depth, level_type); }

std::string level_id::describe(bool long_name, bool with_number) const {
    return place_name(packed(), long_name, with_number);
}

bool operator==(const level_id& a, const level_id& b) {
    if (a.level_type != b.level_type)
        return false;
    return a.level_type != LEVEL_DUNGEON || (a.branch == b.branch && a.depth == b.depth);
}

bool operator<(const level_pos& a, const level_pos& b) {
    if (a.id.level_type != b.id.level_type)
        return a.id.level_type < b.id.level_type;
    if (a.id.level_type == LEVEL_DUNGEON) {
        if (a.id.branch != b.id.branch)
            return a.id.branch < b.id.branch;
        if (a.id.depth != b.id.depth)
            return a.id.depth < b.id.depth;
    }
    return a.pos < b.pos;
}

bool operator==(const level_pos& a, const level_pos& b) { return a.id == b.id && a.pos == b.pos; }

level_id parse_level_spec(const std::string& spec) {
    const std::size_t colon = spec.find(':');
    const std::string branch_part = spec.substr(0, colon);
    const std::string depth_part = colon == std::string::npos ? "" : spec.substr(colon + 1);
    constexpr struct {
        const char* name;
        int type;
    } special_levels[] = {
        {"Abyss", LEVEL_ABYSS}, {"Pan", LEVEL_PANDEMONIUM}, {"Lab", LEVEL_LABYRINTH}, {"Port", LEVEL_PORTAL_VAULT}};
    for (const auto& special : special_levels)
        if (branch_part == special.name)
            return level_id(special.type);
    const int branch = branch_by_abbrev(branch_part, -1);
    if (branch == -1)
        throw format_to_string("Invalid branch \"%s\" in spec \"%s\"", branch_part.c_str(), spec.c_str());
    const int deepest = branches[static_cast<std::size_t>(branch)].depth;
    const int depth = depth_part.empty() ? 1 : depth_part == "$" ? deepest : leading_int(depth_part.c_str());
    if (depth < 0 || depth > deepest)
        throw format_to_string("Invalid depth for %s in spec \"%s\"", branch_part.c_str(), spec.c_str());
    return level_id(branch, depth, LEVEL_DUNGEON);
}

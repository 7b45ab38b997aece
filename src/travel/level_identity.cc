// The identity of the current level and the travel side of level ids.
#include "travel/level_identity.h"

#include "player/player.h"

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

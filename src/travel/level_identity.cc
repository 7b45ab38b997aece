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

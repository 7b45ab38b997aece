/*
 * Copies the player's state out of the global you, so a snapshot does not follow later changes;
 * the level type's name is returned by reference instead.
 */
#include "player/player_whereabouts.h"

#include "player/player.h"

player_whereabouts current_player_whereabouts() {
    return player_whereabouts{hex_pos(you.position()), you.duration[DURATION_SILENCE] > 0, you.religion,
                              you.branch,              you.depth,                          you.level_type};
}

const std::string& current_level_type_name() { return you.level_type_name; }

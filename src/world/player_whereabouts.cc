/*
 * Hands out selected fields of the global player, so that callers need not include the whole
 * class.
 */
#include "world/player_whereabouts.h"

#include "world/player.h"

player_whereabouts current_player_whereabouts() {
    // The values are matched to the struct by position, so both orders must change together.
    return player_whereabouts{hex_pos(you.position()), you.duration[DURATION_SILENCE] > 0, you.religion,
                              you.branch,              you.depth,                          you.level_type};
}

coord_def current_player_cell() { return you.position(); }

std::string current_player_name() {
    // The record's array may be full without a terminator.
    const char* name = you.player_name;
    std::size_t length = 0;
    while (length < sizeof you.player_name && name[length] != '\0')
        ++length;
    return std::string(name, length);
}

// A reference to the live field: it follows later changes, so copy it to keep a name.
const std::string& current_level_type_name() { return you.level_type_name; }

// Fighting in a whole game: awake monsters placed on free cells in view (free_cell_at of the
// game session), and blows struck by direction keys until the monster dies.
#pragma once

#include <string>

#include "game_session.h"
#include "placed_monster.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/sight.h"

inline monsters& place_awake(int type, const coord_def& cell) {
    monsters& m = place_test_monster(first_free_monster_slot(), type, cell, BEH_SEEK);
    m.foe = FOE_PLAYER;
    m.energy = 70;
    return m;
}

// The direction key of a step onto the monster beside the player, or 0.
inline char key_towards(const monsters& m) {
    for (const direction_key& row : direction_keys)
        if ((hex_pos(you.grid_pos) + row.direction).cell == m.pos())
            return row.key;
    return 0;
}

// Fights until the monster dies: waits while it comes, strikes once it stands beside the player.
inline void fight(game_session& game, monsters& m, int type, int rounds) {
    for (int i = 0; i < rounds && m.type == type; ++i) {
        const char key = key_towards(m);
        game.type(std::string(1, key ? key : 's'));
    }
}


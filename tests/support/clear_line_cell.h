// A cell some steps from the player along a straight line of seen, empty floor, for tests that
// aim at a monster placed there.
#pragma once

#include "game_session.h"
#include "world/level_state.h"
#include "world/sight.h"

// The first direction key whose distance cells are all seen floor without a monster, or null.
inline const direction_key* clear_line_key(int distance) {
    constexpr int floor_feature = 67;
    for (const direction_key& row : direction_keys) {
        bool clear = true;
        for (int n = 1; n <= distance; ++n) {
            const coord_def on = (hex_pos(you.grid_pos) + row.direction * n).cell;
            clear = clear && current_level.feature_grid(on) == floor_feature &&
                    current_level.monster_grid(on) == NO_MONSTER && see_grid(on);
        }
        if (clear)
            return &row;
    }
    return nullptr;
}

// The cell at distance along clear_line_key; the player's own cell when there is none.
inline coord_def clear_line_cell_at(int distance) {
    const direction_key* key = clear_line_key(distance);
    return key ? (hex_pos(you.grid_pos) + key->direction * distance).cell : you.grid_pos;
}

// Two rooms for whole-game tests of monsters finding their way: the player's room and, east of
// it through a closed door, a small side room, with a pillar between the door and the player.
#pragma once

#include "core/hex_geometry.h"
#include "names/feature_names.h"
#include "rock_level.h"
#include "world/level_state.h"
#include "world/monster.h"

// Rock everywhere but the player's room (radius 4) and the side room (radius 2) whose centre
// is 8 east of the player, a closed door 5 east and the pillar 2 and 3 east; another closed
// door north-west of the player. Every monster slot is emptied.
struct two_rooms {
    hex_pos player;
    coord_def door, pillar_near, pillar_far, player_door, side_room;

    explicit two_rooms(const coord_def& centre) : player(centre) {
        door = at(5);
        pillar_near = at(2);
        pillar_far = at(3);
        player_door = (player + hex_dir_northwest).cell;
        side_room = at(8);
    }

    coord_def at(int steps) const { return (player + hex_dir_east * steps).cell; }

    void build() const {
        fill_level_with_rock();
        carve(player, 4);
        carve(hex_pos(side_room), 2);
        set(door, feat::closed_door);
        set(pillar_near, feat::rock_wall);
        set(pillar_far, feat::rock_wall);
        set(player_door, feat::closed_door);
    }

    static void carve(const hex_pos& centre, int radius) {
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                if (hex_distance(centre.cell, coord_def(x, y)) <= radius)
                    set(coord_def(x, y), feat::floor);
    }

    static void set(const coord_def& cell, int feature) {
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feature);
    }
};


// What lower subsystems read of the player: its cell, its place in the dungeon, its silence and its god.
#pragma once

#include <string>

#include "core/hex_geometry.h"

struct player_whereabouts {
    hex_pos position{coord_def(0, 0)};
    bool silenced = false;  // the timed effect silence (33) is running
    int god = 0;            // the god worshipped; 0 none, 14 Beogh
    int branch = 0;         // a row of the branch table, or any number for a damaged save
    int depth = 0;          // the absolute depth, 1-based
    int level_type = 0;     // 0 a branch level, else a special level type
};

// The values of you.
player_whereabouts current_player_whereabouts();

// The player's cell alone, for the sight checks made many times a turn.
coord_def current_player_cell();

// The character's name; empty before it has one.
std::string current_player_name();

// The name of the portal level the player is on ("bazaar", ...); empty elsewhere.
const std::string& current_level_type_name();

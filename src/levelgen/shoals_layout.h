// The island level of the Shoals: islands in deep water, shallow rims and shoals, and its staircases or rune vault.
#pragma once

#include <functional>
#include <string>

#include "core/hex_geometry.h"

// The islands keep this far from the storage edges; the water fills x 6 to 73, y 6 to 63.
constexpr int shoals_margin = 6;
// Most map draws for one island's minivault; past it the try is vetoed.
constexpr int shoals_map_draw_limit = 1000;

// count islands of floor (at most 10 centres are kept), spaced by a distance that relaxes as
// draws fail; the centres in centres[0 .. count - 1]. Vetoes the try past the search limit.
void place_islands(int margin, int count, int radius, coord_def centres[]);

// Where in the branch the level lies.
struct shoals_place {
    int depth_in_branch = 1;
    int branch_levels = 5;
};

// The minivaults of the bottom level, reached through these three so that tests can stand in.
struct shoals_maps {
    // A place minivault's index, -1 for no map.
    std::function<int()> choose;
    std::function<bool(int map, const std::string& tag)> has_tag;
    // Places the map centred on the cell; false when it did not fit.
    std::function<bool(int map, const coord_def& centre)> place;
};
// The place minivaults of the registry, placed as minivaults of the level being built.
shoals_maps game_shoals_maps();

void shoals_builder(int level_number, const shoals_place& place, const shoals_maps& maps);
// The place read from the player.
void shoals_builder(int level_number);

// The floor and rock colours of a level, and the cells a map colours.
#include "levelgen/level_colours.h"

#include <array>

#include "core/branch.h"
#include "world/level_state.h"
#include "levelgen/builder_state.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "ui/message.h"

namespace {

constexpr int lightgrey = 7;
constexpr int brown = 6;
constexpr int yellow = 14;

// One floor and rock pair; the pair for depth d is at index d - 1, so depth 3 gives floor 1 and
// rock 9.
struct vav_colours {
    int floor;
    int rock;
};
// By depth in branch 1 to 5.
constexpr std::array<vav_colours, 5> vav_level_colours{{
    {7, 7}, {7, 1}, {1, 9}, {9, 5}, {5, 13}}};

// A monster type outside the colour table is treated as colour 0, which becomes light grey. The
// entry itself is not range-checked, so callers must pass a valid index.
int pandemonium_monster_colour(int entry) {
    const int type = current_level.pandemonium_monsters[entry];
    const bool known = type >= 0 && type < static_cast<int>(monster_colour_table.size());
    return colour_or_lightgrey(known ? monster_colour_table[type] : 0);
}

void set_colours(int floor, int rock) {
    current_level.floor_colour = static_cast<unsigned char>(floor);
    current_level.rock_colour = static_cast<unsigned char>(rock);
}

// Outside depths 1 to 5 it prints the message and writes nothing, so the colours already set by
// the caller remain.
void set_vav_colours(int depth) {
    if (depth < 1 || depth > static_cast<int>(vav_level_colours.size())) {
        mpr("Odd colouring!", MSGCH_PLAIN);
        return;
    }
    set_colours(vav_level_colours[depth - 1].floor, vav_level_colours[depth - 1].rock);
}

}  // namespace

int colour_or_lightgrey(int colour) { return colour == 0 ? lightgrey : colour; }

int bazaar_floor_colour(int n) {
    constexpr std::array<int, 5> colours{1, 4, 9, 5, 2};
    // The remainder of a negative n is negative in C++, so 5 is added back. Example: n = -1 gives
    // i = -1, then index 4 and colour 2; n = 7 gives index 2 and colour 9.
    const int i = n % 5;
    return colours[i < 0 ? i + 5 : i];
}

void set_pandemonium_colours() {
    current_level.rock_colour = static_cast<unsigned char>(pandemonium_monster_colour(8));
    current_level.floor_colour = static_cast<unsigned char>(pandemonium_monster_colour(9));
}

void set_level_colours(const level_colour_place& place) {
    if (place.level_type == LEVEL_PANDEMONIUM || place.level_type == LEVEL_ABYSS) {
        set_pandemonium_colours();
    } else if (place.level_type == LEVEL_LABYRINTH) {
        set_colours(lightgrey, brown);
    } else if (place.level_type == LEVEL_PORTAL_VAULT && place.level_type_name == "bazaar") {
        // The level number is 0-based and shifted by one first: level 4 gives n = 5, index 0,
        // colour 1.
        set_colours(bazaar_floor_colour(place.level_number + 1), yellow);
    } else {
        // An invalid branch number falls back to entry 0 instead of indexing outside the table.
        const branch_info& b = branches[is_valid_branch(place.branch) ? place.branch : 0];
        // Set before the Vav case, which overwrites them only for a depth in its table.
        set_colours(b.floor_colour, b.rock_colour);
        if (place.level_type == LEVEL_DUNGEON && place.branch == BRANCH_VAV)
            set_vav_colours(place.depth_in_branch);
    }
}

void set_level_colours() {
    set_level_colours(level_colour_place{you.level_type, you.branch, you.level_type_name, you.depth,
                                         current_depth_in_branch()});
}

void set_cell_colour(const coord_def& pos, int colour) {
    if (colour == 0 || !inside_array_margin(pos.x, pos.y, 0))
        return;
    // The colour is written to the level at once; the record below serves only to withdraw it
    // later if the cell changes.
    current_level.colour_grid(pos) = static_cast<unsigned short>(colour);
    if (!coloured_cell_features)
        coloured_cell_features = std::make_unique<feature_colour_grid>();
    // Pairs the colour with the feature it was meant for. Setting a cell again replaces its
    // record, so the latest feature counts.
    coloured_cell_features->operator()(pos) = feature_colour{current_level.feature_grid(pos), colour};
}

// Starts a fresh record, dropping any earlier one. Cells without a colour keep recorded colour 0,
// which apply_colour_snapshot reads as nothing recorded.
void take_colour_snapshot() {
    coloured_cell_features = std::make_unique<feature_colour_grid>();
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (current_level.colour_grid[x][y] != 0)
                (*coloured_cell_features)[x][y] =
                    feature_colour{current_level.feature_grid[x][y], current_level.colour_grid[x][y]};
}

void apply_colour_snapshot() {
    if (!coloured_cell_features)
        return;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const feature_colour& recorded = (*coloured_cell_features)[x][y];
            // Example: a map colours a floor cell and a later pass turns it into a door; the
            // features differ, so the cell goes back to colour 0 and the map's tint does not stick
            // to the door.
            if (recorded.colour != 0 && current_level.feature_grid[x][y] != recorded.feature)
                current_level.colour_grid[x][y] = 0;
        }
    // Dropping the record makes a second call do nothing until something is recorded again.
    coloured_cell_features.reset();
}

// The player and water or lava: walking on it, standing in it, and whether a feature is a danger.
#include "player/player_water.h"

#include "world/level_state.h"
#include "world/player.h"
#include "player/player_burden.h"
#include "names/species.h"
#include "religion/god_queries.h"

namespace {

constexpr int lava = 61;
constexpr int deep_water = 62;
constexpr int shallow_water = 65;

}  // namespace

// A Merfolk standing in water counts as in it; being able to enter deep water makes no difference
// here.
bool player_in_water() {
    if (you.is_airborne() || player_walks_on_water())
        return false;
    const coord_def cell = you.grid_pos;
    // The feature grid is read only after the cell has passed this range test.
    if (cell.x < 0 || cell.y < 0 || cell.x >= hex_array_size || cell.y >= hex_array_size)
        return false;
    const int feature = current_level.feature_grid(cell);
    return feature == deep_water || feature == shallow_water;
}

bool can_enter_deep_water() { return you.species == SPECIES_MERFOLK || player_walks_on_water(); }

bool feature_endangers_player(int feature) {
    if (you.is_airborne())
        return false;
    // Walking on water helps against deep water only; lava endangers everyone who is not airborne.
    return feature == lava || (feature == deep_water && !can_enter_deep_water());
}

// Strictly below, in whole numbers: with a limit of 1000 a burden of 699 is light and 700 is not.
bool carrying_light_load() { return you.burden < carrying_capacity(BS_UNENCUMBERED) * 70 / 100; }

bool kenku_fast_flight() {
    return you.species == SPECIES_KENKU && you.flight_mode() == FL_FLY && carrying_light_load();
}

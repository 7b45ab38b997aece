// The message about the terrain under the player, printed when the player looks at the floor.
#include "describe/feature_here.h"

#include "world/level_state.h"
#include "world/player.h"
#include "player/player_water.h"
#include "ui/message.h"
#include "describe/feature_descriptions.h"

namespace {

// These must agree with the feature numbers that feature_base_name uses, where 62 is deep water
// and 81 the labyrinth entrance.
constexpr int feature_deep_water = 62;
constexpr int feature_shallow_water = 65;
constexpr int feature_floor = 67;
constexpr int feature_floor_special = 68;
constexpr int feature_enter_shop = 80;
constexpr int feature_enter_labyrinth = 81;
constexpr int description_level_a = 3;

}  // namespace

// True when a message was printed; false on plain floor and where the feature has no description.
bool describe_feature_here() {
    const coord_def cell = you.grid_pos;
    const int feature = current_level.feature_grid[cell.x][cell.y];
    if (feature == feature_floor || feature == feature_floor_special)
        return false;
    // A small article and no stop, because the text lands mid-sentence: "There is some shallow
    // water here."
    const std::string text = feature_description_at(cell.x, cell.y, description_level_a, false);
    if (text.empty())
        return false;
    const bool water = feature == feature_deep_water || feature == feature_shallow_water;
    // Water goes to the filter channel when the player can enter deep water; everything else uses
    // the ordinary one.
    const int channel = water && can_enter_deep_water() ? MSGCH_EXAMINE_FILTER : MSGCH_EXAMINE;
    if (feature == feature_enter_shop)
        mpr("There is an entrance to " + text + " here.", channel);
    else
        mpr("There is " + text + " here.", channel);
    // An extra warning that follows the entrance message.
    if (feature == feature_enter_labyrinth)
        mpr("Beware, for starvation awaits!", MSGCH_EXAMINE);
    return true;
}

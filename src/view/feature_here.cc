// The message about the terrain under the player, printed when the player looks at the floor.
#include "view/feature_here.h"

#include "core/level_state.h"
#include "player/player.h"
#include "ui/message.h"
#include "view/feature_descriptions.h"

namespace {

constexpr int feature_floor = 67;
constexpr int feature_floor_special = 68;
constexpr int feature_enter_shop = 80;
constexpr int feature_enter_labyrinth = 81;
constexpr int description_level_a = 3;

}  // namespace

// TODO: the cell's own description (feature_description_at: shop names, trap records,
// markers) and channel 23 for water when the player can enter deep water.
bool describe_feature_here() {
    const coord_def cell = you.grid_pos;
    const int feature = current_level.feature_grid[cell.x][cell.y];
    if (feature == feature_floor || feature == feature_floor_special)
        return false;
    const std::string text = feature_description(feature, TRAP_UNASSIGNED, description_level_a, false);
    if (text.empty())
        return false;
    const int channel = MSGCH_EXAMINE;
    if (feature == feature_enter_shop)
        mpr("There is an entrance to " + text + " here.", channel);
    else
        mpr("There is " + text + " here.", channel);
    if (feature == feature_enter_labyrinth)
        mpr("Beware, for starvation awaits!", MSGCH_EXAMINE);
    return true;
}

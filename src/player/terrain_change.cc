// The fix-up after a cell's terrain changes under the player's feet or anywhere on the level.
#include "player/terrain_change.h"

#include "core/level_state.h"
#include "core/place.h"
#include "travel/level_identity.h"
#include "view/dungeon_overview.h"

void on_terrain_changed(const coord_def& pos, int new_feature, bool /*affect_player*/,
                        bool /*preserve_features*/, bool /*keep_items*/) {
    if (new_feature != 0) {
        // TODO: relocate_special_feature (pos) when preserve_features is set.
        forget_overview_entry(level_pos(current_level_id(), pos));
        current_level.feature_grid(pos) = dungeon_feature_type{new_feature};
        current_level.colour_grid(pos) = 0;
        // TODO: the overview records a notable new feature again when the player sees it.
    }
    // TODO: update_items_on_changed_square (pos, keep_items); with affect_player the player
    // on pos teleported or placed again; update_monster_on_changed_square (pos).
}

#include "travel/stash_updates.h"

#include "core/hex_geometry.h"
#include "travel/level_identity.h"
#include "travel/stash_store.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int feat_enter_shop = 80;

bool tracking_here() { return level_type_allows_stashes(you.level_type); }

// Nothing lies there and its feature is not worth a record.
bool cell_holds_nothing(int x, int y) {
    return current_level.item_grid[x][y] == NO_ITEM && stash_feature_is_boring(current_level.feature_grid[x][y]);
}

void look_at_cell(level_stashes*& level, int x, int y, bool full) {
    if (!(level && level->update_stash(x, y)) && full && !cell_holds_nothing(x, y)) {
        if (!level)
            level = &stash_tracker.current_level();
        level->add_stash(x, y);
    }
    if (current_level.feature_grid[x][y] == feat_enter_shop) {
        if (!level)
            level = &stash_tracker.current_level();
        level->get_shop(x, y);
    }
}

}  // namespace

void stash_update_visible(bool full) {
    if (!tracking_here())
        return;
    level_stashes* level = stash_tracker.find_current_level();
    const coord_def centre = you.position();
    for (int y = centre.y - sight_window_radius; y <= centre.y + sight_window_radius; ++y)
        for (int x = centre.x - sight_window_radius; x <= centre.x + sight_window_radius; ++x)
            if (in_bounds(x, y) && see_grid(x, y))
                look_at_cell(level, x, y, full);
    if (level)
        stash_tracker.remove_current_level_if_empty();
}

void stash_add_here(int x, int y, bool verbose) {
    if (!tracking_here())
        return;
    level_stashes& level = stash_tracker.current_level();
    level.add_stash(x, y);
    if (verbose && level.has_enabled_stash(x, y))
        mpr("Added stash.");
    stash_tracker.remove_current_level_if_empty();
}

void stash_toggle_ignore_here(int x, int y) {
    if (!tracking_here())
        return;
    stash_tracker.current_level().toggle_ignore(x, y);
    stash_tracker.remove_current_level_if_empty();
}

bool stash_note_items_here(int x, int y) {
    level_stashes* level = stash_tracker.find_current_level();
    if (!level)
        return false;
    const bool refreshed = level->update_stash(x, y);
    stash_tracker.remove_current_level_if_empty();
    return refreshed;
}

bool is_tracked_stash_at(int x, int y) {
    const level_stashes* level = stash_tracker.find_current_level();
    return level && level->has_enabled_stash(x, y);
}

void stash_describe_at_cursor(int x, int y) {
    const level_stashes* level = stash_tracker.find_current_level();
    if (const stash_record* record = level ? level->find_stash(x, y) : nullptr)
        mpr("[Stash: " + record->summary() + "]", MSGCH_EXAMINE_FILTER);
}

#include "monsters/monster_movement.h"

#include "leveldesign/dungeon_events.h"
#include "world/monster.h"
#include "monsters/monster_terrain_effects.h"
#include "monsters/monster_traps.h"
#include "ui/console/console.h"
#include "world/sight.h"
#include "core/redraw_requests.h"
#include "world/level_state.h"
#include "world/player_whereabouts.h"
#include "world/terrain_features.h"

namespace {

// A quick test on storage offsets that holds only for cells beyond the sight radius: the hex
// distance is at least the rows between, and at least the columns between less the change of
// the half row, which is at most 4 within 8 rows.
bool surely_out_of_sight(const coord_def& cell, const coord_def& player) {
    static_assert(sight_window_radius == 8);
    const int dx = cell.x - player.x;
    const int dy = cell.y - player.y;
    return dy > 8 || dy < -8 || dx > 12 || dx < -12;
}

// The rest of monster_after_move on a trap's cell, lava or deep water; out of line, as most
// cells are open floor.
[[gnu::noinline]] void after_move_onto_hazard(monsters& monster) {
    monster_trigger_trap(monster);
    if (monster.is_alive() && feature_is_lava_or_deep_water(current_level.feature_grid(monster.pos())))
        monster_fall_in_pool(monster, 0, 0);
}

[[gnu::noinline]] void fire_moved_event(const coord_def& cell) {
    dungeon_events.fire_position_event(DET_MONSTER_MOVED, cell);
}

// The rest of monster_redraw_move, for a move near enough to the player to be seen.
[[gnu::noinline]] void redraw_move_near(const coord_def& new_cell, const coord_def& old_cell) {
    const bool new_seen = see_grid(new_cell);
    const bool old_seen = see_grid(old_cell);
    if (!new_seen && !old_seen)
        return;
    if (request_stale_view_redraw())
        return;
    if (new_seen)
        request_view_cell_redraw(new_cell);
    if (old_seen)
        request_view_cell_redraw(old_cell);
    console_flush();
}

}  // namespace

// The quick tests alone stay in the two calls, which then need no frame of their own and
// inline where a monster steps.
void monster_after_move(monsters& monster) {
    // The event goes only to a cell's listeners, and few cells have one for moves.
    if (dungeon_events.cell_mask(monster.pos()) & DET_MONSTER_MOVED)
        fire_moved_event(monster.pos());
    // Most cells hold neither a trap nor lava or deep water, and there the rest does nothing;
    // only those two swallow a monster, so the fall is asked nowhere else.
    const int feature = current_level.feature_grid(monster.pos());
    if (feature_may_hide_trap(feature) || feature_is_lava_or_deep_water(feature))
        after_move_onto_hazard(monster);
}

void monster_redraw_move(const monsters& monster, const coord_def& old_cell) {
    // Most moves are made beyond the sight radius, where no cell is seen.
    const coord_def player = current_player_cell();
    if (!surely_out_of_sight(monster.pos(), player) || !surely_out_of_sight(old_cell, player))
        redraw_move_near(monster.pos(), old_cell);
}

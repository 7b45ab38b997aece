#include "monsters/monster_movement.h"

#include "leveldesign/dungeon_events.h"
#include "world/monster.h"
#include "monsters/monster_terrain_effects.h"
#include "monsters/monster_traps.h"
#include "ui/console/console.h"
#include "world/sight.h"
#include "core/redraw_requests.h"

void monster_after_move(monsters& monster) {
    dungeon_events.fire_position_event(DET_MONSTER_MOVED, monster.pos());
    monster_trigger_trap(monster);
    if (monster.is_alive())
        monster_fall_in_pool(monster, 0, 0);
}

void monster_redraw_move(const monsters& monster, const coord_def& old_cell) {
    const coord_def new_cell = monster.pos();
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

/*
 * Works in two halves around a stair move: the departure is captured while the player still stands
 * on the old staircase, and the arrival then links the two level records.
 */
#include "travel/travel_stairs.h"

#include "travel/level_identity.h"
#include "travel/travel_cache.h"
#include "world/player.h"

stair_departure note_stair_taken() {
    stair_departure from;
    from.ordinary = level_type_is_dungeon();
    from.id = current_level_id();
    from.cell = you.grid_pos;
    if (from.ordinary)
        update_level_info(travel_cache.get_level_info(from.id));
    return from;
}

void record_stair_both_ways(const stair_departure& from, bool arrival_without_cell) {
    if (!level_type_is_dungeon())
        return;
    const level_id here = current_level_id();
    level_travel_info& arrived = travel_cache.get_level_info(here);
    update_level_info(arrived);
    if (!from.ordinary)
        return;
    const coord_def arrival = arrival_without_cell ? coord_def(-1, -1) : you.grid_pos;
    // A cell of (-1, -1) enters only this record; the guess back is filed under the player's real
    // square.
    update_stair(travel_cache.get_level_info(from.id), from.cell.x, from.cell.y, level_pos(here, arrival), false);
    update_stair(arrived, you.grid_pos.x, you.grid_pos.y, level_pos(from.id, from.cell), true);
}

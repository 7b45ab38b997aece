// Whether it is safe to rest here: no cloud on the player's cell and no monster in view.
#include "player/rest_safety.h"

#include "core/level_state.h"
#include "player/player.h"
#include "view/sight.h"

// TODO: only harmful clouds and only hostile monsters that are not safe (mon_is_safe), and
// the refusal messages when verbose; until those exist every cloud and every monster in
// view counts.
bool safe_to_rest(bool /*verbose*/) {
    const coord_def cell = you.grid_pos;
    if (current_level.cloud_grid[cell.x][cell.y] != NO_CLOUD)
        return false;
    for (const monsters& m : current_level.mons)
        if (m.type != -1 && see_grid(m.x, m.y))
            return false;
    return true;
}

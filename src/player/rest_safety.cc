// Whether it is safe to rest here: no cloud on the player's cell and no monster in view.
#include "player/rest_safety.h"

#include "world/level_state.h"
#include "lua/lua_state_manager.h"
#include "monsters/monster_queries.h"
#include "world/monster_species.h"
#include "options/option_values.h"
#include "names/activity_kinds.h"
#include "world/player.h"
#include "world/player_activity.h"
#include "world/sight.h"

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

bool mon_is_safe(const monsters& monster, bool moving) {
    const bool safe = monster_is_friendly(monster) ||
                (current_options.safe_zero_exp && monster_type_flag(monster.type, mf_inanimate));
    const int activity = current_activity_kind();
    const bool moving_now =
        moving || you.auto_move.mode() < 0 || activity == ACT_RUN || activity == ACT_TRAVEL;
    const int distance = hex_distance(you.grid_pos, monster.pos());
    const monsters* m = &monster;
    return user_lua.call_lua_predicate(safe, "ch_mon_is_safe", "Mbbd>b", m, safe, moving_now, distance);
}

// Whether it is safe to rest here: no harmful cloud on the player's cell and no threat in
// view; the automatic prayer that asks the same question.
#include "player/rest_safety.h"

#include <algorithm>
#include <string>

#include "core/hex_geometry.h"
#include "lua/lua_state_manager.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_type_predicates.h"
#include "names/activity_kinds.h"
#include "names/god_names.h"
#include "describe/tutorial.h"
#include "options/option_values.h"
#include "player/cloud_names.h"
#include "player/player_monster_visibility.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/player_activity.h"
#include "world/sight.h"
#include "world/terrain_features.h"
#include "religion/prayer.h"

namespace {

// The scan reaches 9 cells below and 8 above the player in each storage coordinate.
constexpr int scan_below = 9;
constexpr int scan_above = 8;

// The type of a harmful cloud on the player's cell, or CLOUD_NONE.
int harmful_cloud_underfoot() {
    const coord_def cell = you.grid_pos;
    // Both tests guard an array: the cell must lie on the level before cloud_grid is read, and the
    // index must name a slot before cloud_table is.
    if (!in_bounds(cell))
        return CLOUD_NONE;
    const int index = current_level.cloud_grid[cell.x][cell.y];
    if (index == NO_CLOUD || index >= MAX_CLOUDS)
        return CLOUD_NONE;
    const int type = current_level.cloud_table[index].type;
    return cloud_type_is_harmful(type) ? type : CLOUD_NONE;
}

// mon_is_safe stands last, so the user's hook is asked only about monsters that are visible, not
// submerged and no mimic.
bool is_threat(const monsters& monster, bool moving) {
    return player_monster_visible(monster) && !monster_is_submerged(monster) &&
           !monster_type_is_mimic(monster.type) && !mon_is_safe(monster, moving);
}

}  // namespace

// A cloud underfoot decides at once, before the monster scan. Silent calls stop at the first
// threat; verbose ones finish the scan because the message depends on whether there is one threat
// or several.
bool safe_to_rest(bool verbose, bool moving) {
    if (const int cloud = harmful_cloud_underfoot(); cloud != CLOUD_NONE) {
        if (verbose)
            mpr("You're standing in a cloud of " + cloud_type_name(cloud) + "!", MSGCH_WARN);
        return false;
    }
    const coord_def centre = you.grid_pos;
    const int last = hex_array_size - 1;
    const monsters* first_threat = nullptr;
    int threats = 0;
    // The bounds are clamped to the level arrays: with the player at y 5 the scan starts at row 0,
    // not at -4.
    for (int y = std::max(0, centre.y - scan_below); y <= std::min(last, centre.y + scan_above); ++y) {
        for (int x = std::max(0, centre.x - scan_below); x <= std::min(last, centre.x + scan_above); ++x) {
            const int index = current_level.monster_grid[x][y];
            if (index >= MAX_MONSTERS || !see_grid(x, y))
                continue;
            const monsters& monster = current_level.mons[index];
            // A stale grid entry may still name a freed slot.
            if (monster.type == -1 || !is_threat(monster, moving))
                continue;
            // This stands before the verbose test, so silent checks reach the tutorial too.
            tutorial_first_monster(monster);
            if (!verbose)
                return false;
            // Only the first threat is kept, as its name is printed only when the count ends at 1.
            if (threats++ == 0)
                first_threat = &monster;
        }
    }
    if (threats == 1)
        mpr("Not with " + first_threat->name(3) + " in view!", MSGCH_WARN);
    else if (threats > 1)
        mpr("Not with these monsters around!", MSGCH_WARN);
    return threats == 0;
}

bool mon_is_safe(const monsters& monster, bool moving) {
    // The experience option is judged by the type's mf_inanimate flag, not by an experience value.
    // The result is only the verdict handed to the hook.
    const bool safe = monster_is_friendly(monster) ||
                (current_options.safe_zero_exp && monster_type_flag(monster.type, mf_inanimate));
    // An automatic move, a run or travel counts as moving even when the caller passed false.
    const int activity = current_activity_kind();
    const bool moving_now =
        moving || you.auto_move.mode() < 0 || activity == ACT_RUN || activity == ACT_TRAVEL;
    const int distance = hex_distance(you.grid_pos, monster.pos());
    const monsters* m = &monster;
    // The letters before the > match the arguments in order: monster, verdict, moving, distance.
    // Change both together.
    return user_lua.call_lua_predicate(safe, "ch_mon_is_safe", "Mbbd>b", m, safe, moving_now, distance);
}

// The monster scan comes last, so the cheap tests spare it and the user's hook whenever one of
// them already rules a prayer out.
bool autoprayer() {
    if (!current_options.autoprayer_on || you.religion == GOD_NONE || you.religion == GOD_NEMELEX_XOBEH ||
        you.duration[DURATION_PRAYER] > 0 ||
        feature_altar_god(current_level.feature_grid(you.grid_pos)) != GOD_NONE ||
        !safe_to_rest(false))
        return false;
    // Getting here with the flag set means the last call prayed and yet no prayer is running, so
    // the option goes off instead of praying again each turn.
    if (you.autoprayed) {
        mpr("Autoprayer failed, deactivating.", MSGCH_WARN);
        current_options.autoprayer_on = false;
        return false;
    }
    return true;
}

bool autoprayer_turn() {
    // Leaving before autoprayed is touched keeps the flag for the next call that can act.
    if (you.turn_is_over)
        return false;
    if (autoprayer()) {
        pray_command();
        you.autoprayed = true;
        return true;
    }
    // While a prayer runs autoprayer gives false and the flag is cleared here, so a new prayer may
    // start once it ends.
    you.autoprayed = false;
    return false;
}

/*
 * Looks up the previously targeted monster and tells the player whether it can still be aimed at,
 * returning true only when it can.
 */
#include "monsters/current_target_report.h"

#include "monsters/monster_name.h"
#include "player/player_monster_visibility.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int desc_plain = 6;

}  // namespace

bool show_current_target() {
    const int slot = you.previous_target;
    if (slot == NO_MONSTER || slot == FOE_PLAYER || slot >= MAX_MONSTERS)
        return false;
    const monsters& target = current_level.mons[slot];
    // The type test comes first because a slot can be free (-1) once its monster is gone, leaving
    // nothing to see or name.
    if (target.type != -1 && monster_near_foe(target, FOE_PLAYER) && player_monster_visible(target)) {
        mpr("Current target: " + monster_name(target, desc_plain, false) + " (use p/t/f to fire at it again.)",
            MSGCH_PROMPT);
        return true;
    }
    mpr("You have no current target.");
    return false;
}

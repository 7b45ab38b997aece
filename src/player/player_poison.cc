/*
 * Raises and lowers the one duration that holds the player's poison and reports each change.
 * Amounts below 1 are ignored both ways.
 */
#include "player/player_poison.h"

#include "describe/tutorial.h"
#include "player/player_conditions.h"
#include "player/player_resistances.h"
#include "world/player.h"
#include "ui/message.h"

namespace {

constexpr int poison_limit = 40;
constexpr int tutorial_you_poisoned = 32;

}  // namespace

bool add_player_poison(int amount, bool force) {
    if (amount < 1 || (!force && player_poison_resistance(true) > 0))
        return false;
    // Read before the raise, which would hide whether the player was poisoned earlier.
    const bool already = you.duration[DURATION_POISONED] > 0;
    // Only the message and the tutorial event depend on this result; the function returns true
    // either way.
    if (raise_player_duration(DURATION_POISONED, amount, poison_limit) > 0) {
        mpr(already ? "You are more poisoned." : "You are poisoned.");
        tutorial_event(tutorial_you_poisoned);
    }
    return true;
}

void reduce_player_poison(int amount) {
    int& poison = you.duration[DURATION_POISONED];
    if (poison <= 0 || amount <= 0)
        return;
    poison -= amount;
    if (poison > 0) {
        mpr("You feel a little better.", MSGCH_RECOVERY);
        return;
    }
    // Poison 3 reduced by 5 would stand at -2, so it is set back to 0.
    poison = 0;
    mpr("You feel better.", MSGCH_RECOVERY);
}

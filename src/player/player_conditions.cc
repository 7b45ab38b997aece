/*
 * Starts, lengthens and wears down haste, slowness and confusion, all held as turn counts in the
 * global player's duration table. The starting functions choose their message from the old count
 * before changing it. The decay functions each take one step per call and treat a count of 1 as
 * the end, so a count must pass through 1 for its closing message to appear.
 */
#include "player/player_conditions.h"

#include <algorithm>

#include "core/random.h"
#include "describe/tutorial.h"
#include "items/item_kinds.h"
#include "player/magic_contamination.h"
#include "player/player_resistances.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int tutorial_you_enchanted = 30;
constexpr int slow_limit = 100;
constexpr int confusion_limit = 40;
constexpr int haste_warning = 6;

}  // namespace

int raise_player_duration(int index, int amount, int limit) {
    int& duration = you.duration[index];
    const int before = duration;
    // The larger of limit and current value is the ceiling. With limit 40, 30 + 20 stops at 40 and
    // returns 10, while a duration already at 50 stays and returns 0.
    duration = std::min(duration + amount, std::max(limit, duration));
    return duration - before;
}

void speed_up_player(int turns) {
    if (turns < 1)
        return;
    int cap = 80;
    if (amulet_effect_active(AMU_RESIST_SLOWING, true)) {
        mpr("Your amulet glows brightly.");
        cap = 100;
    }
    int& haste = you.duration[DURATION_HASTE];
    if (haste == 0) {
        mpr("You feel yourself speed up.");
    } else if (haste > cap) {
        mpr("You already have as much speed as you can handle.");
    } else {
        mpr("You feel as though your hastened speed will last longer.");
        // Only lengthening a running haste contaminates; a first haste, or one already over the
        // cap, does not.
        contaminate_player(1, false);
    }
    haste = std::min(haste + turns, cap);
    // Reported for every call that gets this far, even when the haste did not grow.
    god_conduct(conduct_hasty, 4 + random2(4));
}

bool slow_down_player(int turns) {
    if (turns <= 0)
        return false;
    if (amulet_effect_active(AMU_RESIST_SLOWING, true)) {
        mpr("You feel momentarily lethargic.");
        return false;
    }
    int& slow = you.duration[DURATION_SLOW];
    // At the limit the answer is still true, since the player is slow, though nothing changes.
    if (slow >= slow_limit) {
        mpr("You already are as slow as you could be.");
        return true;
    }
    mpr(slow > 0 ? "You feel as though you will be slow longer." : "You feel yourself slow down.");
    slow = std::min(slow + turns, slow_limit);
    tutorial_event(tutorial_you_enchanted);
    return true;
}

bool add_player_confusion(int turns, bool resistible) {
    if (turns <= 0)
        return false;
    if (resistible && player_mental_clarity(true) > 0) {
        mpr("You feel momentarily confused.");
        return false;
    }
    const bool already = you.duration[DURATION_CONFUSED] > 0;
    const int rise = raise_player_duration(DURATION_CONFUSED, turns, confusion_limit);
    // At the limit the rise is 0, so message and reactions are skipped, yet the call still returns
    // true.
    if (rise > 0) {
        mpr(already ? "You are more confused." : "You are confused.");
        tutorial_event(tutorial_you_enchanted);
        xom_react_to_interest(rise);
    }
    return true;
}

void decay_haste() {
    int& haste = you.duration[DURATION_HASTE];
    // The last turn ends here before the amulet is asked, so its coin flip cannot hold haste at 1.
    if (haste == 1) {
        mpr("You feel yourself slow down.", MSGCH_DURATION);
        haste = 0;
        return;
    }
    if (haste < 1 || (amulet_effect_active(AMU_RESIST_SLOWING, true) && !coinflip()))
        return;
    // The warning comes once, when the haste goes down to it.
    if (--haste == haste_warning) {
        mpr("Your extra speed is starting to run out.", MSGCH_DURATION);
        // The extra step goes from 6 to 5, past the warning value, so it cannot set the warning
        // off again.
        if (coinflip())
            --haste;
    }
}

void decay_slowness() {
    int& slow = you.duration[DURATION_SLOW];
    if (slow == 1) {
        mpr("You feel yourself speed up.", MSGCH_DURATION);
        slow = 0;
    } else if (slow > 1) {
        // Stopping at 1 leaves the end to the branch above: with the amulet, 4 becomes 1 now, and
        // the next call prints the message and clears it.
        slow = amulet_effect_active(AMU_RESIST_SLOWING, true) ? std::max(slow - 5, 1) : slow - 1;
    }
}

/*
 * Lowers one of the player's stats through a set of pointers picked by number, so the same
 * arithmetic, redraw flag and message serve all three.
 */
#include "magic/stat_loss.h"

#include <algorithm>
#include <string>

#include "core/random.h"
#include "player/burden_update.h"
#include "player/player_resistances.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

struct stat_slot {
    signed char* value;
    bool* redraw;
    const char* word;
};

stat_slot stat_slot_for(int stat) {
    switch (stat) {
    case 0: return {&you.strength, &you.redraw_strength, "weakened"};
    case 1: return {&you.dex, &you.redraw_dexterity, "clumsy"};
    default: return {&you.intel, &you.redraw_intelligence, "dopey"};
    }
}

}  // namespace

bool lose_stat(int stat, int amount, bool force) {
    if (stat == -1)
        stat = random2(3);
    const stat_slot slot = stat_slot_for(stat);
    // The halving drops fractions: 5 with two rings becomes 1, and 1 with one ring becomes 0,
    // which counts as nothing lost.
    if (!force)
        amount >>= player_sustain_abilities(true);
    // A stat already at 0 cannot fall, so it reports no loss.
    const int lowered = std::max(0, *slot.value - amount);
    const bool lost = lowered < *slot.value;
    if (lost) {
        *slot.value = static_cast<signed char>(lowered);
        *slot.redraw = true;
        // Must follow the store above, so that the burden is worked out from the new strength.
        if (stat == 0)
            update_burden();
    }
    std::string text = std::string("You feel ") + slot.word;
    if (!lost)
        text += " for a moment";
    mpr(text + ".");
    return lost;
}

/*
 * Both spells add turns to a running duration and cut the sum to a cap, so casting again lengthens
 * the effect.
 */
#include "magic/foresight_spells.h"

#include <algorithm>

#include "core/random.h"
#include "player/player_resistances.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int forewarned_cap = 30;
constexpr int see_invisible_cap = 100;

}  // namespace

void cast_forescry(int power) {
    int& turns = you.duration[DURATION_FOREWARNED];
    if (turns == 0)
        mpr("You begin to receive glimpses of the immediate future...");
    // From 20 turns, power 10 gives 25 to 34, cut to 30.
    turns = std::min(turns + 5 + random2(power), forewarned_cap);
    you.redraw_evasion = true;
}

void cast_see_invisible(int power) {
    // Asked before the turns are added, so the message reflects the sight the player had until
    // now.
    mpr(player_see_invisible(true) ? "Nothing seems to happen." : "Your vision seems to sharpen.");
    int& turns = you.duration[DURATION_SEE_INVISIBLE];
    turns = std::min(turns + 10 + random2(power / 2 + 2), see_invisible_cap);
}

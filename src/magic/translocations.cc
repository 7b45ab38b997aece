#include "magic/translocations.h"

#include "core/place.h"
#include "core/random.h"
#include "ui/message.h"
#include "world/player.h"

void random_blink(bool, bool) {
    // TODO: the stasis and Abyss refusals, the search for a cell in view and the controlled
    // choice, once the player's translocations are built.
}

void toggle_delayed_teleport() {
    // TODO: stasis ("You feel a weird sense of stasis."), once the amulet's effect is known.
    int& pending = you.duration[DURATION_TELEPORT];
    if (pending) {
        mpr("You feel strangely stable.");
        pending = 0;
        return;
    }
    mpr("You feel strangely unstable.");
    pending = 3 + random2(3);
    if (you.level_type == LEVEL_ABYSS && !one_chance_in(5)) {
        mpr("You have a feeling this translocation may take a while to kick in...");
        pending += 5 + random2(10);
    }
}

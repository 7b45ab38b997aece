/*
 * Haste halves the base of 10 before the form scales it, rounding down: a hasted statue takes 5 *
 * 3 / 2 = 7.
 */
#include "player/action_delay.h"

#include "world/player.h"
#include "player/transformation_type.h"

int player_action_delay() {
    int delay = you.duration[DURATION_HASTE] ? 5 : 10;
    const int form = you.attribute[ATTR_TRANSFORMATION];
    if (form == TRAN_STATUE)
        delay = delay * 3 / 2;
    else if (form == TRAN_SERPENT_OF_HELL)
        delay = delay * 6 / 5;
    return delay;
}

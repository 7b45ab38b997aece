#include "game/activity_interrupt.h"

bool interrupt_activity(int interrupt, const interrupt_detail& detail) {
    (void)interrupt;
    (void)detail;
    // TODO: the unseen-attacker toggle, then the activity queue: stop the current
    // activity or discard queued ones as the options' interrupt table and the Lua
    // hooks decide. No activity can be queued yet, so nothing is ever stopped.
    return false;
}

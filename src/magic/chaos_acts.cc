/*
 * A thin forwarder that rolls a fresh niceness on every call.
 */
#include "magic/chaos_acts.h"

#include "religion/xom_acts.h"
#include "religion/xom_mood.h"

void xom_acts(int severity) { xom_act_on_player(xom_niceness_roll(), severity); }

#include "magic/chaos_acts.h"

void xom_acts(int) {
    // TODO: xom_act_on_player (xom_niceness_roll (), severity) of "Angry and generous gods".
}

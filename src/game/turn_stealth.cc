#include "game/turn_stealth.h"

#include "core/global_resets.h"

// The world turn sets it from player_stealth each turn.
int current_stealth = 0;

void reset_current_stealth() { current_stealth = 0; }

static const global_reset_registration reset_current_stealth_registration(
    380, reset_current_stealth, {"current_stealth"});

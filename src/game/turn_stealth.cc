#include "game/turn_stealth.h"

// TODO: the world turn sets it from player_stealth each turn, once both exist.
int current_stealth = 0;

void reset_current_stealth() { current_stealth = 0; }

#include "game/turn_requests.h"

bool did_not_attack = false;

void reset_turn_requests() { did_not_attack = false; }

/*
 * Holds the did_not_attack flag and registers its reset with the global resets.
 */
#include "game/turn_requests.h"

#include "core/global_resets.h"

bool did_not_attack = false;

void reset_turn_requests() { did_not_attack = false; }

static const global_reset_registration reset_turn_requests_registration(
    400, reset_turn_requests, {"did_not_attack"});

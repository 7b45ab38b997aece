// Raising an event of the tutorial, which shows its hint once while the tutorial runs.
#pragma once

#include "describe/tutorial.h"

// Event 43: more than five items lie on the player's cell.
constexpr int TUT_MULTI_PICKUP = 43;

// The player's stealth score and the time one step takes.
#pragma once

#include "world/item_record.h"
// Whether the body armour is light.
#include "player/player_armour_weight.h"

// 0 or more; 0 while berserk or under the wielded weapon's shadow.
int player_stealth();
// Time units of one step; at least 6 before the Naga's factor, 6 for a swimming Merfolk.
int player_movement_time();

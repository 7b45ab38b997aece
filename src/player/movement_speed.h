// The player's stealth score, the time one step takes, and whether the body armour is light.
#pragma once

#include "items/item_record.h"

// Elven-made armour, or robes, leather, steam and mottled dragon hides and armours, animal skins.
bool is_light_armour(const item_record& item);
// No body armour; with with_skill also armour whose evasion penalty the Armour skill / 3 covers;
// otherwise is_light_armour of the worn body armour.
bool player_wears_light_armour(bool with_skill);
// 0 or more; 0 while berserk or under the wielded weapon's shadow.
int player_stealth();
// Time units of one step; at least 6 before the Naga's factor, 6 for a swimming Merfolk.
int player_movement_time();

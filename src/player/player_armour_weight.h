// Whether the player's body armour is light: robes, leathers, some hides and elven make.
#pragma once

#include "world/item_record.h"

// Elven body armour, robes, leather armour, steam and mottled dragon hides and armours, and
// animal skins.
bool is_light_armour(const item_record& item);
// No body armour, or light body armour; with_skill also lets the Armour skill / 3 make up
// for the armour's evasion penalty.
bool player_wears_light_armour(bool with_skill);

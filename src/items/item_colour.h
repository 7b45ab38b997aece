// The display colour of every new item, and the appearance numbers it takes from the game's table.
#pragma once

#include "world/item_record.h"

// Sets colour by class; wands, potions, scrolls and plain jewellery also take their kind's
// appearance numbers of this game into special (and plus for scrolls).
void set_item_colour(item_record& item);
// The classic palette or the other, by the option classic_item_colours.
int weapon_colour(const item_record& item);
int missile_colour(const item_record& item);
int armour_colour(const item_record& item);
// Yellow, light green, light red or light magenta, equally likely.
int artefact_colour();

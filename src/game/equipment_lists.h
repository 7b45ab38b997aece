// The weapon, armour and jewellery lists, printed as uncoloured-by-default equipment messages.
#pragma once

void list_weapons();
void list_armour();
void list_jewellery();

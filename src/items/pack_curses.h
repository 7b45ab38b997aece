// Curses that fall on a random item of the player's pack.
#pragma once

// A uniform choice among the uncursed weapons, armour and jewellery in the pack (and, when
// allowed, potions not already of decay): a potion turns to decay and is no longer known,
// anything else becomes cursed. False without drawing when nothing qualifies.
bool curse_an_item(bool allow_potions);

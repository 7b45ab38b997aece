// A monster's missile on its way: the item thrown by hand or shot from the launcher it wields,
// with its brands, the cause of death it carries and what becomes of the item.
#pragma once

class monsters;
struct bolt;

// Throws or shoots one item of the level stack along the bolt, which the missile set-up has
// prepared and aimed. A returning weapon usually comes back; otherwise the stack loses one and
// the monster's slot is emptied with it. Draws. Always true.
bool monster_fire_missile(monsters& monster, bolt& beam, int item_index);

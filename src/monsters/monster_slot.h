// Emptying a monster slot and the items it carries.
#pragma once

class monsters;

// Destroys the carried items, clears the monster's cell in the monster grid and puts the
// slot back to a free one.
void monster_reset(monsters& monster);

// Destroys every item in the nine slots and marks the slots empty.
void monster_destroy_inventory(monsters& monster);

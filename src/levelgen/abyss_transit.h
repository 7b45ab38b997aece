// Monsters leaving the Abyss's current area or the Abyss itself: kept ones wait in its transit list.
#pragma once

class monsters;

// A kept monster (the banishment rule draws) is copied into the Abyss's transit list; the slot
// is emptied either way.
void abyss_lose_monster(monsters& monster);

// Every live kept monster that does not follow the player is copied into the Abyss's transit
// list; the slots stay as they are.
void banish_kept_monsters();

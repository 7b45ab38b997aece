// Player ghosts and Pandemonium lords: their statistics from the ghost record, and a ghost from
// a bones file taking its slot.
#pragma once

class monsters;

// Hit dice, hit points, armour class and evasion from the record; a rolled speed; a light red
// colour while the player carries the Orb on a normal level, else a random one; its spells.
void monster_init_ghost(monsters& monster);
// Turns the slot into the player ghost of its (already set) ghost record and places it at
// random; false when no free cell was found.
bool setup_loaded_ghost(monsters& monster);

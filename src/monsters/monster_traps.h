// What a trap does to a monster that arrives on its cell, and when the player learns of it.
#pragma once

class monsters;

// The trap on the monster's cell, if any, acts on it: missiles, teleport, amnesia, blade, net
// (once) and Vav. A trap set off in the player's view becomes known; a monster it kills gets
// energy 1 so that it acts no more this turn.
void monster_trigger_trap(monsters& monster);

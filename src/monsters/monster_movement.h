// What follows when a monster has moved to another cell.
#pragma once

class monsters;

// The mons_move event at the new cell, a trap there, and a fall into deep water or lava.
void monster_after_move(monsters& monster);

// A jelly that has eaten enough dividing into two.
#pragma once

class monsters;

// Only a type that eats items and a monster not at exactly 1 hit point; the copy goes to the
// first cell of the disc of radius 1 (in the disc's order) without a monster, a solid feature
// or the player, in the first free slot. Without a cell or slot nothing changes (false).
// Otherwise both halves share the halved maximum, the copy at full hit points, carrying no
// items; " splits in two!", else the squelching noise. Draws.
bool monster_split(monsters& monster);

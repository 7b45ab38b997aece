// A bolt meeting the walls and the floor items of a cell: digging, melting wax, breaking
// statues, and the scrolls, potions and food an explosion destroys.
#pragma once

struct bolt;

// The wall effects of a bolt that acts on walls: 1000 when the wall stops it (wax under fire,
// disintegration), 0 for digging or a bolt that does not act on the wall.
int bolt_affect_wall(bolt& beam, int x, int y);
// The top item of the cell's stack, when it is of the class the bolt's element destroys
// (scrolls to fire, lava and hellfire, potions to cold, food to spores).
void bolt_destroy_items_at(bolt& beam, int x, int y);

// The spells that work on rock, stone and the caster's skin: Stoneskin, Sandblast, Lee's
// Rapid Deconstruction, Passwall, Shatter and Detect Secret Doors, with the per-cell work
// that Passwall and Shatter hand to the area walkers.
#pragma once

struct bolt;

// Refused with its message for the undead, most forms and a running stone or icy armour.
void cast_stoneskin(int power);
// Stones or large rocks wielded make the stronger blast of rock (one is used up); otherwise
// the blast of dust at the bolt's target.
void cast_sandblast(int power, bolt& beam);
// Blows apart the aimed wall, statue, door, trap or monster; "The spell fizzles." when there
// is nothing there to break.
void cast_fragmentation(int power);
// Asks for a direction; -1 when it was cancelled, else 1 (0 when it was no passable wall).
int cast_passwall(int power);
// The end of the passwall meditation at the cell beyond the rock: a wall still there petrifies
// the player, a door opens, a monster standing there is moved away, and the player arrives.
// Nothing for the cell (0, 0).
void finish_passwall_at(int x, int y);
// Three passes over the disc of Earth Magic / 5 + 3 cells: potions, monsters, walls.
void cast_shatter(int power);
// Turns secret doors in view within 8 cells into closed doors.
void cast_detect_secret_doors(int power);

// Cell callbacks (x, y, power, extra) for the walkers.
int passwall_at(int x, int y, int power, int extra);
int shatter_potions_at(int x, int y, int power, int extra);
int shatter_monster_at(int x, int y, int power, int extra);
int shatter_wall_at(int x, int y, int power, int extra);

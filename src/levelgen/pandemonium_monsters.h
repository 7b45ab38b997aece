// The monster set of a Pandemonium region (or a new Abyss area) and single monsters drawn from it.
#pragma once

// Entries 0 to 9 of the level's set: a demon lord's fixed row when a lord is present (the
// lowest slot decides, nothing drawn), else a random set.
void choose_pandemonium_monster_set();

// One hostile monster of the set (one chance in 40 of any Pandemonium type) on a random free
// cell; its slot, -1 when none was placed.
int create_pandemonium_monster();

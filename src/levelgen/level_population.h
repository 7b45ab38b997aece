// Filling a built level: its random monsters, uniques, liquid dwellers and random items.
#pragma once

#include <vector>

// Level numbers here are absolute depths counted from 0; level types those of the player.

// 0 in the Abyss and the Temple; else 3d10, plus 3d8 in Dis, Gehenna, Cocytus and Tartarus or
// 6d8 in the Hall of Blades; at most 60.
int monster_count_for_level(int level_type);

// count monsters of the place asleep anywhere the mask allows, then the uniques, then curse
// skulls in the Crypt or the liquid dwellers elsewhere. Nothing on Pandemonium or in the Temple.
void generate_level_monsters(int level_number, int level_type, int count);

// While one chance in 3 holds, a unique not yet in existence; the number placed. None above
// an ordinary level, on level 0 or in a branch without random uniques.
int place_level_uniques(int level_number, int level_type);

// A unique type 280-311 by depth, or the branch's own unique of the Shoals, Vav or Hell.
int random_unique_for_level(int level_number);

// Lava and water creatures when the whole level holds 50 cells or more of their liquid
// (lava only from level 7 on).
void place_liquid_dwellers(int level_number);

// count monsters, each of a type drawn uniformly from types, placed as the level monsters are;
// the number placed.
int place_monsters_from_list(const std::vector<int>& types, int level_number, int count);

// 3 + 3d11, or rarely from level 6 on 10 + random2avg(90, 2).
int item_count_for_level(int level_number);

// count random items on random floor cells the mask allows (all gold in the Orcish Mines,
// none in the Hells, the Slime Pits, the Hall of Blades and the Temple), and on the first
// levels of the Dungeon maybe a plain knife.
void generate_level_items(int level_number, int level_type, int count);

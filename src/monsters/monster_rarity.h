// Which monster types turn up where: rarity and level of a type by branch and by place.
#pragma once

#include "core/branch_monster_functions.h"

struct level_id;

// The weight of a type in one branch's table: 0 never chosen. 0 for a type outside 0-438 or
// functions outside the table.
int branch_monster_rarity(int functions, int type);
// The absolute depth at which the type is at home by that table; a relative level is added to
// the base the table computes now (branch start depths vary by game). 0 for a type outside
// 0-438 or functions outside the table.
int branch_monster_level(int functions, int type);

// The Abyss weight of the type; 0 outside the Abyss set or 0-438.
int abyss_rarity(int type);
bool is_abyss_monster(int type);
bool is_pandemonium_monster(int type);
// The Pandemonium builder's name for is_pandemonium_monster.
inline bool populates_pandemonium(int type) { return is_pandemonium_monster(type); }

// The Abyss's weights in the Abyss, else the place's branch's; 0 on the other special levels
// and for a branch without functions.
int monster_rarity_at(int type, const level_id& place);
// 51 for the Abyss set in the Abyss, 52 for the Pandemonium set in Pandemonium, 0 for any other
// type there and on every other special level; else the branch's level function.
int monster_level_at(int type, const level_id& place);

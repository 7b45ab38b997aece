// Which monster types turn up where: rarity and level of a type by branch and by place.
#pragma once

struct level_id;

// Names one branch's pair of functions from a monster type to its rarity and to its level there.
enum branch_monster_functions : int {
    MONSTER_FUNCTIONS_NONE = -1,
    MONSTER_FUNCTIONS_DUNGEON = 0,
    MONSTER_FUNCTIONS_MINES = 1,
    MONSTER_FUNCTIONS_ELF = 2,
    MONSTER_FUNCTIONS_LAIR = 3,
    MONSTER_FUNCTIONS_SWAMP = 4,
    MONSTER_FUNCTIONS_SHOALS = 5,
    MONSTER_FUNCTIONS_SLIME = 6,
    MONSTER_FUNCTIONS_SNAKE = 7,
    MONSTER_FUNCTIONS_HIVE = 8,
    MONSTER_FUNCTIONS_BLADES = 9,
    MONSTER_FUNCTIONS_CRYPT = 10,
    MONSTER_FUNCTIONS_TOMB = 11,
    MONSTER_FUNCTIONS_DIS = 12,
    MONSTER_FUNCTIONS_GEHENNA = 13,
    MONSTER_FUNCTIONS_COCYTUS = 14,
    MONSTER_FUNCTIONS_TARTARUS = 15,
    MONSTER_FUNCTIONS_VAV = 16,
};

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

// The names of the branches' pairs of monster rarity and level functions, which the branch
// table refers to.
#pragma once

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

// The dungeon's branches: the branch table and the depth arithmetic over it.
#pragma once

#include <array>
#include <string>

#include "core/branch_monster_functions.h"

// world/player_whereabouts.h: what the player-reading rules take as a record.
struct player_whereabouts;

enum branch_type : int {
    BRANCH_DUNGEON = 0,
    BRANCH_TEMPLE = 1,
    BRANCH_ORCISH_MINES = 2,
    BRANCH_ELVEN_HALLS = 3,
    BRANCH_LAIR = 4,
    BRANCH_SWAMP = 5,
    BRANCH_SHOALS = 6,
    BRANCH_SLIME_PITS = 7,
    BRANCH_SNAKE_PIT = 8,
    BRANCH_HIVE = 9,
    BRANCH_VAULTS = 10,
    BRANCH_HALL_OF_BLADES = 11,
    BRANCH_CRYPT = 12,
    BRANCH_TOMB = 13,
    BRANCH_VESTIBULE_OF_HELL = 14,
    BRANCH_DIS = 15,
    BRANCH_GEHENNA = 16,
    BRANCH_COCYTUS = 17,
    BRANCH_TARTARUS = 18,
    BRANCH_UNUSED_19 = 19,
    BRANCH_UNUSED_20 = 20,
    BRANCH_VAV = 21,
    BRANCH_UNUSED_22 = 22,
    // The number of rows, and the branch of a level that lies in no branch.
    NUM_BRANCHES = 23,
};

// The stairs feature of a branch that has no entrance or exit of its own.
constexpr int NO_BRANCH_STAIRS = 281;

// One row of the branch table. Texts are null where a row has none.
struct branch_info {
    int id;
    int parent;
    int depth;          // number of levels; -1 for a row not in use
    int start_depth;    // level of the parent holding the entrance; -1 none
    int entry_stairs;   // feature on the parent level leading in
    int exit_stairs;    // feature on the first level leading back out
    const char* short_name;
    const char* long_name;
    const char* abbreviation;
    const char* entry_message;
    unsigned char bazaars;
    unsigned char uniques;  // 1: uniques may be placed at random here
    unsigned char floor_colour;
    unsigned char rock_colour;
    branch_monster_functions rarity_function;
    branch_monster_functions level_function;
    int altar_chance;   // percent, from absolute depth 4 on
    int letter;         // names the branch in level file names
    unsigned char is_hell;
};

// The start depths of rows 1 to 13 are defaults; a new game draws them anew and the save keeps them.
extern std::array<branch_info, NUM_BRANCHES> branches;
// Puts back the default table, start depths and all.
void reset_branches();

// True for a row of the table (0 to 22).
constexpr bool is_valid_branch(int branch) { return branch >= 0 && branch < NUM_BRANCHES; }

// The row of the player's branch; the Dungeon's when the player's branch is not a row.
const branch_info& your_branch();
const branch_info& your_branch(const player_whereabouts& player);

// The first row whose abbreviation exists and equals abbrev exactly; fallback when none does.
int branch_by_abbrev(const std::string& abbrev, int fallback);

bool branch_is_single_level(int branch);

// 0-based depth ordering levels by difficulty; the Dungeon's first level is 0.
// A branch outside the table counts as the Dungeon.
int absolute_depth(int branch, int depth);
// The 1-based depth within branch of a level at absolute depth absdepth.
int depth_in_branch(int branch, int absdepth);
// The player's depth within its branch.
int current_depth_in_branch();
int current_depth_in_branch(const player_whereabouts& player);

// The per-branch monster rarity and level tables, the Abyss and Pandemonium sets,
// and the look-ups by type built from them.
#pragma once

#include <array>
#include <span>

#include "core/branch.h"
#include "world/monster_species.h"

constexpr int NUM_MONSTER_FUNCTIONS = 17;

// A rarity or level that a row leaves to the table's default.
constexpr short rarity_not_listed = -1;

struct rarity_row {
    short type;
    short rarity;
    short level;  // absolute, or above the table's base
};

struct abyss_row {
    short type;
    short rarity;
};

// One branch's pair of functions as rows, with the default of its level function.
struct branch_monster_table {
    branch_monster_functions functions;
    std::span<const rarity_row> rows;
    bool listed_level_relative;   // listed levels are added to the base
    short level_default;
    bool default_level_relative;  // the default is added to the base
    int base_branch;              // the base is absolute_depth(base_branch, base_depth)
    int base_depth;
};

// Indexed by branch_monster_functions.
extern const std::array<branch_monster_table, NUM_MONSTER_FUNCTIONS> branch_monster_tables;
extern const std::span<const abyss_row> abyss_table;
extern const std::span<const short> pandemonium_table;

// A table expanded to every type; rarity 0 for a type the table does not list.
struct branch_monster_lookup {
    std::array<short, NUM_MONSTERS> rarity{};
    std::array<short, NUM_MONSTERS> level{};
    std::array<bool, NUM_MONSTERS> level_relative{};
};

extern const std::array<branch_monster_lookup, NUM_MONSTER_FUNCTIONS> branch_monster_lookups;
// The Abyss weight of every type, 0 outside the set; and the Pandemonium set.
extern const std::array<short, NUM_MONSTERS> abyss_rarity_by_type;
extern const std::array<bool, NUM_MONSTERS> pandemonium_by_type;

// The table of every ability the player can use with 'a': names, costs and flags, and the
// lookups the rest of the game asks of it.
#pragma once

#include "names/ability_type.h"

// Piety taken by an ability: base, plus random2avg(range, rolls) when range is at least 1.
struct piety_cost {
    int base = 0;
    int range = 0;
    int rolls = 1;
};

// Base b, range (b + 1) / 2 + 1, one roll; a base of 0 is no cost at all.
constexpr piety_cost make_piety_cost(int base) { return {base, base == 0 ? 0 : (base + 1) / 2 + 1, 1}; }
constexpr piety_cost fixed_piety_cost(int value) { return {value, 0, 1}; }
constexpr piety_cost ranged_piety_cost(int low, int high, int rolls) { return {low, high - low + 1, rolls}; }
// The cost text says "Piety" exactly when this holds.
constexpr bool piety_cost_is_set(const piety_cost& cost) { return cost.base > 0 || cost.range > 0; }

// Bits of ability_def::flags.
enum ability_flag : unsigned {
    ABFLAG_NONE = 0,
    ABFLAG_BREATH = 1,
    ABFLAG_DELAY = 2,
    ABFLAG_PAIN = 4,
    ABFLAG_EXHAUSTION = 8,
    // Using it does not end the turn.
    ABFLAG_INSTANT = 16,
    // Paying also lowers the maximum hit points, or magic points, by 1.
    ABFLAG_PERMANENT_HP = 32,
    ABFLAG_PERMANENT_MP = 64,
    ABFLAG_CONFUSION_OK = 128,
};

struct ability_def {
    int id;
    const char* name;
    int mp_cost;
    int hp_cost;
    // The base nutrition; the amount paid is rolled from it.
    int food_cost;
    piety_cost piety;
    unsigned flags;
};

constexpr int ability_table_rows = 93;

// The row of that number; row 0 ("No ability", no costs, no flags) for any number not in the table.
const ability_def& get_ability_def(int id);
// "No ability" for numbers not in the table.
const char* ability_name(int id);
// The first god (0 to 20) whose powers include the ability; 0 for -1 and for any other.
int god_of_ability(int id);
// base when range is below 1, else base + random2avg(range, rolls); draws only then.
int roll_piety_cost(const piety_cost& cost);

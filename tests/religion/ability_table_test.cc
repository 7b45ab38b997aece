/*
 * Checks the table of abilities through its lookup, its name and god queries and its piety cost
 * helpers. Most tests fetch a row by number and compare its columns; the last piety test goes on
 * from a row's cost to the amount rolled from it. No player or level is set up, because the rows
 * are read by number alone, and only the rolling test needs a seeded generator.
 */
#include "religion/ability_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/random.h"
#include "names/god_names.h"

namespace {

// The list mixes -1, the number of the empty row itself, with numbers that have no row. The lookup
// returns a reference in both cases, so a caller tells a gap by the row's id and not by a null.
TEST(ability_table, unknown_numbers_get_the_empty_row) {
    for (int id : {0, 31000, -1, 35, 251}) {
        SCOPED_TRACE(id);
        const ability_def& row = get_ability_def(id);
        EXPECT_EQ(row.id, ABIL_NON_ABILITY);
        EXPECT_STREQ(ability_name(id), "No ability");
        EXPECT_EQ(row.mp_cost + row.hp_cost + row.food_cost, 0);
        EXPECT_FALSE(piety_cost_is_set(row.piety));
        EXPECT_EQ(row.flags, 0u);
    }
}

TEST(ability_table, rows_keep_their_costs_and_flags) {
    const ability_def& restoration = get_ability_def(ABIL_MUMMY_RESTORATION);
    EXPECT_STREQ(restoration.name, "Restoration");
    EXPECT_EQ(restoration.mp_cost, 1);
    EXPECT_EQ(restoration.flags, unsigned{ABFLAG_PERMANENT_MP});
    const ability_def& corrupt = get_ability_def(ABIL_LUGONU_CORRUPT);
    EXPECT_EQ(corrupt.mp_cost, 7);
    EXPECT_EQ(corrupt.hp_cost, 5);
    EXPECT_EQ(corrupt.food_cost, 500);
    EXPECT_EQ(corrupt.piety.base, 10);
    EXPECT_EQ(corrupt.piety.range, 5);
    EXPECT_EQ(get_ability_def(ABIL_ELYVILON_HEALING).flags, unsigned{ABFLAG_CONFUSION_OK});
    // The same name under two numbers: code works with the number.
    EXPECT_STREQ(ability_name(ABIL_ELYVILON_RESTORATION), "Restoration");
    EXPECT_EQ(get_ability_def(ABIL_ELYVILON_RESTORATION).food_cost, 400);
    EXPECT_STREQ(ability_name(ABIL_FLY_II), "Fly");
    EXPECT_EQ(get_ability_def(ABIL_FLY_II).mp_cost, 0);
}

// Every number in the table, once each; the piety column set exactly on these.
TEST(ability_table, the_piety_column_is_set_exactly_on_the_priced_powers) {
    // Kept by hand: a row that gains or loses its piety cost must be added to or taken from this
    // set too.
    const std::set<int> priced = {111, 112, 113, 114, 121, 122, 123, 124, 132, 133, 142, 143, 144,
                                  170, 172, 181, 182, 183, 191, 201, 202, 221, 222, 223, 224, 225,
                                  227, 228, 229, 230, 232, 233, 234, 236, 237, 238, 239};
    int rows = 1;  // row 0, number -1
    for (int id = 0; id <= 300; ++id) {
        const ability_def& row = get_ability_def(id);
        // A gap returns the empty row, whose id is -1. For 35 the ids differ and the number is
        // skipped.
        if (row.id != id)
            continue;
        ++rows;
        SCOPED_TRACE(id);
        EXPECT_EQ(piety_cost_is_set(row.piety), priced.count(id) == 1);
    }
    // A row numbered above 300, or two rows sharing one number, would leave the count short of the
    // table size.
    EXPECT_EQ(rows, ability_table_rows);
}

// The one-argument form widens with its base: 8 expects (8 + 1) / 2 + 1 = 5 in whole numbers and
// 10 expects 6, while 0 keeps range 0. The ranged form takes both ends, so 10 to 14 becomes range
// 5.
TEST(ability_table, piety_costs_are_built_three_ways) {
    struct row {
        piety_cost cost;
        int base, range, rolls;
    };
    const row rows[] = {
        {make_piety_cost(0), 0, 0, 1},      {make_piety_cost(1), 1, 2, 1},
        {make_piety_cost(3), 3, 3, 1},      {make_piety_cost(8), 8, 5, 1},
        {make_piety_cost(10), 10, 6, 1},    {fixed_piety_cost(35), 35, 0, 1},
        {ranged_piety_cost(10, 14, 1), 10, 5, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.base);
        EXPECT_EQ(r.cost.base, r.base);
        EXPECT_EQ(r.cost.range, r.range);
        EXPECT_EQ(r.cost.rolls, r.rolls);
    }
}

TEST(ability_table, piety_rolls_stay_in_their_bounds) {
    seed_rng(65);
    std::set<int> banish, stack;
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(roll_piety_cost(get_ability_def(ABIL_TSO_SMITING).piety), 2);
        EXPECT_EQ(roll_piety_cost(get_ability_def(ABIL_LUGONU_ABYSS_ENTER).piety), 35);
        banish.insert(roll_piety_cost(get_ability_def(ABIL_LUGONU_BANISH).piety));
        stack.insert(roll_piety_cost(get_ability_def(ABIL_NEMELEX_STACK_DECK).piety));
    }
    // Comparing whole sets asks that no roll leaves the bounds and that each value between them
    // turns up within the 300 draws.
    EXPECT_EQ(banish, (std::set<int>{3, 4}));
    EXPECT_EQ(stack, (std::set<int>{10, 11, 12, 13, 14, 15}));
}

// GOD_NONE does not mean that an ability has nothing to do with religion: renouncing gives it just
// as breathing fire does.
TEST(ability_table, powers_name_their_god) {
    struct row {
        int id;
        int god;
    };
    const row rows[] = {
        {ABIL_LUGONU_BANISH, GOD_LUGONU},
        // Burn Books comes with Trog, but not through the table of powers.
        {ABIL_TROG_BURN_BOOKS, GOD_NONE},
        {ABIL_NON_ABILITY, GOD_NONE},
        {ABIL_TROG_BERSERK, GOD_TROG},
        {ABIL_KIKU_INVOKE_DEATH, GOD_KIKUBAAQUDGHA},
        {ABIL_BEOGH_RECALL_ORCISH_FOLLOWERS, GOD_BEOGH},
        {ABIL_RENOUNCE_RELIGION, GOD_NONE},
        {ABIL_BREATHE_FIRE, GOD_NONE},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(god_of_ability(r.id), r.god);
    }
}

}  // namespace

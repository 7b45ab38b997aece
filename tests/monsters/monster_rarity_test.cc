#include "monsters/monster_rarity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "../support/global_reset.h"
#include "../support/monster_strength.h"
#include "core/branch.h"
#include "core/place.h"
#include "monsters/monster_rarity_tables.h"
#include "monsters/monster_type_predicates.h"
#include "world/monster_species.h"

namespace {

class monster_rarity : public clean_globals {};

const branch_monster_table& table(int functions) { return branch_monster_tables[functions]; }

int listed_rarities(int functions) {
    int n = 0;
    for (const rarity_row& row : table(functions).rows)
        n += row.rarity != rarity_not_listed;
    return n;
}

int listed_levels(int functions) {
    int n = 0;
    for (const rarity_row& row : table(functions).rows)
        n += row.level != rarity_not_listed;
    return n;
}

// The level a row writes, or the table's default, as the table stores it (before the base).
std::set<int> types_with(int functions, bool rarity, int value) {
    std::set<int> found;
    for (const rarity_row& row : table(functions).rows)
        if ((rarity ? row.rarity : row.level) == value)
            found.insert(row.type);
    return found;
}

bool is_unique_number(int type) {
    return (type >= 251 && type <= 254) || (type >= 280 && type <= 311) || type == 328 || type == 329 ||
           (type >= 340 && type <= 344) || monster_type_is_unique(type);
}

level_id place(int branch, int depth) { return level_id(branch, depth, LEVEL_DUNGEON); }

}  // namespace

// How many types each function lists, and the range its values keep to.
TEST_F(monster_rarity, every_table_lists_its_types_within_its_ranges) {
    struct row {
        int functions, rarities, levels, rarity_min, rarity_max, level_min, level_max;
    };
    // Level bounds are as stored: absolute for the Dungeon and the Hells, else above the base.
    const row rows[] = {
        {MONSTER_FUNCTIONS_DUNGEON, 193, 184, 2, 99, 1, 30},   {MONSTER_FUNCTIONS_MINES, 22, 19, 1, 30, 1, 3},
        {MONSTER_FUNCTIONS_ELF, 24, 24, 1, 300, 1, 10},        {MONSTER_FUNCTIONS_LAIR, 59, 59, 2, 200, 0, 9},
        {MONSTER_FUNCTIONS_SWAMP, 35, 35, 5, 250, 1, 4},       {MONSTER_FUNCTIONS_SHOALS, 13, 13, 5, 150, 0, 5},
        {MONSTER_FUNCTIONS_SLIME, 17, 17, 2, 300, 1, 5},       {MONSTER_FUNCTIONS_SNAKE, 11, 11, 15, 99, 1, 5},
        {MONSTER_FUNCTIONS_HIVE, 3, 3, 50, 300, 0, 2},         {MONSTER_FUNCTIONS_BLADES, 1, 1, 1000, 1000, 0, 0},
        {MONSTER_FUNCTIONS_CRYPT, 31, 31, 3, 410, 0, 5},       {MONSTER_FUNCTIONS_TOMB, 12, 12, 2, 300, 0, 3},
        {MONSTER_FUNCTIONS_DIS, 40, 42, 3, 99, 27, 32},        {MONSTER_FUNCTIONS_GEHENNA, 36, 35, 3, 99, 27, 32},
        {MONSTER_FUNCTIONS_COCYTUS, 30, 30, 3, 99, 27, 32},    {MONSTER_FUNCTIONS_TARTARUS, 39, 38, 3, 99, 27, 32},
        {MONSTER_FUNCTIONS_VAV, 30, 29, 15, 88, 1, 6},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.functions);
        EXPECT_EQ(listed_rarities(r.functions), r.rarities);
        EXPECT_EQ(listed_levels(r.functions), r.levels);
        std::set<int> seen;
        for (const rarity_row& entry : table(r.functions).rows) {
            SCOPED_TRACE(entry.type);
            EXPECT_TRUE(seen.insert(entry.type).second) << "listed twice";
            EXPECT_FALSE(invalid_monster_type(entry.type)) << "no record";
            EXPECT_FALSE(is_unique_number(entry.type) && entry.rarity > 0) << "a unique chosen at random";
            // The Dungeon's lava and water dwellers, and the orc at home in the Mines.
            const bool liquid = r.functions == MONSTER_FUNCTIONS_DUNGEON && entry.rarity == 500;
            const bool special = liquid || (r.functions == MONSTER_FUNCTIONS_MINES && entry.rarity == 300);
            if (entry.rarity != rarity_not_listed && !special) {
                EXPECT_GE(entry.rarity, r.rarity_min);
                EXPECT_LE(entry.rarity, r.rarity_max);
            }
            if (entry.level != rarity_not_listed && !liquid) {
                EXPECT_GE(entry.level, r.level_min);
                EXPECT_LE(entry.level, r.level_max);
            }
        }
    }
}

// The rows that say which types take a table's extreme or special values. Where a value is a
// table's minimum or maximum, the set is exact; otherwise the named types hold it.
TEST_F(monster_rarity, the_stated_rows_hold) {
    struct row {
        int functions;
        bool rarity;
        int value;
        std::set<int> types;
        bool exact;
    };
    const std::vector<row> rows = {
        {MONSTER_FUNCTIONS_DUNGEON, true, 99, {1, 6, 14, 17, 33, 36, 25, 51, 107, 108, 175, 178}, true},
        {MONSTER_FUNCTIONS_DUNGEON, true, 80, {0, 44, 376}, false},
        {MONSTER_FUNCTIONS_DUNGEON, true, 500, {420, 421, 422, 423, 430, 431, 432, 433, 434, 435}, true},
        {MONSTER_FUNCTIONS_DUNGEON, true, 2, {121, 131, 364}, true},
        {MONSTER_FUNCTIONS_DUNGEON, false, 1, {6, 402}, true},
        {MONSTER_FUNCTIONS_DUNGEON, false, 4, {1, 17, 36}, false},
        {MONSTER_FUNCTIONS_DUNGEON, false, 7, {14}, false},
        {MONSTER_FUNCTIONS_DUNGEON, false, 15, {4, 28, 106, 389, 390, 391, 392, 393}, false},
        {MONSTER_FUNCTIONS_DUNGEON, false, 30, {145, 146, 356, 398}, true},
        {MONSTER_FUNCTIONS_DUNGEON, false, 500, {420, 421, 422, 423, 430, 431, 432, 433, 434, 435}, true},
        {MONSTER_FUNCTIONS_MINES, true, 300, {14}, true},
        {MONSTER_FUNCTIONS_MINES, true, 30, {6, 52}, true},
        {MONSTER_FUNCTIONS_MINES, true, 1, {142}, true},
        {MONSTER_FUNCTIONS_MINES, false, 3, {4, 45, 113, 136}, true},
        {MONSTER_FUNCTIONS_ELF, true, 300, {5}, true},
        {MONSTER_FUNCTIONS_ELF, true, 100, {263, 264, 266}, false},
        {MONSTER_FUNCTIONS_ELF, true, 1, {330, 331}, true},
        {MONSTER_FUNCTIONS_ELF, false, 10, {330, 331}, true},
        {MONSTER_FUNCTIONS_LAIR, true, 200, {17}, true},
        {MONSTER_FUNCTIONS_LAIR, true, 99, {1, 151, 178, 179, 382}, false},
        {MONSTER_FUNCTIONS_LAIR, true, 2, {32}, true},
        {MONSTER_FUNCTIONS_LAIR, false, 0, {1, 9, 17}, true},
        {MONSTER_FUNCTIONS_LAIR, false, 9, {71, 134, 143, 246}, true},
        {MONSTER_FUNCTIONS_SWAMP, true, 250, {158}, true},
        {MONSTER_FUNCTIONS_SWAMP, true, 200, {41}, false},
        {MONSTER_FUNCTIONS_SWAMP, true, 150, {178}, false},
        {MONSTER_FUNCTIONS_SWAMP, true, 5, {370}, true},
        {MONSTER_FUNCTIONS_SWAMP, false, 4, {76, 102, 141, 181, 370}, true},
        {MONSTER_FUNCTIONS_SHOALS, true, 150, {41}, true},
        {MONSTER_FUNCTIONS_SHOALS, true, 50, {4, 155}, false},
        {MONSTER_FUNCTIONS_SHOALS, true, 10, {136, 377}, false},
        {MONSTER_FUNCTIONS_SHOALS, false, 5, {377}, true},
        {MONSTER_FUNCTIONS_SLIME, true, 300, {35}, true},
        {MONSTER_FUNCTIONS_SLIME, true, 200, {76}, false},
        {MONSTER_FUNCTIONS_SLIME, true, 2, {370}, true},
        {MONSTER_FUNCTIONS_SLIME, false, 5, {70, 277, 370}, true},
        {MONSTER_FUNCTIONS_SNAKE, true, 99, {44, 128}, true},
        {MONSTER_FUNCTIONS_SNAKE, true, 15, {39, 183, 368}, true},
        {MONSTER_FUNCTIONS_SNAKE, false, 5, {368}, true},
        {MONSTER_FUNCTIONS_HIVE, true, 300, {10}, true},
        {MONSTER_FUNCTIONS_HIVE, true, 100, {41}, true},
        {MONSTER_FUNCTIONS_HIVE, true, 50, {11}, true},
        {MONSTER_FUNCTIONS_HIVE, false, 0, {10, 41}, true},
        {MONSTER_FUNCTIONS_HIVE, false, 2, {11}, true},
        {MONSTER_FUNCTIONS_BLADES, true, 1000, {144}, true},
        {MONSTER_FUNCTIONS_CRYPT, true, 410, {25, 107, 108}, true},
        {MONSTER_FUNCTIONS_CRYPT, true, 300, {51}, false},
        {MONSTER_FUNCTIONS_CRYPT, true, 3, {131}, true},
        {MONSTER_FUNCTIONS_CRYPT, false, 0, {25}, true},
        {MONSTER_FUNCTIONS_CRYPT, false, 5, {37, 83, 356}, true},
        {MONSTER_FUNCTIONS_TOMB, true, 300, {38}, true},
        {MONSTER_FUNCTIONS_TOMB, true, 202, {373}, false},
        {MONSTER_FUNCTIONS_TOMB, true, 2, {356}, true},
        {MONSTER_FUNCTIONS_TOMB, false, 3, {37, 356, 375}, true},
        {MONSTER_FUNCTIONS_DIS, true, 99, {8, 25, 51, 89}, true},
        {MONSTER_FUNCTIONS_COCYTUS, true, 87, {77}, false},
        {MONSTER_FUNCTIONS_COCYTUS, true, 85, {34}, false},
        {MONSTER_FUNCTIONS_TARTARUS, true, 92, {63}, true},
        {MONSTER_FUNCTIONS_DIS, false, 27, {8, 25, 51, 107, 108}, false},
        {MONSTER_FUNCTIONS_DIS, false, 32, {31, 356, 369}, false},
        {MONSTER_FUNCTIONS_VAV, true, 88, {386}, true},
        {MONSTER_FUNCTIONS_VAV, true, 50, {132, 370}, false},
        {MONSTER_FUNCTIONS_VAV, true, 18, {313, 314, 315, 316, 317, 318, 319, 320}, false},
        {MONSTER_FUNCTIONS_VAV, true, 16, {321, 322, 323, 324, 325, 326, 327}, false},
        {MONSTER_FUNCTIONS_VAV, false, 3, {313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 327},
         false},
        {MONSTER_FUNCTIONS_VAV, false, 6, {146, 373}, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "functions " << r.functions << (r.rarity ? " rarity " : " level ")
                                        << r.value);
        const std::set<int> found = types_with(r.functions, r.rarity, r.value);
        if (r.exact) {
            EXPECT_EQ(found, r.types);
        } else {
            for (int type : r.types)
                EXPECT_TRUE(found.count(type)) << type;
        }
    }
}

TEST_F(monster_rarity, the_abyss_and_pandemonium_sets_are_as_stated) {
    EXPECT_EQ(abyss_table.size(), 109u);
    EXPECT_TRUE(is_abyss_monster(111));  // the wizard
    for (int demon = 220; demon <= 239; ++demon)
        EXPECT_TRUE(is_abyss_monster(demon)) << demon;
    const std::map<int, int> weights = {{23, 99}, {49, 99}, {220, 80}, {221, 80}, {222, 80}, {223, 80}, {224, 80},
                                        {225, 50}, {226, 50}, {227, 50}, {228, 50}, {229, 50}, {107, 40},
                                        {108, 40}, {121, 1}};
    for (const auto& [type, weight] : weights)
        EXPECT_EQ(abyss_rarity(type), weight) << type;
    for (const abyss_row& row : abyss_table) {
        EXPECT_GE(row.rarity, 1);
        EXPECT_LE(row.rarity, 99);
        EXPECT_FALSE(invalid_monster_type(row.type)) << row.type;
    }

    EXPECT_EQ(pandemonium_table.size(), 62u);
    int outside_abyss = 0;
    for (short type : pandemonium_table)
        outside_abyss += !is_abyss_monster(type);
    EXPECT_EQ(outside_abyss, 4);
    for (int type : {136, 122, 131, 76})
        EXPECT_TRUE(is_pandemonium_monster(type) && !is_abyss_monster(type)) << type;
    for (int demon = 220; demon <= 234; ++demon)
        EXPECT_TRUE(is_pandemonium_monster(demon)) << demon;
}

// Rarity-only rows take the level function's default.
TEST_F(monster_rarity, unlisted_levels_take_the_default) {
    const int mines_base = absolute_depth(BRANCH_ORCISH_MINES, 1);
    EXPECT_EQ(monster_level_at(14, place(BRANCH_ORCISH_MINES, 2)), mines_base);      // orc
    EXPECT_EQ(monster_level_at(5, place(BRANCH_ORCISH_MINES, 2)), mines_base);       // fungus
    EXPECT_EQ(monster_level_at(89, place(BRANCH_GEHENNA, 2)), 0);                    // iron devil
    EXPECT_GT(monster_rarity_at(89, place(BRANCH_GEHENNA, 2)), 0);
    EXPECT_EQ(monster_level_at(173, place(BRANCH_TARTARUS, 2)), 0);                  // death drake
    EXPECT_GT(monster_rarity_at(173, place(BRANCH_TARTARUS, 2)), 0);
    EXPECT_EQ(monster_level_at(6, place(BRANCH_ELVEN_HALLS, 1)), absolute_depth(BRANCH_ELVEN_HALLS, 1) + 99);
    EXPECT_EQ(monster_level_at(6, place(BRANCH_LAIR, 1)), 99);
    EXPECT_EQ(monster_level_at(6, place(BRANCH_DUNGEON, 1)), 1);
    EXPECT_EQ(monster_level_at(7, place(BRANCH_HALL_OF_BLADES, 1)), 0);
}

TEST_F(monster_rarity, places_choose_their_functions) {
    // The Temple, the Vaults and the vestibule share the Dungeon's.
    for (int branch : {BRANCH_TEMPLE, BRANCH_VAULTS, BRANCH_VESTIBULE_OF_HELL}) {
        EXPECT_EQ(monster_rarity_at(MONS_GOBLIN, place(branch, 1)), 99);
        EXPECT_EQ(monster_level_at(MONS_GOBLIN, place(branch, 1)), 1);
    }
    // The Hive: three types, every other at rarity 0 and level 99.
    int hive_types = 0;
    for (int type = 0; type < NUM_MONSTERS; ++type) {
        hive_types += monster_rarity_at(type, place(BRANCH_HIVE, 2)) > 0;
        if (type != MONS_KILLER_BEE && type != 41 && type != 11) {
            EXPECT_EQ(monster_level_at(type, place(BRANCH_HIVE, 2)), 99);
        }
    }
    EXPECT_EQ(hive_types, 3);
    EXPECT_EQ(monster_level_at(MONS_KILLER_BEE, place(BRANCH_HIVE, 2)), absolute_depth(BRANCH_HIVE, 1));
    EXPECT_EQ(monster_rarity_at(MONS_DANCING_WEAPON, place(BRANCH_HALL_OF_BLADES, 1)), 1000);
    // Vav counts from one level above its first.
    EXPECT_EQ(monster_level_at(386, place(BRANCH_VAV, 1)), absolute_depth(BRANCH_VAV, 1) - 1 + 2);
    // A moved branch entrance moves its levels.
    const int before = monster_level_at(14, place(BRANCH_ORCISH_MINES, 1));
    branches[BRANCH_ORCISH_MINES].start_depth += 2;
    EXPECT_EQ(monster_level_at(14, place(BRANCH_ORCISH_MINES, 1)), before + 2);
}

TEST_F(monster_rarity, special_levels_and_bad_numbers_read_zero) {
    const level_id abyss(BRANCH_DUNGEON, 3, LEVEL_ABYSS), pan(BRANCH_LAIR, 1, LEVEL_PANDEMONIUM);
    const level_id labyrinth(BRANCH_DUNGEON, 3, LEVEL_LABYRINTH), portal(BRANCH_DUNGEON, 3, LEVEL_PORTAL_VAULT);
    EXPECT_EQ(monster_rarity_at(MONS_SMALL_SKELETON, abyss), 40);
    EXPECT_EQ(monster_level_at(MONS_SMALL_SKELETON, abyss), 51);
    EXPECT_EQ(monster_level_at(MONS_GOBLIN, abyss), 0);
    EXPECT_EQ(monster_level_at(MONS_SMALL_SKELETON, pan), 52);
    EXPECT_EQ(monster_level_at(MONS_GOBLIN, pan), 0);
    for (const level_id& id : {labyrinth, portal}) {
        EXPECT_EQ(monster_level_at(MONS_GOBLIN, id), 0);
        EXPECT_EQ(monster_rarity_at(MONS_GOBLIN, id), 0);
    }
    level_id outside(BRANCH_DUNGEON, 1, LEVEL_DUNGEON);
    for (int branch : {-1, int{BRANCH_UNUSED_19}, int{NUM_BRANCHES}, 1000}) {
        outside.branch = branch;
        EXPECT_EQ(monster_rarity_at(MONS_GOBLIN, outside), 0) << branch;
        EXPECT_EQ(monster_level_at(MONS_GOBLIN, outside), 0) << branch;
    }
    for (int type : {-1, NUM_MONSTERS, 100000}) {
        EXPECT_EQ(monster_rarity_at(type, place(BRANCH_DUNGEON, 1)), 0);
        EXPECT_EQ(monster_level_at(type, place(BRANCH_DUNGEON, 1)), 0);
        EXPECT_FALSE(is_abyss_monster(type));
        EXPECT_FALSE(is_pandemonium_monster(type));
    }
    EXPECT_EQ(branch_monster_rarity(-1, MONS_GOBLIN), 0);
    EXPECT_EQ(branch_monster_level(NUM_MONSTER_FUNCTIONS, MONS_GOBLIN), 0);
}

// A type comes where its strength fits: deeper with more hit dice. Rows whose record still holds
// neutral statistics (hit dice 0) are skipped, and the count of skips is printed.
TEST_F(monster_rarity, dungeon_levels_fit_the_records_strength) {
    int checked = 0, skipped = 0;
    for (const rarity_row& row : table(MONSTER_FUNCTIONS_DUNGEON).rows) {
        if (row.level == rarity_not_listed || row.level == 500)
            continue;
        const int hit_dice = monster_type_hit_dice(row.type);
        if (hit_dice == 0) {
            ++skipped;
            continue;
        }
        ++checked;
        SCOPED_TRACE(monster_record_or_fallback(row.type).name);
        // Immobile or feeble types with many dice (fungi, plants) may stay shallow.
        EXPECT_GE(row.level, hit_dice - 8);
        EXPECT_LE(row.level, 4 * hit_dice + 12);
    }
    std::printf("dungeon levels against hit dice: %d checked, %d skipped (neutral records)\n", checked, skipped);
    EXPECT_GT(checked + skipped, 0);
}

namespace {

// Kinds whose experience value does not say how they fight: the zombie maker's undead take
// their base's body, statues and immobile types never come at the player, and the rolled types'
// hit dice vary too much for a mean.
bool left_out_of_the_order(int type) {
    switch (type) {
    case 25: case 51: case 107: case 108: case 191: case 192: case 367:  // the zombie kinds
    case 114: case 147: case 312: case 23: case 49: case 88:             // rolled hit dice
        return true;
    default: return monster_type_is_statue(type) || monster_type_is_immobile(type);
    }
}

// Types whose danger is not in their experience value, so they may stand deeper than it says.
bool named_out_of_the_order(int type) {
    switch (type) {
    case 32:   // giant spore: worth one point, but its burst is what hurts
    case 59:   // giant eyeball: no blows at all; its stare paralyses
    case 131:  // pulsating lump: a feeble body whose touch mutates
    case 373:  // guardian mummy: a blow of 30, valued half for its speed of 9
    // Worth little alone, but their bands beat a new character, so they stand deeper than their
    // value. In the duel on the second and third levels, from their home on the sixth, the
    // band's turns to kill against turns to die were:
    case 151:  // grey rat: 4 to 9 more; Fighter 46.2 against 20.0, Berserker 31.8 against 9.6
    case 158:  // giant mosquito: 1 to 3 more; Fighter 12.5 against 5.9, Berserker 9.9 against 3.3
        return true;
    default: return false;
    }
}

// Spells and items make a type more dangerous than its value: on the deeper side of a
// comparison it proves nothing.
bool strength_beyond_its_value(int type) {
    return monster_type_flag(type, mf_spellcaster) || monster_type_item_use(type) >= 3;
}

struct home_type {
    int type;
    int level;  // as the table stores it: absolute, or above the branch's base
    double value;
};

// The types a table chooses by depth, at their home levels. A type at the table's default
// level counts only where the default is the branch's own base (the fungus, goblin and orc of
// the Orcish Mines); the other defaults (99, base + 99, the Hells' 0) and the Dungeon's 500
// keep a type out of the choice by depth.
std::vector<home_type> home_types(int functions) {
    const branch_monster_table& t = table(functions);
    const bool default_at_base = t.default_level_relative && t.level_default == 0;
    std::vector<home_type> found;
    for (const rarity_row& row : t.rows) {
        if (row.rarity == rarity_not_listed || row.rarity == 0 || left_out_of_the_order(row.type) ||
            named_out_of_the_order(row.type))
            continue;
        if (row.level == rarity_not_listed && !default_at_base)
            continue;
        const int level = row.level == rarity_not_listed ? 0 : row.level;
        if (level == 500)
            continue;
        found.push_back({row.type, level, mean_kill_value(row.type)});
    }
    return found;
}

}  // namespace

// Home levels follow strength: no type is worth more than four times a type at home three or
// more levels deeper.
TEST_F(monster_rarity, a_deeper_home_is_never_much_weaker) {
    for (int functions = 0; functions < NUM_MONSTER_FUNCTIONS; ++functions) {
        SCOPED_TRACE(testing::Message() << "functions " << functions);
        const std::vector<home_type> types = home_types(functions);
        for (const home_type& shallow : types)
            for (const home_type& deep : types) {
                if (deep.level < shallow.level + 3 || strength_beyond_its_value(deep.type))
                    continue;
                EXPECT_LE(shallow.value, 4 * deep.value)
                    << monster_record_or_fallback(shallow.type).name << " at " << shallow.level << " against "
                    << monster_record_or_fallback(deep.type).name << " at " << deep.level;
            }
    }
}

// A band that a new character meets on the first levels is worth little in all.
TEST_F(monster_rarity, shallow_dungeon_bands_stay_small) {
    int leaders = 0;
    for (const rarity_row& row : table(MONSTER_FUNCTIONS_DUNGEON).rows) {
        if (row.level == rarity_not_listed || row.level > 5 || row.rarity <= 0)
            continue;
        const band_worth band = expected_band(row.type, row.level);
        if (band.followers == 0)
            continue;
        ++leaders;
        EXPECT_LE(band.value, 20) << monster_record_or_fallback(row.type).name;
    }
    EXPECT_GT(leaders, 0);  // the jackal's pack at least
}

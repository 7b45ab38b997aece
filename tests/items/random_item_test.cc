/*
 * Checks the item generator for gold, wands, food, potions, scrolls, books, staves, miscellaneous
 * items and missiles, and also how finished items are placed on the level. Exact results are
 * tested by seeding the generator, making the expected draws by hand, seeding it again and calling
 * the generator. Broader rules are tested by sampling, with a margin for the shares. The placement
 * tests go through make_random_item, which returns a record index or NO_ITEM, and then inspect the
 * level's grid and item array.
 */
#include "items/random_item.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/random.h"
#include "items/item_chains.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/level_item_removal.h"
#include "level_fixture.h"
#include "levelgen/builder_state.h"
#include "ui/message.h"

namespace {

class random_items : public level_fixture {
protected:
    // Uniques are allowed by default here, and the last argument doubles as the rune type for
    // runes.
    static item_record make(int item_class, int kind, int level, int allow_uniques = 1, int race = MAKE_RANDOM) {
        return make_unplaced(item_class, kind, level, allow_uniques, race);
    }
};

// The seed before each replay and each call.
constexpr unsigned replay_seeds[] = {1, 2, 3, 99, 12345};

}  // namespace

TEST_F(random_items, gold_and_wand_charges_follow_their_draws) {
    for (unsigned seed : replay_seeds) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        // The result is 1 plus an average of 0 to 18 plus 0 to 11 for level 12, so between 1 and
        // 30. The second draw has its own statement because C++ does not fix the order of two
        // calls within one sum.
        int gold = 1 + random2avg(19, 2);
        gold += random2(12);
        seed_rng(seed);
        EXPECT_EQ(make(ICLASS_GOLD, ITEM_ANY, 12).quantity, gold);

        seed_rng(seed);
        int good_gold = 150 + random2(150);
        // Each inner draw limits the next one, which makes small bonuses far more common than
        // large ones on top of the 150 to 299 base.
        good_gold += random2(random2(random2(2000)));
        seed_rng(seed);
        EXPECT_EQ(make(ICLASS_GOLD, ITEM_ANY, ITEM_LEVEL_GOOD).quantity, good_gold);

        seed_rng(seed);
        // The charges are 0 to 7, so a new wand may be empty.
        const int charges = random2avg(8, 3);
        seed_rng(seed);
        const item_record wand = make(ICLASS_WAND, WAND_HASTING, 5);
        EXPECT_EQ(wand.plus, charges);
        EXPECT_EQ(wand.quantity, 1);
    }
}

TEST_F(random_items, a_random_wand_redraws_the_rare_kinds_once) {
    for (unsigned seed = 1; seed < 200; ++seed) {
        seed_rng(seed);
        int kind = random2(20);
        // The coin is tossed only for the fireball and teleportation kinds. The other kinds must
        // not use up a draw, or the replay would drift. The second kind stands even if it is a
        // rare one again.
        if (kind == WAND_INVISIBILITY || kind == WAND_HASTING || kind == WAND_HEALING
            || ((kind == WAND_FIREBALL || kind == WAND_TELEPORTATION) && coinflip()))
            kind = random2(20);
        seed_rng(seed);
        ASSERT_EQ(make(ICLASS_WAND, ITEM_ANY, 5).kind, kind) << seed;
    }
}

TEST_F(random_items, the_class_roll_by_item_level) {
    std::map<int, int> shallow;
    std::map<int, int> deep;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        ++shallow[make(ITEM_ANY, ITEM_ANY, 0).item_class];
        ++deep[make(ITEM_ANY, ITEM_ANY, 50).item_class];
    }
    // At level 0 books, staves and wands always become potions or scrolls.
    EXPECT_EQ(shallow[ICLASS_BOOK] + shallow[ICLASS_STAFF] + shallow[ICLASS_WAND], 0);
    EXPECT_EQ(shallow[ICLASS_MISC], 0);
    // Potions 10% plus half of 5.5%, scrolls 20% plus the other half.
    EXPECT_NEAR(shallow[ICLASS_POTION] / double(draws), 0.1275, 0.01);
    EXPECT_NEAR(shallow[ICLASS_GOLD] / double(draws), 0.20, 0.01);
    // At level 50 any item is miscellaneous with a chance of 71 in 3500.
    EXPECT_NEAR(deep[ICLASS_MISC] / double(draws), 71.0 / 3500, 0.004);
    // Wands hold 3.5% of what is left after the miscellaneous chance: 0.035 * (1 - 0.0203) is
    // about 0.0343.
    EXPECT_NEAR(deep[ICLASS_WAND] / double(draws), 0.035 * (1 - 71.0 / 3500), 0.006);
}

TEST_F(random_items, every_class_at_every_level_makes_a_nameable_item) {
    const int levels[] = {0, 1, 2, 6, 7, 10, 27, 36, 50, 51, 80, ITEM_LEVEL_GOOD};
    for (int item_class = 0; item_class <= ICLASS_GOLD; ++item_class) {
        for (int level : levels) {
            SCOPED_TRACE(testing::Message() << "class " << item_class << " level " << level);
            for (int i = 0; i < 20; ++i) {
                const item_record item = make(item_class, ITEM_ANY, level);
                ASSERT_TRUE(item_record_in_use(item));
                // These three classes have no generation rules of their own, and a request for one
                // of them comes back as gold.
                const bool no_rules = item_class == ICLASS_UNUSED_5 || item_class == ICLASS_UNUSED_9
                                      || item_class == ICLASS_CORPSE;
                EXPECT_EQ(item.item_class, no_rules ? ICLASS_GOLD : item_class);
                EXPECT_FALSE(item_display_name(item, DESC_PLAIN).empty());
            }
        }
    }
}

TEST_F(random_items, quantities_of_food_potions_and_scrolls) {
    // For food, a number above 1 in the allow_uniques place is taken as the quantity, so this asks
    // for five apples.
    EXPECT_EQ(make(ICLASS_FOOD, FOOD_APPLE, 5, 5).quantity, 5);
    std::set<int> potion_stacks;
    for (int i = 0; i < 3000; ++i)
        potion_stacks.insert(make(ICLASS_POTION, POT_HEALING, 5).quantity);
    EXPECT_EQ(potion_stacks, (std::set<int>{1, 2, 3}));
    for (int i = 0; i < 500; ++i) {
        const item_record grapes = make(ICLASS_FOOD, FOOD_GRAPE, 5);
        ASSERT_GE(grapes.quantity, 4);
        EXPECT_EQ(make(ICLASS_SCROLL, SCR_ACQUIREMENT, 5).quantity, 1);
        const item_record chunk = make(ICLASS_FOOD, FOOD_CHUNK, 5);
        // The value stored for a chunk runs from 100 to 200 in steps of ten, which gives eleven
        // possible values.
        ASSERT_GE(chunk.special, 100);
        ASSERT_LE(chunk.special, 200);
        ASSERT_EQ(chunk.special % 10, 0);
    }
}

TEST_F(random_items, shallow_scrolls_are_never_the_deep_kinds) {
    const std::set<int> deep = {SCR_IMMOLATION, SCR_ACQUIREMENT, SCR_SUMMONING, SCR_ENCHANT_WEAPON_III,
                                SCR_TORMENT, SCR_VORPALISE_WEAPON};
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int kind = make(ICLASS_SCROLL, ITEM_ANY, 3).kind;
        ASSERT_EQ(deep.count(kind), 0u) << kind;
        seen.insert(kind);
    }
    // At least 15 different kinds must appear, so a generator stuck on a few harmless scrolls
    // would not pass.
    EXPECT_GT(seen.size(), 14u);
}

TEST_F(random_items, manuals_and_rods) {
    for (int level : {0, 5, 50}) {
        for (int i = 0; i < 300; ++i) {
            const item_record manual = make(ICLASS_BOOK, BOOK_MANUAL, level);
            ASSERT_EQ(manual.kind, BOOK_MANUAL);
            const int skill = manual.plus;
            // A manual keeps its skill in plus. The accepted numbers leave gaps at 3 and from 20
            // to 24, which must not come up at any of the three levels.
            ASSERT_TRUE((skill >= 0 && skill <= 18 && skill != 3) || skill == 19 || (skill >= 25 && skill <= 39))
                << skill;
        }
    }
    for (int i = 0; i < 300; ++i) {
        const item_record rod = make(ICLASS_STAFF, STAFF_STRIKING, 10);
        // A rod gets 600, 700, 800 or 900 in plus2, and plus starts out equal to it.
        ASSERT_GE(rod.plus2, 600);
        ASSERT_LE(rod.plus2, 900);
        ASSERT_EQ(rod.plus2 % 100, 0);
        ASSERT_EQ(rod.plus, rod.plus2);
    }
    item_record staff;
    staff.item_class = ICLASS_STAFF;
    staff.kind = STAFF_FIRE;
    // For a staff that is not a rod the function answers false, which tells the caller that no
    // charges were set.
    EXPECT_FALSE(make_rod_charges(staff));
}

TEST_F(random_items, random_books_skip_the_tome_manuals_and_unmade_kinds_at_low_levels) {
    for (int i = 0; i < 2000; ++i) {
        const int kind = make(ICLASS_BOOK, ITEM_ANY, 4).kind;
        ASSERT_NE(kind, BOOK_DESTRUCTION);
        ASSERT_NE(kind, BOOK_MANUAL);
    }
}

TEST_F(random_items, the_orb_and_runes) {
    const item_record orb = make(ICLASS_ORB, 4, 10);
    EXPECT_EQ(orb.kind, 4);
    // Making the orb also records its kind as existing, so the generator changes shared state
    // besides the item it returns.
    EXPECT_EQ(get_fixed_artefact_status(ICLASS_ORB, 4), UNIQ_EXISTS);
    // For a rune the race argument is stored in plus as the rune's type.
    const item_record rune = make(ICLASS_MISC, MISC_RUNE_OF_ZOT, 10, 1, RUNE_SERPENTINE);
    EXPECT_EQ(rune.plus, RUNE_SERPENTINE);
    for (int i = 0; i < 2000; ++i) {
        const int kind = make(ICLASS_MISC, ITEM_ANY, 20).kind;
        ASSERT_NE(kind, MISC_RUNE_OF_ZOT);
        ASSERT_NE(kind, MISC_HORN_OF_GERYON);
        ASSERT_NE(kind, MISC_DECK_OF_PUNISHMENT);
    }
}

TEST_F(random_items, placed_items_lie_on_allowed_floor_only) {
    // The whole grid is filled with another feature first, and then two cells become floor. The
    // mask forbids one of these, which leaves (30, 30) as the single legal place.
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(1));
    current_level.feature_grid[30][30] = static_cast<dungeon_feature_type>(floor_feature);
    current_level.feature_grid[31][30] = static_cast<dungeon_feature_type>(floor_feature);
    level_build_mask[31][30] = BMASK_NO_ITEMS;
    int on_cell = 0;
    int failed = 0;
    for (int i = 0; i < 40; ++i) {
        // The mask bit must be passed with the request, as it names the cells this call has to
        // avoid.
        const int index = make_random_item(1, ICLASS_WEAPON, WPN_MACE, false, 5, MAKE_RANDOM, BMASK_NO_ITEMS);
        if (index == NO_ITEM) {
            ++failed;
            continue;
        }
        ++on_cell;
        EXPECT_EQ(current_level.items[index].x, 30);
        EXPECT_EQ(current_level.items[index].y, 30);
    }
    // One allowed cell among 12544 is hit within 500 tries about 4 times in 100.
    EXPECT_GT(failed, 0);
    // With such low odds on_cell may even be 0. The comparison still holds then, because an empty
    // chain has length 0.
    EXPECT_EQ(chain_length(current_level.item_grid[30][30]), on_cell);
    EXPECT_EQ(current_level.item_grid[31][30], NO_ITEM);
    // Failures left no item behind.
    int in_use = 0;
    for (const item_record& item : current_level.items)
        in_use += item_record_in_use(item) ? 1 : 0;
    EXPECT_EQ(in_use, on_cell);
}

TEST_F(random_items, unplaced_items_and_a_full_level) {
    const int index = make_random_item(1, ICLASS_ARMOUR, ITEM_ANY, true, 5, MAKE_RANDOM);
    ASSERT_NE(index, NO_ITEM);
    EXPECT_EQ(current_level.items[index].x, 0);
    EXPECT_EQ(current_level.items[index].y, 0);
    EXPECT_EQ(current_level.items[index].link, NO_ITEM);

    // Each record of the level is occupied, so the request below finds no free one and has to
    // answer NO_ITEM.
    for (int i = 0; i < MAX_ITEMS; ++i) {
        make_item(i, ICLASS_ORB, 0);  // nothing here may be culled
        stack(10, 10, {i});
    }
    mesclr(true);
    EXPECT_EQ(make_random_item(1, ICLASS_WAND, ITEM_ANY, true, 5, MAKE_RANDOM), NO_ITEM);
}

TEST_F(random_items, needles_and_curare_chances) {
    struct row {
        int level;
        int n;
    };
    // Each row pairs a level with the n of a one in n chance. The odds improve from 1 in 15 at the
    // surface to 1 in 6 at level 28 and stay there, as level 50 shows.
    const row rows[] = {{0, 15}, {1, 15}, {2, 14}, {10, 11}, {27, 7}, {28, 6}, {50, 6}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.level);
        for (unsigned seed : replay_seeds) {
            seed_rng(seed);
            const bool expected = one_chance_in(r.n);
            seed_rng(seed);
            EXPECT_EQ(poisoned_needle_curare_chance(r.level), expected);
        }
    }
    int curare = 0;
    constexpr int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        const item_record needles = make(ICLASS_MISSILE, MI_NEEDLE, 40);
        if (needles.special == SPMSL_CURARE) {
            ++curare;
            ASSERT_GE(needles.quantity, 2);
            ASSERT_LE(needles.quantity, 8);
        } else {
            ASSERT_EQ(needles.special, SPMSL_POISONED);
        }
    }
    // Level 40 lies in the flat part of the table, so about 1000 of the 6000 stacks should carry
    // curare. The margin of 0.02 is roughly four standard deviations.
    EXPECT_NEAR(curare / double(draws), 1.0 / 6, 0.02);
}

TEST_F(random_items, deep_missiles_that_are_not_good_burn) {
    for (int i = 0; i < 300; ++i) {
        // The race argument of 0 asks for arrows without a make, which must all burn at level 40.
        // The bullets ask for the orcish make and must still not come out poisoned.
        const item_record arrows = make(ICLASS_MISSILE, MI_ARROW, 40, 1, 0);
        ASSERT_EQ(arrows.special, SPMSL_FLAME);
        const item_record bullets = make(ICLASS_MISSILE, MI_SLING_BULLET, 5, 1, MAKE_ORCISH);
        ASSERT_NE(bullets.special, SPMSL_POISONED);
    }
}

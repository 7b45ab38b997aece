// Shops of a level being built: keeper, greed and stock.
#include "levelgen/shop_placement.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "world/level_state.h"
#include "core/random.h"
#include "items/identification.h"
#include "items/shop_screen.h"
#include "names/feature_names.h"
#include "levelgen/builder_state.h"
#include "world/player.h"
#include "records/notes.h"

namespace {

class shop_placement : public clean_globals {
protected:
    void SetUp() override {
        // The base class cleans the globals first; the level is emptied after that, so the first
        // shop placed in a test is shop 0.
        clean_globals::SetUp();
        reset_level();
    }
    // The level emptied again; the place and the generator stay.
    static void fresh_level() { reset_level(); }
    // Gives the goods of one shop as pointers into current_level.items. They hold only until the
    // level is reset, so each test fetches the list again after placing a shop.
    static std::vector<const item_record*> stock(int shop) {
        std::vector<const item_record*> items;
        for (int index : shop_stock_list(shop))
            items.push_back(&current_level.items[index]);
        return items;
    }
};

}  // namespace

TEST_F(shop_placement, a_representative_wand_shop_holds_every_wand_charged) {
    seed_rng(1);
    place_shop(10, 40, 41, SHOP_WAND, true);
    const shop_record& shop = current_level.shops[0];
    EXPECT_EQ(shop.type, SHOP_WAND);
    EXPECT_EQ(shop.x, 40);
    EXPECT_EQ(shop.y, 41);
    // The record holds 20 for the level number 10 passed in, so it is not a plain copy of the
    // argument.
    EXPECT_EQ(shop.level, 20);
    EXPECT_GE(shop.greed, 10);
    EXPECT_LE(shop.greed, 18);
    for (unsigned char seed : shop.keeper_name) {
        EXPECT_GE(seed, 1);
        EXPECT_LE(seed, 200);
    }
    EXPECT_EQ(current_level.feature_grid[40][41], feat::enter_shop);
    const auto items = stock(0);
    ASSERT_EQ(items.size(), 20u);
    // Twenty items that between them tick all twenty kinds means each kind is there exactly once.
    std::vector<bool> kinds(20, false);
    for (const item_record* item : items) {
        EXPECT_EQ(item->item_class, ICLASS_WAND);
        EXPECT_EQ(item->plus, 7);
        // Goods do not carry the shop's own cell, 40, 41; those of shop 0 are kept at 0, 5.
        EXPECT_EQ(item->x, 0);
        EXPECT_EQ(item->y, 5);
        EXPECT_TRUE(item_fully_identified(*item));
        // This has to stop the test, because the kind is used as an index into a vector of 20 on
        // the next line.
        ASSERT_LT(item->kind, 20);
        kinds[item->kind] = true;
    }
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), true), 20);
}

TEST_F(shop_placement, each_shop_sells_its_class) {
    struct row {
        int type, item_class;  // 255: any but gold
        bool identified;
    };
    // SHOP_WEAPON is left out because it sells two classes; it has its own test below. A false in
    // the last column makes no demand: the antique shops' goods are then not checked for
    // identification either way.
    const row rows[] = {
        {SHOP_ARMOUR, ICLASS_ARMOUR, true},        {SHOP_WEAPON_ANTIQUE, ICLASS_WEAPON, false},
        {SHOP_ARMOUR_ANTIQUE, ICLASS_ARMOUR, false}, {SHOP_JEWELLERY, ICLASS_JEWELLERY, true},
        {SHOP_BOOK, ICLASS_BOOK, true},            {SHOP_FOOD, ICLASS_FOOD, true},
        {SHOP_DISTILLERY, ICLASS_POTION, true},    {SHOP_SCROLL, ICLASS_SCROLL, true},
        {SHOP_GENERAL, 255, true},                 {SHOP_GENERAL_ANTIQUE, 255, false},
    };
    seed_rng(2);
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "shop type " << r.type);
        fresh_level();
        place_shop(8, 30, 30, r.type, false);
        const auto items = stock(0);
        EXPECT_GE(items.size(), 5u);
        EXPECT_LE(items.size(), 16u);
        for (const item_record* item : items) {
            if (r.item_class != 255) {
                EXPECT_EQ(item->item_class, r.item_class);
            }
            EXPECT_NE(item->item_class, ICLASS_GOLD);
            // The general antique shop has two more classes it must not stock, besides the gold
            // that is barred for all.
            if (r.type == SHOP_GENERAL_ANTIQUE) {
                EXPECT_NE(item->item_class, ICLASS_MISSILE);
                EXPECT_NE(item->item_class, ICLASS_FOOD);
            }
            if (r.identified) {
                EXPECT_TRUE(item_fully_identified(*item));
            }
        }
    }
}

TEST_F(shop_placement, a_weapon_shop_sells_weapons_and_sometimes_missiles) {
    seed_rng(3);
    int missiles = 0, weapons = 0;
    // Draws the class alone, without building shops. The bounds let missiles be between 12 and 30
    // percent of the 500 draws, and the sum shows that no third class turns up.
    for (int i = 0; i < 500; ++i) {
        const int c = shop_item_class(SHOP_WEAPON);
        missiles += c == ICLASS_MISSILE;
        weapons += c == ICLASS_WEAPON;
    }
    EXPECT_EQ(missiles + weapons, 500);
    EXPECT_GT(missiles, 60);
    EXPECT_LT(missiles, 150);
}

TEST_F(shop_placement, a_full_table_places_nothing_and_notes_come_back) {
    // Notes are switched on first so that both effects can be seen: stocking the shops adds no
    // entry to the list, and the switch is on again afterwards.
    set_notes_active(true);
    const std::size_t notes = note_list.size();
    seed_rng(4);
    for (int i = 0; i < MAX_SHOPS; ++i)
        place_shop(5, 10 + i, 10, SHOP_RANDOM, false);
    EXPECT_TRUE(notes_active());
    EXPECT_EQ(note_list.size(), notes);
    for (int i = 0; i < MAX_SHOPS; ++i) {
        // A random shop must be stored with the type that was drawn, never as SHOP_RANDOM or an
        // empty record.
        EXPECT_NE(current_level.shops[i].type, SHOP_NONE);
        EXPECT_LE(current_level.shops[i].type, SHOP_GENERAL);
    }
    // Counts the items in use before the extra shop. With the table full, the call must leave the
    // wall at 60, 60 alone and must not leave stock behind that belongs to no shop.
    int used = 0;
    for (const item_record& item : current_level.items)
        used += item_record_in_use(item);
    place_shop(5, 60, 60, SHOP_FOOD, false);
    EXPECT_EQ(current_level.feature_grid[60][60], feat::rock_wall);
    int after = 0;
    for (const item_record& item : current_level.items)
        after += item_record_in_use(item);
    EXPECT_EQ(after, used);
    set_notes_active(false);
    EXPECT_FALSE(notes_active());
}

// A bazaar's greed is cut to 12-19 twentieths.
TEST_F(shop_placement, greed_by_type_and_place) {
    seed_rng(5);
    for (int i = 0; i < 200; ++i) {
        fresh_level();
        place_shop(10, 30, 30, SHOP_FOOD, false);
        EXPECT_GE(current_level.shops[0].greed, 10);
        EXPECT_LE(current_level.shops[0].greed, 14);
        fresh_level();
        place_shop(10, 30, 30, SHOP_WEAPON_ANTIQUE, false);
        EXPECT_GE(current_level.shops[0].greed, 15);
        // An antique shop's greed starts higher and spreads wider than the food shop's 10 to 14:
        // from 15 up to 42.
        EXPECT_LE(current_level.shops[0].greed, 15 + 18 + 9);
    }
    // The place is changed only after the ordinary shops are checked, since it alters greed and
    // fresh_level does not put it back.
    you.level_type = 4;
    you.level_type_name = "bazaar";
    int low = 255;
    for (int i = 0; i < 200; ++i) {
        fresh_level();
        place_shop(10, 30, 30, SHOP_FOOD, false);
        low = std::min<int>(low, current_level.shops[0].greed);
        // In whole numbers 14 * 19 / 20 is 266 / 20 = 13, the highest greed a bazaar's food shop
        // can reach. An ordinary one never goes below 10, so a lowest value under 10 after the
        // loop proves that the cut was made.
        EXPECT_LE(current_level.shops[0].greed, 14 * 19 / 20);
    }
    EXPECT_LT(low, 10);
}

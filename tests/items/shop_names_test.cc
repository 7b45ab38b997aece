/*
 * Checks how a shop is named from its record and cell, which shops identify their stock, and how
 * an item is priced. A name needs two things that agree: a shop record with the cell's coordinates
 * and an entrance feature in the level grid. The fixture's open_shop writes both, and one test
 * breaks each half in turn. Prices do not depend on a shop at all, just on the item, the greed and
 * the player's bargain.
 */
#include "items/shop_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/item_appearance.h"
#include "items/item_kinds.h"
#include "world/shop_record.h"
#include "level_fixture.h"
#include "../support/item_builder.h"

namespace {

constexpr int shop_entrance = 80;

class shop_names : public level_fixture {
protected:
    // Shop slot 0 with its entrance at (x, y).
    static shop_record& open_shop(int x, int y, shop_type type) {
        shop_record& shop = current_level.shops[0];
        // Starts from a blank record, so nothing from an earlier case in a test carries over.
        shop = shop_record();
        shop.x = static_cast<unsigned char>(x);
        shop.y = static_cast<unsigned char>(y);
        shop.type = type;
        shop.greed = 10;
        shop.keeper_name[0] = 12;
        shop.keeper_name[1] = 34;
        shop.keeper_name[2] = 56;
        current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(shop_entrance);
        return shop;
    }
    // The keeper's three bytes form one number, lowest byte first: 12 + 8704 + 3670016 = 3678732.
    // They must match the bytes that open_shop stores.
    static std::string keeper() { return make_random_name(12 + 256 * 34 + 65536 * 56, false); }
};

TEST_F(shop_names, only_the_antique_shops_sell_as_the_player_knows) {
    // Walks the shop types as plain numbers, so the antique types must stay next to each other
    // within this range.
    for (int type = SHOP_WEAPON; type <= SHOP_GENERAL; ++type) {
        SCOPED_TRACE(type);
        const bool antique = type >= SHOP_WEAPON_ANTIQUE && type <= SHOP_GENERAL_ANTIQUE;
        EXPECT_EQ(shop_identifies_stock(type), !antique);
    }
}

TEST_F(shop_names, a_name_is_the_keeper_the_type_and_a_suffix_by_the_cell) {
    struct name_case {
        shop_type type;
        int x, y;
        const char* rest;
    };
    // The remainder picks Shoppe, Boutique, Emporium or Shop: 20 + 22 = 42 leaves 2, an Emporium.
    // Some types ignore it: the distillery at 20 + 21 would otherwise be a Boutique. The type 42
    // is outside the list and gets the fallback name.
    const std::vector<name_case> cases = {
        {SHOP_WEAPON, 20, 20, "'s Weapon Shoppe"},          // (x + y) mod 4 = 0
        {SHOP_ARMOUR, 20, 21, "'s Armour Boutique"},        // 1
        {SHOP_WEAPON_ANTIQUE, 20, 22, "'s Antique Weapon Emporium"},
        {SHOP_ARMOUR_ANTIQUE, 20, 23, "'s Antique Armour Shop"},
        {SHOP_GENERAL_ANTIQUE, 20, 23, "'s Assorted Antiques"},
        {SHOP_JEWELLERY, 20, 20, "'s Jewellery Shoppe"},
        {SHOP_WAND, 20, 20, "'s Magical Wand Shoppe"},
        {SHOP_BOOK, 20, 20, "'s Book Shoppe"},
        {SHOP_FOOD, 20, 20, "'s Food Shoppe"},
        {SHOP_DISTILLERY, 20, 21, "'s Distillery"},
        {SHOP_SCROLL, 20, 20, "'s Magic Scroll Shoppe"},
        {SHOP_GENERAL, 20, 22, "'s General Store"},
        {static_cast<shop_type>(42), 20, 23, "'s Bug Shop"},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.rest);
        // Clearing comes before opening, or the new shop would be wiped; it also removes the
        // entrance of the previous case.
        clear_level();
        open_shop(c.x, c.y, c.type);
        EXPECT_EQ(shop_name(c.x, c.y), keeper() + c.rest);
    }
    // The last case of the loop is still in place, which is why these calls expect the Bug Shop at
    // (20, 23).
    EXPECT_EQ(shop_name_with_stop(20, 23, true), keeper() + "'s Bug Shop.");
    EXPECT_EQ(shop_name_with_stop(20, 23, false), keeper() + "'s Bug Shop");
}

TEST_F(shop_names, an_entrance_without_a_record_is_a_buggy_shop) {
    current_level.feature_grid[30][30] = static_cast<dungeon_feature_type>(shop_entrance);
    EXPECT_EQ(shop_name(30, 30), "Buggy Shop");
    EXPECT_EQ(printed(), std::vector<std::string>{"Help! Non-existent shop."});
    // A cell without an entrance gives no name.
    EXPECT_EQ(shop_name(31, 30), "");
    // A record on a cell that is no entrance names nothing.
    open_shop(32, 30, SHOP_BOOK);
    // Written after open_shop, which had just put an entrance on this cell.
    current_level.feature_grid[32][30] = static_cast<dungeon_feature_type>(floor_feature);
    EXPECT_EQ(shop_name(32, 30), "");
}

TEST_F(shop_names, a_price_is_the_value_times_greed_and_the_bargain) {
    // 37 stones are worth 37.
    item_record stones = ::make_item(ICLASS_MISSILE, MI_STONE);
    stones.quantity = 37;
    // Greed counts in tenths: 37 x 15 / 10 = 55.5, cut to 55.
    EXPECT_EQ(shop_item_price(stones, 15, false), 55);
    you.duration[DURATION_BARGAIN] = 1;
    // The bargain takes a fifth off: 55 becomes 44.
    EXPECT_EQ(shop_item_price(stones, 15, false), 44);
    you.duration[DURATION_BARGAIN] = 0;
    // Greed 0 would make the stones free, but a price never falls below 1.
    EXPECT_EQ(shop_item_price(stones, 0, false), 1);
    // The price values a copy: the stock keeps what the player knows.
    const item_record dagger = ::make_item(ICLASS_WEAPON, WPN_DAGGER, {.plus = 2});
    // With true the dagger is valued as identified, so its plus of 2 counts; with false it is
    // priced as a plain one.
    EXPECT_EQ(shop_item_price(dagger, 10, true), 38);
    EXPECT_EQ(shop_item_price(dagger, 10, false), 20);
    EXPECT_EQ(dagger.flags, 0u);
}

}  // namespace

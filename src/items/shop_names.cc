/*
 * Puts together a shop's name and prices its stock. The name is not stored: it is worked out at
 * each call from the record's type and keeper bytes and from the cell, found through shop_at.
 * Prices depend on the shop's greed and on the player's current bargain.
 */
#include "items/shop_names.h"

#include <cstdint>

#include "core/hex_geometry.h"
#include "world/level_state.h"
#include "items/item_appearance.h"
#include "items/item_value.h"
#include "items/shop_lookup.h"
#include "world/shop_record.h"
#include "world/player.h"
#include "ui/message.h"

namespace {

constexpr int feature_enter_shop = 80;

const char* shop_type_word(int type) {
    switch (type) {
    case SHOP_WEAPON: case SHOP_WEAPON_ANTIQUE: return "Weapon";
    case SHOP_ARMOUR: case SHOP_ARMOUR_ANTIQUE: return "Armour";
    case SHOP_GENERAL_ANTIQUE: return "Assorted Antiques";
    case SHOP_JEWELLERY: return "Jewellery";
    case SHOP_WAND: return "Magical Wand";
    case SHOP_BOOK: return "Book";
    case SHOP_FOOD: return "Food";
    case SHOP_DISTILLERY: return "Distillery";
    case SHOP_SCROLL: return "Magic Scroll";
    case SHOP_GENERAL: return "General Store";
    default: return "Bug";
    }
}

const char* shop_suffix(int type, int x, int y) {
    // These type words already read as full names, so they take no suffix.
    if (type == SHOP_GENERAL_ANTIQUE || type == SHOP_DISTILLERY || type == SHOP_GENERAL)
        return "";
    static constexpr const char* suffixes[4] = {" Shoppe", " Boutique", " Emporium", " Shop"};
    // The cell picks the suffix: at (10, 7) the sum 17 leaves 1, " Boutique".
    return suffixes[(x + y) % 4];
}

std::string keeper_name(const shop_record& shop) {
    // Three bytes form one number, lowest first: 1, 2, 3 give 1 + 512 + 196608 = 197121.
    const std::uint32_t seed = shop.keeper_name[0] + 256u * shop.keeper_name[1] +
                               65536u * shop.keeper_name[2];
    return make_random_name(seed, false);
}

}  // namespace

bool shop_identifies_stock(int type) {
    return type != SHOP_WEAPON_ANTIQUE && type != SHOP_ARMOUR_ANTIQUE && type != SHOP_GENERAL_ANTIQUE;
}

std::string shop_name(int x, int y) {
    // The bounds test must come first, as it guards the grid index.
    if (!in_bounds(x, y) || current_level.feature_grid[x][y] != feature_enter_shop)
        return "";
    const shop_record* shop = shop_at(x, y);
    if (shop == nullptr) {
        mpr("Help! Non-existent shop.", MSGCH_PLAIN);
        return "Buggy Shop";
    }
    std::string name = keeper_name(*shop) + "'s ";
    // The general antique shop is left out because its type word already says "Antiques".
    if (shop->type == SHOP_WEAPON_ANTIQUE || shop->type == SHOP_ARMOUR_ANTIQUE)
        name += "Antique ";
    return name + shop_type_word(shop->type) + shop_suffix(shop->type, x, y);
}

std::string shop_name_with_stop(int x, int y, bool add_stop) {
    std::string name = shop_name(x, y);
    if (add_stop)
        name += ".";
    return name;
}

int shop_item_price(const item_record& item, int greed, bool as_identified) {
    // The value is worked out on a copy, so the stock item stays untouched.
    item_record copy = item;
    // Each step multiplies before it divides and drops the fraction: value 33 at greed 15 gives
    // 49, and a bargain makes that 39.
    int price = item_gold_value(copy, as_identified) * greed / 10;
    if (you.duration[DURATION_BARGAIN] > 0)
        price = price * 8 / 10;
    return price < 1 ? 1 : price;
}

// The record of one of a level's shops; its stock is a chain of level items kept off the map.
#pragma once

constexpr int MAX_SHOPS = 15;

enum shop_type : int {
    SHOP_WEAPON = 0,
    SHOP_ARMOUR = 1,
    SHOP_WEAPON_ANTIQUE = 2,
    SHOP_ARMOUR_ANTIQUE = 3,
    SHOP_GENERAL_ANTIQUE = 4,
    SHOP_JEWELLERY = 5,
    SHOP_WAND = 6,
    SHOP_BOOK = 7,
    SHOP_FOOD = 8,
    SHOP_DISTILLERY = 9,
    SHOP_SCROLL = 10,
    SHOP_GENERAL = 11,
    // No shop in this slot.
    SHOP_NONE = 100,
    // Only as a request when a shop is placed: any type.
    SHOP_RANDOM = 255,
};

// The stock of shop n is the item chain headed at item-grid cell (0, 5 + n).
// A new record is a free slot.
struct shop_record {
    unsigned char x = 0;  // the entrance cell
    unsigned char y = 0;
    unsigned char greed = 0;  // price factor in tenths
    shop_type type = SHOP_NONE;
    unsigned char level = 0;
    unsigned char keeper_name[3] = {0, 0, 0};  // seed of the keeper's name, bytes 1 to 200
};

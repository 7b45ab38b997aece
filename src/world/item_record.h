// The one record of an item, wherever it lies: on the floor, with a monster, in a shop or in the pack.
#pragma once

#include <string>

// Names an item slot of the level or the pack that holds nothing; also ends a floor chain.
constexpr int NO_ITEM = 501;

enum item_class_type : int {
    ICLASS_WEAPON = 0,
    ICLASS_MISSILE = 1,
    ICLASS_ARMOUR = 2,
    ICLASS_WAND = 3,
    ICLASS_FOOD = 4,
    ICLASS_UNUSED_5 = 5,
    ICLASS_SCROLL = 6,
    ICLASS_JEWELLERY = 7,
    ICLASS_POTION = 8,
    ICLASS_UNUSED_9 = 9,
    ICLASS_BOOK = 10,
    ICLASS_STAFF = 11,
    ICLASS_ORB = 12,
    ICLASS_MISC = 13,
    ICLASS_CORPSE = 14,
    ICLASS_GOLD = 15,
    // Marks a free record.
    ICLASS_NONE = 100,
};

// Bits of item_record::flags.
constexpr unsigned IFLAG_CURSE_KNOWN = 0x1;
constexpr unsigned IFLAG_KIND_KNOWN = 0x2;
constexpr unsigned IFLAG_PLUSES_KNOWN = 0x4;
constexpr unsigned IFLAG_PROPS_KNOWN = 0x8;
constexpr unsigned IFLAG_FULLY_KNOWN = 0xf;
constexpr unsigned IFLAG_CURSED = 0x100;
constexpr unsigned IFLAG_RANDART = 0x1000;
constexpr unsigned IFLAG_UNRANDART = 0x2000;
constexpr unsigned IFLAG_DROPPED = 0x4000;
constexpr unsigned IFLAG_THROWN = 0x8000;
// One value of the field: 0x10000 glowing, 0x20000 runed, 0x40000 embroidered or shiny.
constexpr unsigned IFLAG_COSMETIC_MASK = 0x70000;
// One value of the field: 0x1000000 orcish, 0x2000000 dwarven, 0x4000000 elven.
constexpr unsigned IFLAG_RACE_MASK = 0x7000000;
constexpr unsigned IFLAG_NOTED_IDENT = 0x8000000;
constexpr unsigned IFLAG_NOTED_GOT = 0x10000000;

// A plain value, copied member by member.
// Position: (-1, -1) in the pack (link is the pack slot), (0, 0) carried by a monster,
// (0, 5 + n) the stock of shop n, any other cell on the floor there, chained through link.
struct item_record {
    item_class_type item_class = ICLASS_NONE;
    unsigned char kind = 0;
    short plus = 0;
    short plus2 = 0;
    int special = 0;
    unsigned char colour = 0;
    unsigned int flags = 0;
    short quantity = 0;  // below 1 the record is free
    short x = 0;
    short y = 0;
    short link = NO_ITEM;
    short pack_letter = 0;    // letter first given in the pack; 0 none
    short origin_place = 0;   // a packed place; 0 not recorded, -1 special
    short origin_source = 0;  // 0 found, above 0 monster type + 1, below -1 special sources
    std::string inscription;

    // Every field agrees.
    bool operator==(const item_record&) const = default;
    // Makes the record equal to a default-constructed one.
    void reset();
};

// In use: a class other than ICLASS_NONE and a quantity of at least 1.
inline bool item_record_in_use(const item_record& item) {
    return item.item_class != ICLASS_NONE && item.quantity >= 1;
}

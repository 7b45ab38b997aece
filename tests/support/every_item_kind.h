// One item of every kind of every class that holds items, for tests that go over them all.
#pragma once

#include <vector>

#include "item_builder.h"
#include "items/item_kinds.h"
#include "world/monster_type_ids.h"

// The kinds of a class, first to last; jewellery comes in two runs, rings and amulets.
struct item_kind_run {
    int item_class;
    int first;
    int last;
};

inline constexpr item_kind_run every_item_kind_run[] = {
    {ICLASS_WEAPON, 0, NUM_WEAPONS - 1},  {ICLASS_MISSILE, 0, NUM_MISSILES - 1},
    {ICLASS_ARMOUR, 0, NUM_ARMOURS - 1},  {ICLASS_WAND, 0, NUM_WANDS - 1},
    {ICLASS_FOOD, 0, NUM_FOODS - 1},      {ICLASS_SCROLL, 0, NUM_SCROLLS - 1},
    {ICLASS_JEWELLERY, 0, NUM_RINGS - 1}, {ICLASS_JEWELLERY, AMU_FIRST_AMULET, NUM_JEWELLERY - 1},
    {ICLASS_POTION, 0, NUM_POTIONS - 1},  {ICLASS_BOOK, 0, NUM_BOOK_KINDS - 1},
    {ICLASS_STAFF, 0, NUM_STAVES - 1},    {ICLASS_ORB, 0, 0},
    {ICLASS_MISC, 0, NUM_MISCELLANY - 1}, {ICLASS_CORPSE, 0, 1},
    {ICLASS_GOLD, 0, 0},
};

// A single item of the kind with the flags; a corpse is an orc's, gold a pile of 30.
inline item_record any_item_of_kind(int item_class, int kind, unsigned flags) {
    item_record item = make_item(item_class, kind, {flags});
    if (item_class == ICLASS_CORPSE)
        item.plus = MONS_ORC;
    if (item_class == ICLASS_GOLD)
        item.quantity = 30;
    return item;
}

inline std::vector<item_record> one_item_of_every_kind(unsigned flags) {
    std::vector<item_record> items;
    for (const item_kind_run& run : every_item_kind_run)
        for (int kind = run.first; kind <= run.last; ++kind)
            items.push_back(any_item_of_kind(run.item_class, kind, flags));
    return items;
}

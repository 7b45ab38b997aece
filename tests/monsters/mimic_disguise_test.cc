// A mimic's disguise follows from its cell alone: the same every time, different elsewhere.
#include "monsters/mimic_disguise.h"

#include <set>
#include <utility>

#include "../support/monster_level.h"
#include "items/item_kinds.h"
#include "world/monster_type_ids.h"

namespace {

class mimic_disguise : public monster_level {};

// Compares the look and the place of two items; the link is not compared.
bool same_item(const item_record& a, const item_record& b) {
    return a.item_class == b.item_class && a.kind == b.kind && a.special == b.special && a.flags == b.flags &&
           a.colour == b.colour && a.quantity == b.quantity && a.x == b.x && a.y == b.y;
}

TEST_F(mimic_disguise, each_mimic_shows_its_class_worked_out_from_the_cell) {
    // At (10, 20): 127 x + 269 y = 6650, 59 x + 79 y = 2170.
    const coord_def cell(10, 20);
    // The remainders come to weapon kind 10, armour kind 24, scroll kind 3, potion kind 20 and 20
    // + 5 = 25 gold pieces. The first sum modulo 100 is 50 here, not below the 20 that gives an
    // artefact look, so the weapon is expected to be only runed.
    const struct {
        int type;
        int item_class;
        int kind;
        unsigned flags;
        int quantity;
    } cases[] = {
        {MONS_WEAPON_MIMIC, ICLASS_WEAPON, 2170 % 48, ISFLAG_RUNED, 1},
        {MONS_ARMOUR_MIMIC, ICLASS_ARMOUR, 2170 % 37, ISFLAG_RUNED, 1},
        {MONS_SCROLL_MIMIC, ICLASS_SCROLL, 6650 % 23, 0, 1},
        {MONS_POTION_MIMIC, ICLASS_POTION, 6650 % 26, 0, 1},
        {MONS_PILE_OF_GOLD_COINS, ICLASS_GOLD, 0, 0, 6650 % 30 + 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        monsters& m = make(0, c.type, cell);
        item_record item;
        mimic_disguise_item(m, item);
        EXPECT_EQ(item.item_class, c.item_class);
        EXPECT_EQ(item.kind, c.kind);
        EXPECT_EQ(item.flags, c.flags);
        EXPECT_EQ(item.quantity, c.quantity);
        EXPECT_EQ(item.x, cell.x);
        EXPECT_EQ(item.y, cell.y);
        EXPECT_EQ(item.link, NO_ITEM);
    }
}

TEST_F(mimic_disguise, the_same_mimic_looks_the_same_every_time_and_others_differ) {
    std::set<std::pair<int, unsigned>> looks;
    // Ten cells, x from 10 to 37, of which at least six must give a different pair of kind and
    // flags.
    for (int x = 10; x < 40; x += 3) {
        monsters& m = make(0, MONS_WEAPON_MIMIC, coord_def(x, 30));
        item_record first;
        item_record again;
        mimic_disguise_item(m, first);
        // Moves the generator to another state between the two calls, so a disguise that used a
        // random draw could come out different.
        seed_rng(static_cast<unsigned>(x));
        mimic_disguise_item(m, again);
        EXPECT_TRUE(same_item(first, again)) << x;
        EXPECT_EQ(mimic_disguise_colour(m), first.colour);
        looks.insert({first.kind, first.flags});
        // Empties slot 0 before the next round lays a mimic there.
        m = monsters();
    }
    EXPECT_GT(looks.size(), 5u);
}

TEST_F(mimic_disguise, an_artefact_look_carries_the_cells_seed) {
    // On row 10 the seed is x shifted left by (10 + 8) mod 32, kept to 24 bits.
    int found = 0;
    // Stops at the first artefact cell. As x starts at 6, a found of 0 can only mean that there
    // was none.
    for (int x = 6; x < 100 && found == 0; ++x) {
        // Only cells whose sum modulo 100 is below 20 get an artefact look. For x = 6 it is 3452,
        // giving 52, and for x = 7 it is 3579, giving 79; x = 8 gives 3706 and so 6, and the seed
        // expected there is 8 shifted left by 18, 2097152.
        if ((127u * x + 269u * 10) % 100 >= 20)
            continue;
        monsters& m = make(0, MONS_WEAPON_MIMIC, coord_def(x, 10));
        item_record item;
        mimic_disguise_item(m, item);
        EXPECT_TRUE(item.flags & IFLAG_RANDART);
        EXPECT_EQ(static_cast<unsigned>(item.special), (static_cast<unsigned>(x) << 18) & 0xffffffu);
        found = x;
    }
    EXPECT_NE(found, 0);
}

TEST_F(mimic_disguise, scroll_and_gold_mimics_have_fixed_colours) {
    EXPECT_EQ(mimic_disguise_colour(make(0, MONS_SCROLL_MIMIC, coord_def(20, 20))), 7);
    EXPECT_EQ(mimic_disguise_colour(make(1, MONS_PILE_OF_GOLD_COINS, coord_def(21, 20))), 14);
}

}  // namespace

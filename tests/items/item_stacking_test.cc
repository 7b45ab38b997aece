/*
 * Checks which items may share a stack: item_is_stackable answers for one item, items_can_stack
 * for a pair. The tests build plain items with item_of, change a few fields or flags and assert
 * how the answer moves. The fixture empties the global identification table before each test and
 * puts its earlier contents back afterwards, because knowing a kind can change whether two items
 * stack.
 */
#include "items/item_stacking.h"

#include <gtest/gtest.h>

#include "items/identification.h"
#include "items/item_kinds.h"

namespace {

// Quantity must be at least 1 here, as an item with quantity 0 is not stackable whatever its
// class. The kind is narrowed to unsigned char, so it has to lie in 0 to 255.
item_record item_of(item_class_type item_class, int kind) {
    item_record item;
    item.item_class = item_class;
    item.kind = static_cast<unsigned char>(kind);
    item.quantity = 1;
    return item;
}

class item_stacking : public testing::Test {
protected:
    void SetUp() override { saved = item_id_table; clear_item_id_table(); }
    // Runs after a failed assertion too, so a kind that one test marks as known cannot leak into
    // the next.
    void TearDown() override { item_id_table = saved; }
    item_id_table_type saved;
};

}  // namespace

TEST_F(item_stacking, stackable_classes) {
    struct row {
        item_class_type item_class;
        int kind;
        bool stackable;
    };
    const row rows[] = {
        {ICLASS_MISSILE, MI_ARROW, true},       {ICLASS_FOOD, FOOD_APPLE, true},
        {ICLASS_FOOD, FOOD_CHUNK, false},       {ICLASS_SCROLL, SCR_IDENTIFY, true},
        {ICLASS_POTION, POT_HEALING, true},     {ICLASS_GOLD, 0, true},
        {ICLASS_MISC, MISC_RUNE_OF_ZOT, true},  {ICLASS_MISC, MISC_BOX_OF_BEASTS, false},
        {ICLASS_WEAPON, WPN_DAGGER, false},     {ICLASS_ARMOUR, ARM_ROBE, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "class " << r.item_class << " kind " << r.kind);
        EXPECT_EQ(item_is_stackable(item_of(r.item_class, r.kind)), r.stackable);
    }
    // Same class and kind as the stackable scroll row, so the quantity alone turns the answer to
    // false.
    item_record free_scroll = item_of(ICLASS_SCROLL, SCR_IDENTIFY);
    free_scroll.quantity = 0;
    EXPECT_FALSE(item_is_stackable(free_scroll));
}

TEST_F(item_stacking, inscriptions_merge_unless_both_differ) {
    item_record a = item_of(ICLASS_SCROLL, SCR_IDENTIFY);
    item_record b = a;
    a.inscription = "=g";
    // Only one side is inscribed here, and that does not part the two.
    EXPECT_TRUE(items_can_stack(a, b, false));
    b.inscription = "mine";
    EXPECT_FALSE(items_can_stack(a, b, false));
    b.inscription = "=g";
    EXPECT_TRUE(items_can_stack(a, b, false));
}

TEST_F(item_stacking, curses_and_makes_part_stacks_but_dropped_marks_do_not) {
    item_record a = item_of(ICLASS_POTION, POT_HEALING);
    a.flags = IFLAG_FULLY_KNOWN;
    item_record b = a;
    b.flags |= IFLAG_CURSED;
    EXPECT_FALSE(items_can_stack(a, b, false));

    item_record dropped = a;
    // Differences in these three marks are ignored when two stacks are compared.
    dropped.flags |= IFLAG_DROPPED | IFLAG_THROWN | IFLAG_NOTED_GOT;
    EXPECT_TRUE(items_can_stack(dropped, a, false));

    item_record arrow = item_of(ICLASS_MISSILE, MI_ARROW);
    item_record elven = arrow;
    elven.flags |= IFLAG_RACE_MASK & 0x4000000;
    EXPECT_FALSE(items_can_stack(arrow, elven, false));
    item_record better = arrow;
    // item_of sets no flags, so the differing plus parts the arrows even though neither is marked
    // as having known plusses.
    better.plus = 1;
    EXPECT_FALSE(items_can_stack(arrow, better, false));
}

TEST_F(item_stacking, potion_looks_matter_until_both_kinds_are_known) {
    item_record a = item_of(ICLASS_POTION, POT_HEALING);
    item_record b = a;
    a.special = 3;
    b.special = 7;
    EXPECT_FALSE(items_can_stack(a, b, false));
    // Both potions are of this kind, so one entry is enough to make looks 3 and 7 irrelevant.
    set_kind_id_state(ICLASS_POTION, POT_HEALING, ID_KNOWN);
    EXPECT_TRUE(items_can_stack(a, b, false));
}

TEST_F(item_stacking, force_lets_unstackable_twins_merge_and_gold_always_merges) {
    item_record a = item_of(ICLASS_WEAPON, WPN_DAGGER);
    item_record b = a;
    EXPECT_FALSE(items_can_stack(a, b, false));
    // Force lifts the class rule only; the mace below shows that the kinds must still agree.
    EXPECT_TRUE(items_can_stack(a, b, true));
    b.kind = WPN_MACE;
    EXPECT_FALSE(items_can_stack(a, b, true));

    item_record gold = item_of(ICLASS_GOLD, 0);
    item_record cursed_gold = gold;
    cursed_gold.flags = IFLAG_CURSED;
    cursed_gold.inscription = "x";
    gold.inscription = "y";
    // Neither the curse nor the inscriptions "x" and "y" count for gold, though both would part
    // two scrolls or potions.
    EXPECT_TRUE(items_can_stack(gold, cursed_gold, false));
}

/*
 * Checks the item record on its own: its default values, the test for being in use, copying and
 * reset. A fully filled sample and one list of expected defaults are shared, so that construction
 * and reset are held to the same standard.
 */
#include "world/item_record.h"

#include <gtest/gtest.h>

namespace {

// Uses EXPECT throughout, so one run reports all the fields that differ. A field added to the
// record needs a line here and a value in sample_item.
void expect_default(const item_record& item) {
    EXPECT_EQ(item.item_class, ICLASS_NONE);
    EXPECT_EQ(item.kind, 0);
    EXPECT_EQ(item.plus, 0);
    EXPECT_EQ(item.plus2, 0);
    EXPECT_EQ(item.special, 0);
    EXPECT_EQ(item.colour, 0);
    EXPECT_EQ(item.flags, 0u);
    EXPECT_EQ(item.quantity, 0);
    EXPECT_EQ(item.x, 0);
    EXPECT_EQ(item.y, 0);
    // The empty link is NO_ITEM and not 0, since 0 is a usable item index.
    EXPECT_EQ(item.link, NO_ITEM);
    EXPECT_EQ(item.pack_letter, 0);
    EXPECT_EQ(item.origin_place, 0);
    EXPECT_EQ(item.origin_source, 0);
    EXPECT_EQ(item.inscription, "");
}

// Gives each field that expect_default checks a value other than zero or empty, so a field that
// reset forgets is noticed.
item_record sample_item() {
    item_record item;
    item.item_class = ICLASS_WEAPON;
    item.kind = 6;
    item.plus = -2;
    item.plus2 = 3;
    item.special = 181;
    item.colour = 14;
    item.flags = IFLAG_FULLY_KNOWN | IFLAG_CURSED;
    item.quantity = 1;
    item.x = -1;
    item.y = -1;
    item.link = 4;
    item.pack_letter = 'e';
    item.origin_place = 0x0203;
    item.origin_source = -3;
    item.inscription = "=g !d";
    return item;
}

TEST(item_record, a_default_record_is_free) {
    const item_record item;
    expect_default(item);
    EXPECT_FALSE(item_record_in_use(item));
}

// Both conditions are needed: a weapon with quantity 0 is free, and so is a record without a class
// even with quantity 5. Negative quantities count as free too.
TEST(item_record, in_use_needs_a_class_and_a_quantity_of_at_least_one) {
    struct use_case { item_class_type item_class; short quantity; bool in_use; };
    const use_case cases[] = {
        {ICLASS_WEAPON, 1, true},  {ICLASS_GOLD, 300, true}, {ICLASS_WEAPON, 0, false},
        {ICLASS_POTION, -2, false}, {ICLASS_NONE, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item_class << " x" << c.quantity);
        item_record item;
        item.item_class = c.item_class;
        item.quantity = c.quantity;
        EXPECT_EQ(item_record_in_use(item), c.in_use);
    }
}

TEST(item_record, copies_duplicate_the_inscription) {
    const item_record original = sample_item();
    item_record copied(original);
    item_record assigned;
    assigned = original;
    // Runs the same checks on the copy constructor and on assignment. Appending to each copy would
    // alter the original if the text were shared.
    for (item_record* copy : {&copied, &assigned}) {
        EXPECT_EQ(copy->special, 181);
        EXPECT_EQ(copy->link, 4);
        EXPECT_EQ(copy->origin_source, -3);
        EXPECT_EQ(copy->inscription, "=g !d");
        copy->inscription += " more";
    }
    EXPECT_EQ(original.inscription, "=g !d");
}

TEST(item_record, reset_makes_a_default_record) {
    item_record item = sample_item();
    item.reset();
    expect_default(item);
}

}  // namespace

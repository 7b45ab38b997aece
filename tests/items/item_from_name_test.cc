/*
 * Looks up items by their printed name and then checks small questions asked of an item record:
 * its spell list, its armour value and its curse. Lookups return a complete record, while the
 * predicate test fills records by hand and changes one field at a time, so the order of its
 * statements matters.
 */
#include "items/item_from_name.h"

#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "items/item_predicates.h"
#include "items/item_properties.h"

TEST(item_from_name, names_find_their_kinds) {
    struct row {
        int item_class;
        const char* name;
        int found_class;
        int kind;
    };
    // Letter case is ignored. With 255 or 100 as the class, the search is not tied to one class
    // and the result carries the class it found. On failure the kind is 255 and the requested
    // class comes back unchanged.
    const row rows[] = {
        {ICLASS_WEAPON, "Long Sword", ICLASS_WEAPON, WPN_LONG_SWORD},
        {255, "long sword", ICLASS_WEAPON, WPN_LONG_SWORD},
        {100, "dagger", ICLASS_WEAPON, WPN_DAGGER},
        {ICLASS_ARMOUR, "helm", ICLASS_ARMOUR, ARM_HELMET},
        {ICLASS_WEAPON, "no such thing", ICLASS_WEAPON, 255},
        {255, "no such thing", 255, 255},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const item_record item = item_from_name(r.item_class, r.name);
        EXPECT_EQ(static_cast<int>(item.item_class), r.found_class);
        EXPECT_EQ(item.kind, r.kind);
    }
    const item_record cap = item_from_name(ICLASS_ARMOUR, "cap");
    // A cap is found as a helmet with a cap style in the record, not as the separate kind ARM_CAP.
    EXPECT_EQ(cap.kind, ARM_HELMET);
    EXPECT_EQ(helmet_style(cap), THELM_CAP);
    EXPECT_EQ(helmet_style(item_from_name(ICLASS_ARMOUR, "blue wizard's hat")), THELM_WIZARD_HAT);
    EXPECT_EQ(cap.quantity, 1);
}

TEST(item_predicates, spell_rows_and_armour_class) {
    item_record book;
    book.item_class = ICLASS_BOOK;
    book.kind = BOOK_FIRE;
    book.quantity = 1;
    // The index is available before the kind is known; the spell list is not.
    EXPECT_EQ(item_spellbook_index(book), BOOK_FIRE);
    EXPECT_FALSE(item_has_spell_list(book));
    book.flags = IFLAG_KIND_KNOWN;
    EXPECT_TRUE(item_has_spell_list(book));
    book.kind = BOOK_MANUAL;
    EXPECT_FALSE(item_has_spell_list(book));

    item_record rod;
    rod.item_class = ICLASS_STAFF;
    rod.kind = STAFF_SMITING;
    rod.flags = IFLAG_KIND_KNOWN;
    // Books use their own kind as the index, while this rod's row is 50.
    EXPECT_EQ(item_spellbook_index(rod), 50);
    EXPECT_FALSE(item_has_spell_list(rod));  // one spell only
    rod.kind = STAFF_VENOM;
    EXPECT_TRUE(item_has_spell_list(rod));
    rod.flags = 0;
    EXPECT_FALSE(item_has_spell_list(rod));

    item_record mail;
    mail.item_class = ICLASS_ARMOUR;
    mail.kind = ARM_PLATE_MAIL;
    mail.quantity = 1;
    mail.plus = 2;
    // Base value from the property table plus the enchantment of 2.
    EXPECT_EQ(armour_total_ac(mail), item_table_property(mail, 0) + 2);
    // An empty stack protects nothing, even though kind and plus are still set.
    mail.quantity = 0;
    EXPECT_EQ(armour_total_ac(mail), 0);
    mail.flags = IFLAG_CURSED;
    // Quantity is still 0 here: the curse flag counts regardless.
    EXPECT_TRUE(is_cursed_item(mail));
}

/*
 * Checks how an item remembers where it came from and how that record becomes a sentence for the
 * player. The tests put a place and a source on an item, directly or through the origin setters,
 * and read the result with describe_item_origin. The setters take the place from the player's
 * position in the global you, so the fixture fixes that position before a test starts. The last
 * test follows the same data into the global note list.
 */
#include "items/item_origin.h"

#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "level_fixture.h"
#include "world/monster_species.h"
#include "records/notes.h"

namespace {

// Saves the note list and its active flag on construction and restores both on destruction, so a
// test may clear or fill the notes without affecting later ones.
class item_origins : public level_fixture {
protected:
    item_origins() : saved_notes(note_list), saved_active(notes_active()) {
        you.branch = 0;
        you.depth = 2;  // level 3 of the Dungeon
        you.level_type = 0;
    }
    ~item_origins() override {
        note_list = saved_notes;
        set_notes_active(saved_active);
    }

    static item_record sword() {
        item_record item;
        item.item_class = ICLASS_WEAPON;
        item.kind = WPN_LONG_SWORD;
        item.quantity = 1;
        return item;
    }

    std::vector<note_record> saved_notes;
    bool saved_active;
};

}  // namespace

TEST_F(item_origins, sentences_by_source) {
    // Places count levels from 1 while you.depth counts from 0, so depth 2 in branch 0 is stored
    // as 3.
    constexpr short dungeon_3 = 0x0003;
    struct row {
        short place;
        short source;
        const char* sentence;
    };
    // A monster source is its type plus one, which leaves 0 free to mean found on the floor. The
    // same source reads differently by place: -1 is a shop purchase on level 3 but original
    // equipment when the place is -1 too.
    const row rows[] = {
        {dungeon_3, 0, "You found it on level 3 of the Dungeon"},
        {dungeon_3, -2, "You acquired it on level 3 of the Dungeon"},
        {dungeon_3, -1, "You bought it in a shop on level 3 of the Dungeon"},
        {dungeon_3, static_cast<short>(MONS_ORC + 1), "You took it off an orc on level 3 of the Dungeon"},
        {dungeon_3, 402, "You took it off a demon on level 3 of the Dungeon"},
        {dungeon_3, 145, "You subdued it on level 3 of the Dungeon"},
        {dungeon_3, -102, "You drew the Genie on level 3 of the Dungeon"},
        {dungeon_3, -202, "Your wizardly powers created it on level 3 of the Dungeon"},
        {dungeon_3, -50, "You stumbled upon it on level 3 of the Dungeon"},
        {-1, -1, "Original Equipment"},
        {-1, 0, ""},
        {0, 0, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.sentence);
        item_record item = sword();
        item.origin_place = r.place;
        item.origin_source = r.source;
        EXPECT_EQ(describe_item_origin(item), r.sentence);
    }
}

TEST_F(item_origins, only_single_unstackable_items_tell_their_origin) {
    item_record arrows;
    arrows.item_class = ICLASS_MISSILE;
    arrows.kind = MI_ARROW;
    arrows.quantity = 5;
    arrows.origin_place = 3;
    EXPECT_EQ(describe_item_origin(arrows), "");
    // A single arrow still says nothing, so the item's class matters as well as the quantity.
    arrows.quantity = 1;
    EXPECT_EQ(describe_item_origin(arrows), "");

    item_record rune;
    rune.item_class = ICLASS_MISC;
    rune.kind = MISC_RUNE_OF_ZOT;
    rune.quantity = 1;
    rune.origin_place = 3;
    EXPECT_EQ(describe_item_origin(rune), "You found it on level 3 of the Dungeon");
}

TEST_F(item_origins, setters_write_once_except_purchases_and_special_sources) {
    item_record item = sword();
    origin_set_monster(item, MONS_ORC);
    EXPECT_EQ(item.origin_source, MONS_ORC + 1);
    EXPECT_EQ(item.origin_place, 3);
    // None of these three calls may replace the orc, because a source is already set.
    origin_set_monster(item, 20);
    origin_set_unknown(item);
    origin_set_startequip(item);
    EXPECT_EQ(item.origin_source, MONS_ORC + 1);

    origin_set_bought(item);
    EXPECT_EQ(item.origin_source, -1);
    // Special origin 0 is stored as -2, the source that reads as acquired, and it replaces even a
    // purchase.
    set_item_special_origin(item, 0);
    EXPECT_EQ(item.origin_source, -2);
    EXPECT_EQ(describe_item_origin(item), "You acquired it on level 3 of the Dungeon");

    item_record start = sword();
    origin_set_startequip(start);
    EXPECT_TRUE(item_is_original_equipment(start));
    item_record unknown = sword();
    origin_set_unknown(unknown);
    // An unknown origin counts as recorded although it has no sentence.
    EXPECT_TRUE(item_origin_recorded(unknown));
    EXPECT_EQ(describe_item_origin(unknown), "");
}

TEST_F(item_origins, stamping_a_cell_keeps_sources_and_recorded_places) {
    item_record& found = make_item(1, ICLASS_WEAPON, WPN_MACE);
    item_record& taken = make_item(2, ICLASS_WEAPON, WPN_MACE);
    taken.origin_source = MONS_ORC + 1;
    item_record& old = make_item(3, ICLASS_WEAPON, WPN_MACE);
    // Differs from the current place 3, so an overwrite by the stamping would show.
    old.origin_place = 0x0201;
    stack(40, 40, {1, 2, 3});
    origin_set_at(40, 40);
    EXPECT_EQ(found.origin_place, 3);
    EXPECT_EQ(taken.origin_place, 3);
    EXPECT_EQ(taken.origin_source, MONS_ORC + 1);
    EXPECT_EQ(old.origin_place, 0x0201);
}

TEST_F(item_origins, a_noteworthy_acquisition_is_noted_once) {
    set_notes_active(true);
    note_list.clear();
    item_record item = sword();
    item.flags = IFLAG_FULLY_KNOWN | IFLAG_RANDART;
    item.special = 12345;
    origin_set_and_note(item);
    ASSERT_EQ(note_list.size(), 1u);
    EXPECT_EQ(note_list[0].kind, nk_item_acquired);
    EXPECT_EQ(note_list[0].description, "You found it on level 3 of the Dungeon");
    EXPECT_TRUE(item.flags & IFLAG_NOTED_GOT);
    EXPECT_TRUE(item.flags & IFLAG_NOTED_IDENT);
    // The noted flags are already set, so neither a direct call nor a second stamping adds an
    // entry.
    note_item_acquisition(item);
    origin_set_and_note(item);
    EXPECT_EQ(note_list.size(), 1u);
}

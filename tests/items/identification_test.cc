/*
 * Checks what the player knows about items, which is kept in two places: a table with one state
 * for each kind of wand, scroll, jewellery and potion, and identification flags on each item. The
 * tests set states through set_kind_id_state or flags through set_ident_bits, then read them back
 * through the questions asked of an item, the notes, the menu words and the menu of recognised
 * kinds. Changes in either place also raise autoinscribe_pending. Table, options, notes and that
 * flag are all global, so the fixture resets them around each test.
 */
#include "items/identification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_origin.h"
#include "options/option_values.h"
#include "world/player.h"
#include "records/notes.h"
#include "ui/message_state.h"

namespace {

// A fresh table, options and diary for every test.
class identification : public testing::Test {
protected:
    void SetUp() override {
        clear_item_id_table();
        reset_options(current_options);
        note_list.clear();
        set_notes_active(false);
        autoinscribe_pending = false;
    }
    // Repeats the resets of SetUp, so that nothing leaks into tests of other fixtures.
    void TearDown() override {
        clear_item_id_table();
        reset_options(current_options);
        note_list.clear();
        set_notes_active(false);
        autoinscribe_pending = false;
        // Some tests make fixed artefacts, so the records of which artefacts and uniques exist are
        // cleared as well.
        clear_unrandart_created();
        you.unique_item_status.init(UNIQ_NOT_EXISTS);
    }
};

}  // namespace

// Four classes own the rows 0 to 3; any other class given here, even a negative one, gets
// ID_ROW_UNTRACKED.
TEST_F(identification, rows_by_class_and_out_of_table_kinds) {
    EXPECT_EQ(id_row_of_class(ICLASS_WAND), 0);
    EXPECT_EQ(id_row_of_class(ICLASS_SCROLL), 1);
    EXPECT_EQ(id_row_of_class(ICLASS_JEWELLERY), 2);
    EXPECT_EQ(id_row_of_class(ICLASS_POTION), 3);
    EXPECT_EQ(id_row_of_class(ICLASS_WEAPON), ID_ROW_UNTRACKED);
    EXPECT_EQ(id_row_of_class(ICLASS_NONE), ID_ROW_UNTRACKED);
    EXPECT_EQ(id_row_of_class(-3), ID_ROW_UNTRACKED);

    struct untracked_case {
        int cls;
        int kind;
    };
    // Classes and kinds from saves, level designs or a failed lookup (255) index nothing.
    const untracked_case cases[] = {
        {ICLASS_WEAPON, WPN_DAGGER}, {ICLASS_POTION, 60}, {ICLASS_POTION, 50},
        {ICLASS_SCROLL, 255},        {ICLASS_WAND, -1},   {200, 3},
        {-1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cls << "/" << c.kind);
        // Forced, so the rule that states only rise cannot be what stops the write; the class or
        // kind alone must do it.
        set_kind_id_state(c.cls, c.kind, ID_KNOWN, true);
        EXPECT_EQ(get_kind_id_state(c.cls, c.kind), ID_UNKNOWN);
        EXPECT_FALSE(autoinscribe_pending);
    }
    // Nothing spilled into a neighbouring cell.
    for (int row = 0; row < NUM_ID_ROWS; ++row)
        for (int kind = 0; kind < NUM_ID_KINDS; ++kind)
            EXPECT_EQ(get_item_id_table()[row][kind], ID_UNKNOWN) << row << "/" << kind;

    // Kind 49 is stored while 50 was refused above, which pins the end of a row.
    set_kind_id_state(ICLASS_POTION, 49, ID_KNOWN);
    EXPECT_EQ(get_kind_id_state(ICLASS_POTION, 49), ID_KNOWN);
    // Comparing addresses shows that the accessor hands out the global table itself and not a
    // copy.
    EXPECT_EQ(&get_item_id_table(), &item_id_table);
}

TEST_F(identification, states_only_rise_unless_forced) {
    // One row is a stored state, the state then given, whether it is forced, and what must be left
    // in the table.
    struct rise_case {
        item_id_state stored;
        item_id_state given;
        bool force;
        item_id_state result;
    };
    // The unforced rows show the ranking: unknown, tried by a monster, tried, known. A tried kind
    // given ID_MONSTER_TRIED stays tried, but with force it drops to it.
    const rise_case cases[] = {
        {ID_UNKNOWN, ID_MONSTER_TRIED, false, ID_MONSTER_TRIED},
        {ID_TRIED, ID_MONSTER_TRIED, false, ID_TRIED},
        {ID_KNOWN, ID_TRIED, false, ID_KNOWN},
        {ID_KNOWN, ID_UNKNOWN, false, ID_KNOWN},
        {ID_TRIED, ID_KNOWN, false, ID_KNOWN},
        {ID_TRIED, ID_MONSTER_TRIED, true, ID_MONSTER_TRIED},
        {ID_KNOWN, ID_TRIED, true, ID_TRIED},
        {ID_KNOWN, ID_UNKNOWN, true, ID_UNKNOWN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " <- " << c.given << (c.force ? " forced" : ""));
        // Forced, so each row begins at its stored state whatever the last row left behind.
        set_kind_id_state(ICLASS_WAND, WAND_DIGGING, c.stored, true);
        // The preparing call may have raised the flag, which would hide whether the call under
        // test does.
        autoinscribe_pending = false;
        set_kind_id_state(ICLASS_WAND, WAND_DIGGING, c.given, c.force);
        EXPECT_EQ(get_kind_id_state(ICLASS_WAND, WAND_DIGGING), c.result);
        // Only a real change asks for the inscription pass.
        EXPECT_EQ(autoinscribe_pending, c.result != c.stored);
    }
    // Even force must not put a value that names no state into the table.
    set_kind_id_state(ICLASS_WAND, WAND_DIGGING, static_cast<item_id_state>(7), true);
    EXPECT_NE(get_kind_id_state(ICLASS_WAND, WAND_DIGGING), 7);
}

TEST_F(identification, kind_knowledge_of_items) {
    // The potion itself is never changed below: every answer about it comes from the table entry
    // of its kind.
    item_record potion = make_item(ICLASS_POTION, POT_SPEED);
    EXPECT_FALSE(item_kind_known(potion));
    EXPECT_FALSE(item_kind_tried(potion));
    set_kind_id_state(ICLASS_POTION, POT_SPEED, ID_MONSTER_TRIED);
    // A kind tried only by a monster already counts as tried.
    EXPECT_TRUE(item_kind_tried(potion));
    set_kind_id_state(ICLASS_POTION, POT_SPEED, ID_KNOWN);
    EXPECT_TRUE(item_kind_known(potion));
    // Known and tried exclude each other: once the kind is known, the tried answer turns false.
    EXPECT_FALSE(item_kind_tried(potion));

    // A random artefact ring of a known kind is not known until its own bit is set.
    set_kind_id_state(ICLASS_JEWELLERY, RING_FIRE, ID_KNOWN);
    item_record ring = make_item(ICLASS_JEWELLERY, RING_FIRE);
    ASSERT_TRUE(make_item_random_artefact(ring));
    EXPECT_FALSE(item_kind_known(ring));
    EXPECT_FALSE(item_kind_tried(ring));
    ring.flags |= IFLAG_KIND_KNOWN;
    EXPECT_TRUE(item_kind_known(ring));

    // Weapons have no row in the table, so the sword's own flag is the only source of the answer.
    item_record sword = make_item(ICLASS_WEAPON, WPN_LONG_SWORD);
    EXPECT_FALSE(item_kind_known(sword));
    EXPECT_FALSE(item_kind_tried(sword));
    sword.flags |= IFLAG_KIND_KNOWN;
    EXPECT_TRUE(item_kind_known(sword));

    // Kind 200 lies past the end of a row, and asking about it must give a plain no.
    item_record odd = make_item(ICLASS_SCROLL, 200);
    EXPECT_FALSE(item_kind_known(odd));
    EXPECT_FALSE(item_kind_tried(odd));
}

TEST_F(identification, identification_masks) {
    // The mask holds the flags an item needs before it counts as fully identified. A dart needs
    // 0x4 and a poisoned one 0x6; a ring needs 0x3, with plusses 0x7, and as an artefact all of
    // 0xf.
    struct mask_case {
        const char* name;
        item_record item;
        unsigned mask;
    };
    item_record dart = make_item(ICLASS_MISSILE, MI_DART);
    // Copied before the brand is set, so the plain dart stays plain for its own row.
    item_record poisoned = dart;
    poisoned.special = SPMSL_POISONED;
    item_record known_potion = make_item(ICLASS_POTION, POT_MAGIC);
    // With the kind flag set a potion has nothing left to learn, so its mask falls to 0.
    known_potion.flags = IFLAG_KIND_KNOWN;
    item_record fixed;
    make_fixed_artefact_weapon(fixed, false, SPWPN_SWORD_OF_POWER);
    item_record art_ring = make_item(ICLASS_JEWELLERY, RING_STRENGTH);
    make_item_random_artefact(art_ring);
    const mask_case cases[] = {
        {"+0 dagger", make_item(ICLASS_WEAPON, WPN_DAGGER), 0xf},
        {"dart", dart, 0x4},
        {"poisoned dart", poisoned, 0x6},
        {"wand", make_item(ICLASS_WAND, WAND_FLAME), 0x6},
        {"food", make_item(ICLASS_FOOD, FOOD_PEAR), 0},
        {"rune", make_item(ICLASS_MISC, MISC_RUNE_OF_ZOT), 0},
        {"crystal ball", make_item(ICLASS_MISC, MISC_CRYSTAL_BALL_OF_SEEING), 0x2},
        {"ring with plusses", make_item(ICLASS_JEWELLERY, RING_PROTECTION), 0x7},
        {"ring without", make_item(ICLASS_JEWELLERY, RING_HUNGER), 0x3},
        {"amulet", make_item(ICLASS_JEWELLERY, AMU_RAGE), 0x3},
        {"scroll", make_item(ICLASS_SCROLL, SCR_NOISE), 0x2},
        {"known potion", known_potion, 0},
        {"fixed artefact", fixed, 0xf},
        {"artefact ring", art_ring, 0xf},
        {"gold", make_item(ICLASS_GOLD, 0), 0xf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(item_ident_mask(c.item), c.mask);
    }

    item_record dagger = make_item(ICLASS_WEAPON, WPN_DAGGER);
    // A dagger's mask is 0xf, so three of the four flags are not enough.
    dagger.flags = IFLAG_CURSE_KNOWN | IFLAG_KIND_KNOWN | IFLAG_PLUSES_KNOWN;
    EXPECT_FALSE(item_fully_identified(dagger));
    dagger.flags |= IFLAG_PROPS_KNOWN;
    EXPECT_TRUE(item_fully_identified(dagger));
    // The dart's mask is 0x4 alone, so the pluses flag completes it without the other three.
    dart.flags = IFLAG_PLUSES_KNOWN;
    EXPECT_TRUE(item_fully_identified(dart));
    // An empty mask is met by an item with no flags at all.
    EXPECT_TRUE(item_fully_identified(make_item(ICLASS_FOOD, FOOD_APPLE)));
}

TEST_F(identification, the_identification_note_is_written_once) {
    set_notes_active(true);
    item_record sword;
    ASSERT_TRUE(make_fixed_artefact_weapon(sword, false, SPWPN_SINGING_SWORD));
    // With both origin fields at -1 the note describes the sword as "Original Equipment".
    sword.origin_place = -1;
    sword.origin_source = -1;

    // Two flags are too few for a note, but any newly set flag asks for the inscription pass.
    set_ident_bits(sword, IFLAG_CURSE_KNOWN | IFLAG_KIND_KNOWN);
    EXPECT_TRUE(note_list.empty()) << "not fully identified yet";
    EXPECT_TRUE(autoinscribe_pending);

    set_ident_bits(sword, IFLAG_FULLY_KNOWN);
    ASSERT_EQ(note_list.size(), 1u);
    EXPECT_EQ(note_list[0].kind, nk_item_identified);
    EXPECT_EQ(note_list[0].name, "the +7,+6 Singing Sword");
    EXPECT_EQ(note_list[0].description, "Original Equipment");
    // The marks stay on the item itself, the one for having been got along with the one for having
    // been identified.
    EXPECT_TRUE(sword.flags & IFLAG_NOTED_IDENT);
    EXPECT_TRUE(sword.flags & IFLAG_NOTED_GOT);

    // Giving the same flags again changes nothing, so neither a second note nor another
    // inscription pass may follow.
    autoinscribe_pending = false;
    set_ident_bits(sword, IFLAG_FULLY_KNOWN);
    EXPECT_EQ(note_list.size(), 1u);
    EXPECT_FALSE(autoinscribe_pending) << "no bit changed";

    // Without notes nothing is written and nothing is marked.
    set_notes_active(false);
    // A second artefact is needed, because the sword already carries its marks.
    item_record other;
    ASSERT_TRUE(make_fixed_artefact_weapon(other, false, SPWPN_KNIFE_OF_ACCURACY));
    set_ident_bits(other, IFLAG_FULLY_KNOWN);
    EXPECT_EQ(note_list.size(), 1u);
    EXPECT_FALSE(other.flags & IFLAG_NOTED_IDENT);
}

TEST_F(identification, ordinary_items_are_noteworthy_through_the_note_items_patterns) {
    set_notes_active(true);
    item_record potion = make_item(ICLASS_POTION, POT_EXPERIENCE);
    // Knowing the kind alone does not make a potion noteworthy; a pattern that fits its name has
    // to be there.
    set_kind_id_state(ICLASS_POTION, POT_EXPERIENCE, ID_KNOWN);
    EXPECT_FALSE(item_is_noteworthy(potion));
    current_options.note_items.emplace_back("*experience*");
    EXPECT_TRUE(item_is_noteworthy(potion));
    // The kind flag is all this potion lacks, so setting it completes the identification and
    // writes the note.
    set_ident_bits(potion, IFLAG_KIND_KNOWN);
    ASSERT_EQ(note_list.size(), 1u);
    EXPECT_EQ(note_list[0].name, "a potion of experience");

    // An artefact that is not yet fully known is judged by the patterns too.
    item_record ring = make_item(ICLASS_JEWELLERY, RING_FIRE);
    ASSERT_TRUE(make_item_random_artefact(ring));
    // The only pattern, "*experience*", does not fit the ring; once fully known, the ring is
    // noteworthy without any pattern.
    EXPECT_FALSE(item_is_noteworthy(ring));
    ring.flags |= IFLAG_FULLY_KNOWN;
    EXPECT_TRUE(item_is_noteworthy(ring));
}

TEST_F(identification, menu_colour_prefix_words) {
    set_kind_id_state(ICLASS_WAND, WAND_FIRE, ID_KNOWN);
    set_kind_id_state(ICLASS_JEWELLERY, RING_PROTECTION, ID_KNOWN);
    set_kind_id_state(ICLASS_JEWELLERY, AMU_RAGE, ID_KNOWN);
    set_kind_id_state(ICLASS_POTION, POT_MIGHT, ID_KNOWN);
    // The club has only its kind flag, far from fully identified, and still gets the word
    // "identified".
    item_record flagged = make_item(ICLASS_WEAPON, WPN_CLUB);
    flagged.flags = IFLAG_KIND_KNOWN;
    // The plus of 2 must make no difference: an amulet of known kind is "identified", where a ring
    // of protection with a plus is only "known".
    item_record amulet = make_item(ICLASS_JEWELLERY, AMU_RAGE, {.plus = 2});

    struct prefix_case {
        const char* name;
        item_record item;
        const char* id_words;
        const char* class_word;
    };
    // "known" stands for a known kind with something still to learn, as for a wand or a ring at
    // +3. At +0 the same ring is "identified".
    const prefix_case cases[] = {
        {"kind flag", flagged, "identified ", "weapon"},
        {"food", make_item(ICLASS_FOOD, FOOD_PEAR), "identified ", "food"},
        {"corpse", make_item(ICLASS_CORPSE, 0), "identified ", "carrion"},
        {"unknown weapon", make_item(ICLASS_WEAPON, WPN_CLUB), "unidentified ", "weapon"},
        {"unknown potion", make_item(ICLASS_POTION, POT_SPEED), "unidentified ", "potion"},
        {"known wand", make_item(ICLASS_WAND, WAND_FIRE), "known ", "wand"},
        {"known ring with a plus", make_item(ICLASS_JEWELLERY, RING_PROTECTION, {.plus = 3}), "known ", "jewellery"},
        {"known ring at +0", make_item(ICLASS_JEWELLERY, RING_PROTECTION), "identified ", "jewellery"},
        {"amulet with a plus", amulet, "identified ", "jewellery"},
        {"known potion", make_item(ICLASS_POTION, POT_MIGHT), "identified ", "potion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both options are switched off again, since the row before ends with the class word on.
        current_options.menu_colour_prefix_id = false;
        current_options.menu_colour_prefix_class = false;
        EXPECT_EQ(item_menu_colour_prefix(c.item), "");
        current_options.menu_colour_prefix_id = true;
        EXPECT_EQ(item_menu_colour_prefix(c.item), c.id_words);
        current_options.menu_colour_prefix_class = true;
        // Each part brings its own trailing space, so a known wand gives "known wand " with both
        // options and "wand " with the class alone.
        EXPECT_EQ(item_menu_colour_prefix(c.item), std::string(c.id_words) + c.class_word + " ");
        current_options.menu_colour_prefix_id = false;
        EXPECT_EQ(item_menu_colour_prefix(c.item), std::string(c.class_word) + " ");
    }
}

namespace {

// The recognised-kinds menu on a headless console.
class known_items : public identification, protected headless_console {
protected:
    std::vector<std::string> screen() const {
        std::vector<std::string> rows;
        for (int y = 0; y < host.rows(); ++y) {
            std::string text = host.row_text(y);
            // On a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the whole
            // row is erased.
            text.erase(text.find_last_not_of(' ') + 1);
            rows.push_back(text);
        }
        return rows;
    }
};

}  // namespace

TEST_F(known_items, nothing_known_prints_the_message) {
    // No key is scripted, so the call must come back without opening a menu that waits for one.
    show_known_items();
    ASSERT_EQ(messages.history.total(), 1);
    EXPECT_EQ(messages.history.at(0).text, "You don't recognise anything yet!");
    EXPECT_EQ(messages.history.at(0).channel, MSGCH_PLAIN);
}

TEST_F(known_items, the_menu_groups_and_names_the_known_kinds) {
    set_kind_id_state(ICLASS_POTION, POT_SPEED, ID_KNOWN);
    set_kind_id_state(ICLASS_POTION, POT_HEALING, ID_KNOWN);
    // Kind 21: its name sorts before the lower kinds.
    set_kind_id_state(ICLASS_POTION, POT_BERSERK_RAGE, ID_KNOWN);
    // Only tried, not known, so it must not show up among the potions.
    set_kind_id_state(ICLASS_POTION, POT_CONFUSION, ID_TRIED);
    set_kind_id_state(ICLASS_WAND, WAND_DIGGING, ID_KNOWN);
    set_kind_id_state(ICLASS_SCROLL, SCR_IDENTIFY, ID_KNOWN);
    set_kind_id_state(ICLASS_JEWELLERY, AMU_RAGE, ID_KNOWN);

    // With no key scripted the menu's read stops the run while the menu is on the screen.
    EXPECT_THROW(show_known_items(), headless_input_exhausted);
    // The exception left the menu undrawn-over, so the console still shows it.
    const std::vector<std::string> rows = screen();
    // The groups follow the table's rows, from wands to potions, and inside a group the names are
    // in alphabetical order.
    const std::vector<std::string> expected = {
        "You recognise:", "Magical Devices", " wand of digging", "Scrolls", " scroll of identify",
        "Jewellery",      " amulet of rage", "Potions",          " potion of berserk rage",
        " potion of healing", " potion of speed",
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rows[i], expected[i]) << "row " << i + 1;
    // The row after the last name is blank, so there is no further entry, such as the potion that
    // was only tried.
    EXPECT_EQ(rows[expected.size()], "");

    // Escape leaves the menu and the screen is redrawn.
    host.push_char(27);
    show_known_items();
    // No pending input means that the menu itself took the key.
    EXPECT_EQ(host.pending_input(), 0u);
}

/*
 * Runs the screens that ask for a starting weapon, book or god, with typed keys queued before the
 * call and the drawn text searched afterwards. An answer in current_options can settle a question
 * without any key, and a prev_ answer is offered on Enter. The outcome lands in you or in the book
 * passed in, and the choice is recorded in creation_choices for a later game. A random choice is
 * recorded as random, not as the thing that was drawn. Leaving a screen gives false, or 0 from
 * death_knight_screen.
 */
#include "game/new_game_kit_screens.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "game/new_game_choices.h"
#include "items/item_kinds.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "names/god_names.h"
#include "new_game_screens.h"

namespace {

// Starts from a human fighter with a short sword in slot 0, the item whose kind weapon_screen
// replaces. Strength and dexterity are equal, so no weapon is marked as a poor match unless a test
// changes them.
class kit_screens : public new_game_screens {
protected:
    void SetUp() override {
        new_game_screens::SetUp();
        you.species = SPECIES_HUMAN;
        you.char_class = CLASS_FIGHTER;
        you.strength = 10;
        you.dex = 10;
        you.inventory[0].item_class = ICLASS_WEAPON;
        you.inventory[0].kind = WPN_SHORT_SWORD;
        you.inventory[0].quantity = 1;
    }
    int weapon() const { return you.inventory[0].kind; }
};

TEST_F(kit_screens, the_weapon_list_has_a_trident_only_for_gladiators_and_merfolk) {
    // The fighter's list ends at d, so e is passed over and b takes the mace.
    type("eb");
    ASSERT_TRUE(weapon_screen());
    EXPECT_EQ(weapon(), WPN_MACE);
    EXPECT_EQ(creation_choices.weapon, WPN_MACE);
    EXPECT_TRUE(shows("d - spear"));
    EXPECT_FALSE(shows("trident"));
    EXPECT_TRUE(shows("A fine choice."));

    you.char_class = CLASS_GLADIATOR;
    // Now the list is one longer: f is passed over and e is the trident. No input left over shows
    // that both keys were read.
    type("fe");
    ASSERT_TRUE(weapon_screen());
    EXPECT_EQ(weapon(), WPN_TRIDENT);
    EXPECT_EQ(console.host.pending_input(), 0u);
}

TEST_F(kit_screens, weapon_options_and_remembered_weapons) {
    // No key is queued, so the option alone must answer.
    current_options.weapon = WPN_HAND_AXE;
    ASSERT_TRUE(weapon_screen());
    EXPECT_EQ(weapon(), WPN_HAND_AXE);

    // A trident off the list shows the screen; so does a remembered trident, without a hint.
    current_options.weapon = WPN_TRIDENT;
    current_options.prev_weapon = WPN_TRIDENT;
    type("a");
    ASSERT_TRUE(weapon_screen());
    EXPECT_EQ(weapon(), WPN_SHORT_SWORD);
    EXPECT_TRUE(shows("You have a choice of weapons:"));
    EXPECT_FALSE(shows("Enter -"));
    // The screen itself replaced the remembered trident with 1000, as that weapon is not on this
    // character's list.
    EXPECT_EQ(current_options.prev_weapon, 1000);

    current_options.weapon = 1000;
    current_options.prev_weapon = 1001;
    // Enter takes the remembered 1001, shown as Random. The record keeps 1001 whatever weapon came
    // out, so the next game can be random again.
    enter();
    ASSERT_TRUE(weapon_screen());
    EXPECT_TRUE(shows("; Enter - Random"));
    EXPECT_EQ(creation_choices.weapon, 1001);
    EXPECT_EQ(current_options.weapon, 1001);

    backspace();
    // The previous call left 1001 in the option. It is put back so that the backspace, and not the
    // option, decides the result.
    current_options.weapon = 1000;
    EXPECT_FALSE(weapon_screen());
}

TEST_F(kit_screens, a_strong_clumsy_character_is_warned_off_light_blades) {
    // Strength 20 against dexterity 4 gets the short sword marked; it can still be chosen, but
    // without the praise.
    you.strength = 20;
    you.dex = 4;
    type("a");
    ASSERT_TRUE(weapon_screen());
    EXPECT_TRUE(shows("a - short sword (not ideal)"));
    EXPECT_TRUE(shows("b - mace\n") || shows("b - mace "));
    EXPECT_FALSE(shows("A fine choice."));
}

TEST_F(kit_screens, books_by_option_key_and_remembered_random) {
    item_record book;
    // Book options count from 1, so 2 means the second of the three offered: BOOK_MINOR_MAGIC_I
    // plus one.
    current_options.book = 2;
    ASSERT_TRUE(book_screen(book, BOOK_MINOR_MAGIC_I, 3));
    EXPECT_EQ(book.item_class, ICLASS_BOOK);
    EXPECT_EQ(book.kind, BOOK_MINOR_MAGIC_II);
    EXPECT_EQ(creation_choices.book, 2);

    // A random book from the options shows the screen, gives the book chosen and
    // remembers the choice as random.
    current_options.book = 4;
    // Two books are offered as a and b, so d is passed over and b takes the second.
    type("db");
    ASSERT_TRUE(book_screen(book, BOOK_CONJURATIONS_I, 2));
    EXPECT_EQ(book.kind, BOOK_CONJURATIONS_II);
    EXPECT_EQ(creation_choices.book, 4);
    EXPECT_TRUE(shows("You have a choice of books:"));

    current_options.book = 0;
    current_options.prev_book = 4;
    seed_rng(8);
    enter();
    ASSERT_TRUE(book_screen(book, BOOK_MINOR_MAGIC_I, 3));
    EXPECT_TRUE(shows("; Enter - Random"));
    // The draw may give any of the three, so the kind is held to an upper bound while the record
    // must stay at 4.
    EXPECT_LE(book.kind, BOOK_MINOR_MAGIC_III);
    EXPECT_EQ(creation_choices.book, 4);

    current_options.prev_book = 3;  // beyond two books: forgotten
    type(" ");
    EXPECT_FALSE(book_screen(book, BOOK_CONJURATIONS_I, 2));
    EXPECT_EQ(current_options.prev_book, 0);
}

TEST_F(kit_screens, only_hill_orcs_may_serve_beogh) {
    you.char_class = CLASS_PRIEST;
    // A human may not serve Beogh, so the option is dropped and the screen asks. The key c is
    // passed over, since two gods are listed, and b takes the second.
    current_options.priest = GOD_BEOGH;
    type("c" "b");
    ASSERT_TRUE(priest_god_screen());
    EXPECT_EQ(you.religion, GOD_YREDELEMNUL);
    EXPECT_FALSE(shows("Beogh"));

    you.species = SPECIES_HILL_ORC;
    current_options.priest = 100;
    seed_rng(21);
    int counts[MAX_NUM_GODS] = {};
    // With 100 the god is drawn anew on each call without a key. Beogh should get half and the
    // other two a quarter each, so 1000, 500 and 500 of 2000. The tolerances are about five
    // standard deviations (some 22 and 19), wide enough for chance but not for an even split in
    // thirds.
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(priest_god_screen());
        ++counts[you.religion];
    }
    EXPECT_NEAR(counts[GOD_BEOGH], 1000, 120);
    EXPECT_NEAR(counts[GOD_ZIN], 500, 100);
    EXPECT_NEAR(counts[GOD_YREDELEMNUL], 500, 100);
    EXPECT_EQ(creation_choices.priest, 100);

    you.species = SPECIES_DEMONSPAWN;
    // A demonspawn cannot take Zin. One god remains, so the option is passed over and no key is
    // needed.
    current_options.priest = GOD_ZIN;
    ASSERT_TRUE(priest_god_screen());
    EXPECT_EQ(you.religion, GOD_YREDELEMNUL);
}

TEST_F(kit_screens, death_knights_and_chaos_knights_choose_their_power) {
    // The demigod gets 1 without a key being queued, while the human below is asked. This screen
    // returns its answer as a number and 0 for going back; chaos_god_screen sets the religion and
    // returns whether one was chosen.
    you.species = SPECIES_DEMIGOD;
    EXPECT_EQ(death_knight_screen(), 1);

    you.species = SPECIES_HUMAN;
    current_options.prev_dk = 2;
    enter();
    EXPECT_EQ(death_knight_screen(), 2);
    EXPECT_TRUE(shows("Enter - Yredelemnul"));
    type("a");
    EXPECT_EQ(death_knight_screen(), 1);
    EXPECT_TRUE(shows("Very well."));
    backspace();
    EXPECT_EQ(death_knight_screen(), 0);

    type("qb");
    ASSERT_TRUE(chaos_god_screen());
    EXPECT_EQ(you.religion, GOD_MAKHLEB);
    EXPECT_EQ(creation_choices.chaos_knight, GOD_MAKHLEB);
    current_options.chaos_knight = GOD_XOM;
    ASSERT_TRUE(chaos_god_screen());
    EXPECT_EQ(you.religion, GOD_XOM);
}

TEST_F(kit_screens, x_says_goodbye) {
    type("X");
    // The screen ends the process, so gtest runs the statement in a child and matches the pattern
    // against its standard error. The anchors demand that nothing but this line was written there.
    EXPECT_EXIT(weapon_screen(), testing::ExitedWithCode(0), "^Goodbye!\n$");
}

}  // namespace

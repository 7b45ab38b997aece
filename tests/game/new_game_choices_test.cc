/*
 * Checks the rules behind the race and class questions: which letter stands for which choice,
 * which pairs are allowed, how a random character is drawn, and how the last game's answers are
 * described and reused. Letters are turned into species and classes, and the pairs then go through
 * is_species_selectable and species_class_allowed, which the random pick must respect too.
 * Remembered answers live in the prev_ fields of current_options and are copied over the current
 * ones on request. Draws are made from a fixed seed, so they come out the same on each run.
 */
#include "game/new_game_choices.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "../support/global_reset.h"

namespace {

class new_game_choices : public clean_globals {};

TEST_F(new_game_choices, letters_name_each_offered_species_once) {
    // A letter may name a species that cannot be played: y gives the vampire, which the next test
    // finds refused with every class.
    const struct { char letter; int species; } cases[] = {
        {'a', SPECIES_HUMAN},   {'o', SPECIES_OGRE_MAGE}, {'q', SPECIES_CENTAUR},
        {'x', SPECIES_MERFOLK}, {'y', SPECIES_VAMPIRE},   {'z', SPECIES_37},
        {'A', SPECIES_38},      {'B', SPECIES_UNKNOWN},   {'*', SPECIES_UNKNOWN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(letter_to_species(c.letter), c.species);
        // The way back from species to letter is checked for species up to Merfolk; for later ones
        // the table speaks of one direction.
        if (c.species <= SPECIES_MERFOLK) {
            EXPECT_EQ(species_to_letter(c.species), c.letter);
        }
    }
    // All draconians share p, so the letter alone cannot tell the colour. The way back draws one,
    // which is why it is tested fifty times against a range from red to pale and not against one
    // value.
    for (int s = SPECIES_RED_DRACONIAN; s <= SPECIES_DRACONIAN_27; ++s)
        EXPECT_EQ(species_to_letter(s), 'p');
    seed_rng(5);
    for (int i = 0; i < 50; ++i) {
        const int drac = letter_to_species('p');
        EXPECT_GE(drac, SPECIES_RED_DRACONIAN);
        EXPECT_LE(drac, SPECIES_PALE_DRACONIAN);
    }
    EXPECT_EQ(letter_to_class('a'), CLASS_FIGHTER);
    // The class letters have a gap: x names no class although y and C do.
    EXPECT_EQ(letter_to_class('x'), CLASS_UNKNOWN);
    EXPECT_EQ(letter_to_class('y'), CLASS_REAVER);
    EXPECT_EQ(letter_to_class('C'), CLASS_WANDERER);
    EXPECT_EQ(letter_to_class('D'), CLASS_UNKNOWN);
}

TEST_F(new_game_choices, species_without_usable_data_are_never_selectable) {
    // The braces turn each enumerator into a plain int, so the list has one element type to loop
    // over.
    for (int s : {int{SPECIES_NONE}, int{SPECIES_VAMPIRE}, int{SPECIES_37}, int{SPECIES_38}, int{NUM_SPECIES}, int{SPECIES_UNKNOWN}}) {
        SCOPED_TRACE(s);
        EXPECT_FALSE(is_species_selectable(s, false));
        for (int cls = 0; cls < NUM_CLASSES; ++cls)
            EXPECT_FALSE(species_class_allowed(s, cls));
    }
    // The second argument matters for the pale draconian, which is accepted with false and refused
    // with true. DRACONIAN_25 is refused even with false.
    EXPECT_TRUE(is_species_selectable(SPECIES_PALE_DRACONIAN, false));
    EXPECT_FALSE(is_species_selectable(SPECIES_PALE_DRACONIAN, true));
    EXPECT_FALSE(is_species_selectable(SPECIES_DRACONIAN_25, false));
}

TEST_F(new_game_choices, the_compatibility_table_refuses_by_class) {
    int paladins = 0;
    // Each species that passes both checks adds 1, so the sum counts the species that can be
    // paladins.
    for (int s = 1; s < NUM_SPECIES; ++s)
        paladins += is_species_selectable(s, true) && species_class_allowed(s, CLASS_PALADIN);
    EXPECT_EQ(paladins, 5);
    // Rows are chosen to show that the pair decides: a mummy may be a wizard but not a thief, and
    // a ghoul may not be a wizard.
    const struct { int species; int cls; bool allowed; } cases[] = {
        {SPECIES_MUMMY, CLASS_WIZARD, true},        {SPECIES_GHOUL, CLASS_WIZARD, false},
        {SPECIES_MUMMY, CLASS_THIEF, false},        {SPECIES_HIGH_ELF, CLASS_GLADIATOR, false},
        {SPECIES_GREEN_DRACONIAN, CLASS_PRIEST, false}, {SPECIES_GREEN_DRACONIAN, CLASS_WANDERER, true},
        {SPECIES_MERFOLK, CLASS_PALADIN, true},     {SPECIES_TROLL, CLASS_FIGHTER, true},
        {SPECIES_DEMONSPAWN, CLASS_HEALER, false},  {SPECIES_HUMAN, CLASS_QUITTER, false},
        {SPECIES_SPRIGGAN, CLASS_FIGHTER, false},   {SPECIES_KENKU, CLASS_SUMMONER, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << " " << c.cls);
        EXPECT_EQ(species_class_allowed(c.species, c.cls), c.allowed);
    }
    // Every draconian colour shares the red draconian's row.
    for (int cls = 0; cls < NUM_CLASSES; ++cls)
        for (int s = SPECIES_WHITE_DRACONIAN; s <= SPECIES_PALE_DRACONIAN; ++s)
            EXPECT_EQ(species_class_allowed(s, cls), species_class_allowed(SPECIES_RED_DRACONIAN, cls));
}

TEST_F(new_game_choices, random_characters_are_allowed_pairs) {
    // The fixed seed makes the 300 picks repeatable, so the demand that a draconian turns up does
    // not depend on luck.
    seed_rng(11);
    bool draconian_seen = false;
    for (int i = 0; i < 300; ++i) {
        pick_random_character();
        SCOPED_TRACE(testing::Message() << you.species << " " << you.char_class);
        ASSERT_TRUE(species_class_allowed(you.species, you.char_class));
        EXPECT_NE(you.species, SPECIES_VAMPIRE);
        draconian_seen |= you.species >= SPECIES_RED_DRACONIAN && you.species <= SPECIES_PALE_DRACONIAN;
    }
    EXPECT_TRUE(draconian_seen);
}

TEST_F(new_game_choices, the_previous_character_is_described_and_taken_back) {
    option_values& o = current_options;
    EXPECT_FALSE(has_previous_character());
    o.prev_race = 'a';
    o.prev_cls = 'b';
    EXPECT_TRUE(has_previous_character());
    EXPECT_EQ(previous_character_text(), "Human Wizard");
    // A question mark as class leaves the race named. Below, a star as race leaves the class
    // named, and with a star in both places the text names neither.
    o.prev_cls = '?';
    EXPECT_EQ(previous_character_text(), "Random Human");
    o.prev_race = '*';
    o.prev_cls = 'z';
    EXPECT_EQ(previous_character_text(), "Random Stalker");
    o.prev_cls = '*';
    EXPECT_EQ(previous_character_text(), "Random character");
    // The test never sets this flag itself; it is on once both answers are random.
    EXPECT_TRUE(o.prev_randpick);

    // All seven values differ, so a value copied into the wrong option would show.
    o.prev_race = 'h';
    o.prev_cls = 'c';
    o.prev_weapon = 9;
    o.prev_book = 2;
    o.prev_pr = 14;
    o.prev_dk = 1;
    o.prev_ck = 8;
    use_previous_choices();
    EXPECT_EQ(o.race, 'h');
    EXPECT_EQ(o.cls, 'c');
    EXPECT_EQ(o.weapon, 9);
    EXPECT_EQ(o.book, 2);
    EXPECT_EQ(o.priest, 14);
    EXPECT_EQ(o.death_knight, 1);
    EXPECT_EQ(o.chaos_knight, 8);
}

}  // namespace

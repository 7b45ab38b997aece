/*
 * Drives the species and class screens with queued keys and checks what they leave in you,
 * creation_choices and current_options. Some tests call one screen alone, with the other half of
 * the choice already set or unset in you, and others let choose_species_and_class run both. Keys
 * are queued before the call, and the text stays on the headless screen to be read afterwards.
 * Choices that end the program are run as death tests.
 */
#include "game/new_game_species_screens.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "game/new_game_choices.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "new_game_screens.h"

namespace {

class species_screens : public new_game_screens {};

// The space switches from species to class, g takes the Paladin, and d must be swallowed without
// effect so that b still answers the species screen.
TEST_F(species_screens, a_class_chosen_first_narrows_the_species) {
    type(" g");  // class first: the Paladin
    type("d");   // a Deep Elf may not be a Paladin: ignored
    type("b");
    choose_species_and_class();
    EXPECT_EQ(console.host.pending_input(), 0u);
    EXPECT_EQ(you.char_class, CLASS_PALADIN);
    EXPECT_EQ(you.species, SPECIES_HIGH_ELF);
    EXPECT_EQ(creation_choices.species_key, 'b');
    EXPECT_EQ(creation_choices.class_key, 'g');
}

// Letters belong to the species and not to the row: with most entries hidden, Centaur is still q
// and Merfolk still x.
TEST_F(species_screens, the_species_list_shows_only_what_the_class_allows) {
    you.char_class = CLASS_PALADIN;
    type("a");
    ASSERT_TRUE(species_screen());
    for (const char* name : {"a - Human", "b - High Elf", "f - Mountain Dwarf", "q - Centaur", "x - Merfolk"})
        EXPECT_TRUE(shows(name)) << name;
    EXPECT_FALSE(shows("Deep Elf"));
    EXPECT_TRUE(shows("Welcome, Paladin."));
    EXPECT_TRUE(shows("* - Random; Bksp - Back to class selection; X - Quit"));
}

// All draconian colours share the entry p, and the colour is settled on choosing, hence the check
// against a range.
TEST_F(species_screens, the_full_lists_name_each_choice_once) {
    type("p");
    ASSERT_TRUE(species_screen());
    EXPECT_TRUE(shows("You must be new here!"));
    EXPECT_TRUE(shows("p - Draconian"));
    EXPECT_FALSE(shows("Vampire"));
    EXPECT_GE(you.species, SPECIES_RED_DRACONIAN);
    EXPECT_LE(you.species, SPECIES_PALE_DRACONIAN);

    you.species = SPECIES_UNKNOWN;
    type("c");
    // False sends the caller back to the species screen, but the class picked here is kept.
    EXPECT_FALSE(class_screen());  // no species yet: back to the species screen
    EXPECT_TRUE(shows("a - Fighter"));
    EXPECT_TRUE(shows("C - Wanderer"));
    EXPECT_FALSE(shows("x - "));
    EXPECT_EQ(you.char_class, CLASS_PRIEST);
}

TEST_F(species_screens, keys_without_a_meaning_are_ignored) {
    // Enter and Tab with nothing remembered, a control key and a species the options hold
    // only as a letter without data.
    enter();
    tab();
    type("\x01");
    type("y");  // vampires are never offered
    type("a");
    ASSERT_TRUE(species_screen());
    EXPECT_EQ(you.species, SPECIES_HUMAN);

    // An option letter that leads to no species is cleared, and the screen then asks as if none
    // had been given.
    current_options.race = 'z';  // species 37 has no data
    type("h");
    ASSERT_TRUE(species_screen());
    EXPECT_EQ(you.species, SPECIES_HILL_ORC);
    EXPECT_EQ(current_options.race, 0);
}

// Enter fills in only the species, while Tab takes the remembered species and class together, so
// the second half needs no further key.
TEST_F(species_screens, remembered_choices_come_back_under_enter_and_tab) {
    current_options.prev_race = 'a';
    current_options.prev_cls = 'b';
    enter();
    ASSERT_TRUE(species_screen());
    EXPECT_TRUE(shows("Enter - Human; TAB - Human Wizard"));
    EXPECT_EQ(you.species, SPECIES_HUMAN);

    you.species = SPECIES_UNKNOWN;
    tab();
    choose_species_and_class();
    EXPECT_EQ(you.species, SPECIES_HUMAN);
    EXPECT_EQ(you.char_class, CLASS_WIZARD);
}

TEST_F(species_screens, random_choices) {
    seed_rng(3);
    current_options.prev_race = '*';
    current_options.prev_cls = '*';
    tab();
    // Tab settles both halves at once, and the screen returns false although species and class are
    // already set.
    EXPECT_FALSE(species_screen());
    EXPECT_TRUE(current_options.random_pick);
    EXPECT_TRUE(creation_choices.random_character);
    EXPECT_TRUE(species_class_allowed(you.species, you.char_class));

    // The first draw left keys and a random mark behind. After the reset only the class is open,
    // so the draw must respect the fixed Troll; the last part does the reverse with a fixed
    // Paladin.
    reset_creation_choices();
    you.species = SPECIES_TROLL;
    you.char_class = CLASS_UNKNOWN;
    type("*");
    EXPECT_TRUE(class_screen());
    EXPECT_TRUE(species_class_allowed(SPECIES_TROLL, you.char_class));
    // The star itself is recorded, not the letter of the class that was drawn.
    EXPECT_EQ(creation_choices.class_key, '*');

    you.species = SPECIES_UNKNOWN;
    you.char_class = CLASS_PALADIN;
    type("*");
    EXPECT_TRUE(species_screen());
    EXPECT_TRUE(species_class_allowed(you.species, CLASS_PALADIN));
    EXPECT_EQ(creation_choices.species_key, '*');
}

TEST_F(species_screens, help_opens_and_the_screen_comes_back) {
    type("?");
    console.host.push_char(27);  // leaves the help
    type("a");
    ASSERT_TRUE(species_screen());
    EXPECT_EQ(you.species, SPECIES_HUMAN);
    EXPECT_TRUE(shows("You can be:"));

    type("?");
    console.host.push_char(27);
    type("b");
    EXPECT_TRUE(class_screen());
    EXPECT_EQ(you.char_class, CLASS_WIZARD);
    EXPECT_EQ(console.host.pending_input(), 0u);
}

// With both letters fixed by the options there is no choice left to offer, so the program ends
// with status 1. The death test runs the call in a child process, which keeps the exit away from
// the test run.
TEST_F(species_screens, options_that_cannot_meet_end_the_program) {
    current_options.race = 'm';  // a Troll
    current_options.cls = 'b';   // cannot be a Wizard
    EXPECT_EXIT(choose_species_and_class(), testing::ExitedWithCode(1),
                "Incompatible race and class specified in options file.");
}

// The farewell is printed once the console has stopped, so that it stays on the terminal.
TEST_F(species_screens, x_says_goodbye) {
    type("X");
    EXPECT_EXIT(species_screen(), testing::ExitedWithCode(0), "^Goodbye!\n$");
    you.species = SPECIES_HUMAN;
    // The child read its own copy of the queue, so the earlier X is still pending in this process.
    type("X");
    EXPECT_EXIT(class_screen(), testing::ExitedWithCode(0), "^Goodbye!\n$");
}

}  // namespace

/*
 * Drives the tutorial character screen with queued keys and checks the text shown, the answer
 * returned and the state left behind. A choice sets the species and class in the player and the
 * tutorial's kind and hints in the options, while going back clears the character and the hints.
 * One test enters through the species and class screens to check that they act on the answer. Keys
 * have to be queued before the call that reads them.
 */
#include "game/tutorial_choice_screen.h"

#include <gtest/gtest.h>

#include <map>

#include "core/random.h"
#include "game/new_game_species_screens.h"
#include "items/item_kinds.h"
#include "names/species.h"
#include "options/option_values.h"
#include "world/player.h"
#include "new_game_screens.h"

namespace {

class tutorial_choice_screen : public new_game_screens {
protected:
    const tutorial_state& state() const { return current_options.tutorial; }
};

TEST_F(tutorial_choice_screen, shows_the_three_characters_and_the_way_back) {
    // Any valid choice would do here; the key is needed so that the screen returns once it has
    // been drawn.
    type("c");
    ASSERT_EQ(choose_tutorial(), tutorial_choice::chosen);
    for (const char* line : {"You must be new here indeed!", "You can be:",
                             "a - Minotaur Berserker (Melee oriented character with divine support)",
                             "b - Deep Elf Conjurer (Magic oriented character)", "c - Centaur Hunter (Ranged fighter)",
                             "SPACE - Back to class selection; Bksp - Back to race selection; X - Quit",
                             "* - Random tutorial"})
        EXPECT_TRUE(shows(line)) << line;
}

TEST_F(tutorial_choice_screen, a_letter_starts_its_tutorial_and_other_keys_change_nothing) {
    const struct {
        char key;
        int species;
        int cls;
    } rows[] = {{'a', SPECIES_MINOTAUR, CLASS_BERSERKER},
                {'b', SPECIES_DEEP_ELF, CLASS_CONJURER},
                {'c', SPECIES_CENTAUR, CLASS_HUNTER}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        // Without the reset, hints and options set by the previous row could satisfy the checks of
        // this one.
        reset_all_globals();
        // None of these keys is a choice on this screen, not even the T that opens it elsewhere.
        // The empty input queue checked below shows they were read and dropped before the letter.
        type("dq\x01T");
        type(std::string(1, row.key));
        ASSERT_EQ(choose_tutorial(), tutorial_choice::chosen);
        EXPECT_EQ(console.host.pending_input(), 0u);
        EXPECT_EQ(you.species, row.species);
        EXPECT_EQ(you.char_class, row.cls);
        // The kind counts from zero in the order of the letters, so 'c' gives 2.
        EXPECT_EQ(state().tutorial_kind, row.key - 'a');
        EXPECT_EQ(state().tutorial_hints_left, 48);
        EXPECT_TRUE(state().tutorial_hints_pending[0] && state().tutorial_hints_pending[47]);
        EXPECT_TRUE(state().tutorial_explore_pending && state().tutorial_stash_search_pending &&
                    state().tutorial_travel_pending);
        // The same for all three characters, the conjurer and the hunter included.
        EXPECT_EQ(current_options.weapon, WPN_HAND_AXE);
        EXPECT_TRUE(current_options.random_pick);
    }
}

// With three equally likely kinds, 300 draws give about 100 each, so more than 70 leaves room for
// chance. The fixed seed keeps the counts the same on each run.
TEST_F(tutorial_choice_screen, the_star_picks_each_character_as_its_key_would) {
    seed_rng(74);
    std::map<int, int> kinds;
    for (int i = 0; i < 300; ++i) {
        type("*");
        ASSERT_EQ(choose_tutorial(), tutorial_choice::chosen);
        ++kinds[state().tutorial_kind];
        EXPECT_EQ(you.species, state().tutorial_kind == 0   ? SPECIES_MINOTAUR
                               : state().tutorial_kind == 1 ? SPECIES_DEEP_ELF
                                                            : SPECIES_CENTAUR);
    }
    // A kind that never came up would have no entry in the map, so the loop below could not notice
    // it.
    ASSERT_EQ(kinds.size(), 3u);
    for (const auto& [kind, count] : kinds)
        EXPECT_GT(count, 70) << kind;
}

TEST_F(tutorial_choice_screen, space_and_backspace_go_back_with_nothing_chosen) {
    for (const int key : {32, 8, 127}) {
        SCOPED_TRACE(key);
        // Filled in first, so that the unknown species and class and the zeroed options below show
        // real clearing. Both 8 and 127 count as backspace.
        you.species = SPECIES_HUMAN;
        you.char_class = CLASS_FIGHTER;
        current_options.race = 'a';
        current_options.cls = 'a';
        if (key == 8)
            backspace();
        else
            console.host.push_char(static_cast<char>(key));
        EXPECT_EQ(choose_tutorial(), key == ' ' ? tutorial_choice::back_to_classes : tutorial_choice::back_to_species);
        EXPECT_EQ(you.species, SPECIES_UNKNOWN);
        EXPECT_EQ(you.char_class, CLASS_UNKNOWN);
        EXPECT_EQ(current_options.race, 0);
        EXPECT_EQ(current_options.cls, 0);
        EXPECT_EQ(state().tutorial_hints_left, 0);
    }
}

TEST_F(tutorial_choice_screen, the_creation_screens_open_it_with_t_and_take_its_answer) {
    // Species screen: back to it, then on to the classes; class screen: back to the species;
    // species screen again: the berserker.
    type("T");
    backspace();
    // The first T opens the tutorial from the species screen, the space leads to the class screen,
    // and the second T opens it from there.
    type("T T");
    backspace();
    type("Ta");
    choose_species_and_class();
    EXPECT_EQ(console.host.pending_input(), 0u);
    EXPECT_EQ(you.species, SPECIES_MINOTAUR);
    EXPECT_EQ(you.char_class, CLASS_BERSERKER);
    EXPECT_EQ(state().tutorial_kind, 0);
}

TEST_F(tutorial_choice_screen, x_says_goodbye) {
    type("X");
    // The X ends the process, so the call runs in a child process. The pattern is matched against
    // the child's standard error and must cover it entirely.
    EXPECT_EXIT(choose_tutorial(), testing::ExitedWithCode(0), "^\nGoodbye!\n$");
}

}  // namespace

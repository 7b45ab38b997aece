/*
 * Checks what the tutorial says at its start and end: the intro screens, the farewell at level
 * seven, the last hint and the advice after a death. The tests start a tutorial for a character
 * numbered 0 to 2, set the player's points and the tutorial's counters by hand, and read either
 * the screens captured at each key or the messages on the tutorial channel. Player, options and
 * messages are global, so loops over characters start a new tutorial each round, and loops that
 * search the messages clear them first. Random choices are covered by trying many seeds or by
 * passing the choice's number.
 */
#include "describe/tutorial_end_screens.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/random.h"
#include "describe/tutorial.h"
#include "describe/tutorial_characters.h"
#include "names/god_names.h"
#include "options/option_values.h"
#include "player/experience.h"
#include "ui/message_state.h"
#include "ui/tagged_wrap.h"
#include "ui/view_geometry.h"
#include "world/player.h"
#include "../support/game_session.h"
#include "../support/keys_when_asked.h"
#include "../support/markup_checks.h"
#include "../support/printed_messages.h"

namespace {

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

class tutorial_end_screens : public testing::Test {
protected:
    game_session game;

    tutorial_state& state() { return current_options.tutorial; }
    static std::string tutorial_text() { return channel_text(MSGCH_TUTORIAL, " "); }
    // Runs the intro answering each key read with the next key, keeping the screen each read saw.
    std::vector<std::string> run_intro(const std::string& keys) {
        std::vector<std::string> screens;
        // One screen is stored for each key read, so the size of the result also tells how many
        // keys the intro asked for.
        keys_when_asked typist(game.host, keys, &screens);
        tutorial_intro();
        return screens;
    }
};

TEST_F(tutorial_end_screens, the_intro_shows_five_screens_with_the_real_points) {
    start_tutorial(1);
    // Four different numbers, so that a current value printed in place of a maximum, or health in
    // place of magic, would show.
    you.hp = 7;
    you.hp_max = 13;
    you.magic_points = 2;
    you.max_magic_points = 5;
    const std::vector<std::string> screens = run_intro("     ");
    ASSERT_EQ(screens.size(), 5u);
    EXPECT_TRUE(has(screens[0], "Welcome to Dungeon Quarn!")) << screens[0];
    EXPECT_TRUE(has(screens[0], "Your object is to lead a Deep Elf Conjurer")) << screens[0];
    EXPECT_TRUE(has(screens[1], "What you see here is the typical Quarn screen.")) << screens[1];
    EXPECT_TRUE(has(screens[1], " --more--                               Press Escape to skip the basics"));
    EXPECT_TRUE(has(screens[2], "HP: 7/13.   ")) << screens[2];
    EXPECT_TRUE(has(screens[2], "Magic: 2/5.   This is the")) << screens[2];
    // The panel beside the stats column keeps its first column.
    const std::size_t panel_column = static_cast<std::size_t>(view_geometry.panel_origin.x - 1);
    // A captured row takes 81 characters, 80 columns and a line break, so 2 * 81 is the start of
    // the third row and 6 * 81 of the seventh.
    EXPECT_EQ(screens[2].substr(2 * 81 + panel_column, 8), "HP: 7/13") << screens[2];
    EXPECT_EQ(screens[2].substr(6 * 81 + panel_column, 4), "Str:") << screens[2];
    EXPECT_TRUE(has(screens[3], "This lower part of the screen is reserved for messages.")) << screens[3];
    EXPECT_TRUE(has(tutorial_text(), "To move your character, use the numpad;"));
    // The map screen's text sits over the message area.
    EXPECT_EQ(screens[1].find("What you see") / 81, 17u) << screens[1];
}

TEST_F(tutorial_end_screens, escape_on_any_screen_skips_the_rest) {
    for (int screen = 0; screen < 5; ++screen) {
        start_tutorial(0);
        // The movement hint of an earlier round would otherwise still be found in the messages.
        reset_message_state();
        // For screen 2 the keys are two spaces and then Escape, so three screens are seen. The
        // spare spaces after Escape would be read, and raise the count, if the intro went on.
        const std::vector<std::string> screens = run_intro(std::string(screen, ' ') + "\x1b   ");
        EXPECT_EQ(screens.size(), static_cast<std::size_t>(screen + 1)) << screen;
        // The movement hint is printed before the fifth key is read, so it appears when Escape
        // comes at that last key and not when it comes earlier.
        EXPECT_EQ(has(tutorial_text(), "To move your character"), screen == 4) << screen;
    }
}

TEST_F(tutorial_end_screens, level_seven_ends_the_tutorial_once_with_a_last_hint) {
    start_tutorial(0);
    // Answers the attribute choices on the way up.
    keys_when_asked typist(game.host, std::string(20, 's'));
    gain_experience(1);
    EXPECT_TRUE(tutorial_active());
    while (you.experience_level < 7)
        gain_experience(50);
    EXPECT_FALSE(tutorial_active());
    const std::string text = tutorial_text();
    EXPECT_TRUE(has(text, "Congrats! You survived until the end of this tutorial")) << text;
    EXPECT_TRUE(has(text, "Ctrl-O")) << text;  // auto-explore was never used
    for (int hint = 0; hint < NUM_TUTORIAL_HINTS; ++hint)
        EXPECT_FALSE(state().tutorial_hints_pending[hint]) << hint;
    // With the farewell cleared, anything found after the next gain would be a second ending.
    reset_message_state();
    gain_experience(10);
    EXPECT_EQ(tutorial_text(), "");
}

TEST_F(tutorial_end_screens, the_last_hint_is_the_first_untried_convenience_else_random) {
    start_tutorial(2);
    // The conveniences are tried in a fixed order, explore, travel, then stash search, and the
    // first one still pending decides. The argument matters once all three are used, where 0, 1
    // and 2 give three different hints.
    EXPECT_TRUE(has(tutorial_last_hint_text(0), "Ctrl-O"));
    state().tutorial_explore_pending = false;
    EXPECT_TRUE(has(tutorial_last_hint_text(0), "Ctrl-G"));
    state().tutorial_travel_pending = false;
    EXPECT_TRUE(has(tutorial_last_hint_text(0), "Ctrl-F"));
    state().tutorial_stash_search_pending = false;
    EXPECT_TRUE(has(tutorial_last_hint_text(0), "?:"));
    EXPECT_TRUE(has(tutorial_last_hint_text(1), "~m"));
    EXPECT_TRUE(has(tutorial_last_hint_text(2), "quarn_options.txt"));
    std::set<std::string> seen;
    for (unsigned seed = 1; seed < 40; ++seed) {
        seed_rng(seed);
        // tutorial_completed ends the tutorial, so each seed needs a new one. The flags are
        // cleared after the start because starting sets them again, and one pending flag would fix
        // the hint and hide the random choice.
        start_tutorial(2);
        state().tutorial_explore_pending = state().tutorial_travel_pending = state().tutorial_stash_search_pending =
            false;
        reset_message_state();
        tutorial_completed();
        // The match relies on the three hints differing within their first 30 characters.
        for (const int choice : {0, 1, 2})
            if (has(tutorial_text(), tutorial_last_hint_text(choice).substr(0, 30)))
                seen.insert(tutorial_last_hint_text(choice));
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(tutorial_end_screens, death_advice_follows_the_counters) {
    struct row {
        int kind;
        int god;
        unsigned spells, throws, berserks, melee;
        const char* advice;  // empty: one of the general ones
    };
    // The rows stand on both sides of each limit. Against nine melee blows three berserks still
    // bring the berserk advice and four do not; against five blows two throws bring the bow advice
    // and three do not. With all counters at 0 no advice of the character's own is given.
    const row rows[] = {
        {1, GOD_NONE, 3, 0, 0, 4, "As a Conjurer"},
        {1, GOD_NONE, 4, 0, 0, 4, ""},  // cast as often as struck
        {0, GOD_TROG, 0, 0, 3, 9, "go berserk"},
        {0, GOD_TROG, 0, 0, 4, 9, ""},
        {0, GOD_OKAWARU, 0, 0, 0, 9, ""},  // another god: never the berserk advice
        {2, GOD_NONE, 0, 2, 0, 5, "bow and arrows"},
        {2, GOD_NONE, 0, 3, 0, 5, ""},
        {2, GOD_NONE, 0, 0, 0, 0, ""},  // counters of 0
    };
    for (const row& r : rows) {
        start_tutorial(r.kind);
        you.religion = r.god;
        state().tutorial_spell_count = r.spells;
        state().tutorial_throw_count = r.throws;
        state().tutorial_berserk_count = r.berserks;
        state().tutorial_melee_count = r.melee;
        const std::string general = tutorial_death_advice_text(0);
        // This looks at the first character, not at the pointer: an empty string marks a row that
        // expects general advice.
        if (*r.advice != 0) {
            EXPECT_TRUE(has(general, r.advice)) << r.kind << " " << general;
            continue;
        }
        // All three characters' own pieces are searched for, so advice meant for another character
        // fails the row too.
        for (const char* own : {"As a Conjurer", "go berserk", "bow and arrows"})
            EXPECT_FALSE(has(general, own)) << r.kind << " " << general;
    }
}

TEST_F(tutorial_end_screens, a_player_who_fights_at_range_never_gets_the_first_general_advice) {
    start_tutorial(2);
    int first = 0;
    for (unsigned seed = 1; seed < 200; ++seed) {
        seed_rng(seed);
        // The comparison adds 1 for each seed that draws advice 0, so the sum counts them.
        first += tutorial_random_advice() == 0;
    }
    EXPECT_EQ(first, 0);  // all counters 0: at range as often as in melee
    state().tutorial_melee_count = 10;
    // With ten melee blows against no throws the first advice is allowed again. The loop stops at
    // the first seed that draws it, since one is proof enough.
    for (unsigned seed = 1; seed < 200 && first == 0; ++seed) {
        seed_rng(seed);
        first += tutorial_random_advice() == 0;
    }
    EXPECT_GT(first, 0);
}

TEST_F(tutorial_end_screens, a_death_says_condolences_advice_and_ends_the_tutorial) {
    start_tutorial(1);
    // Three blows against no spells select the conjurer's own advice, so the expected text does
    // not depend on a random choice.
    state().tutorial_melee_count = 3;
    tutorial_death_advice();
    const std::string text = tutorial_text();
    EXPECT_TRUE(has(text, "Condolences! Your character's premature death is a sad, but common occurence in Quarn."));
    EXPECT_TRUE(has(text, "Perhaps the following advice can improve your playing style:"));
    EXPECT_TRUE(has(text, "As a Conjurer"));
    EXPECT_TRUE(has(text, "See you next game!"));
    EXPECT_FALSE(tutorial_active());
    EXPECT_FALSE(state().tutorial_hints_pending[5]);
}

// Every screen and text for each character: the quoted pieces, balanced markup, and the room
// each screen has (80 columns; rows 1-24, or 18-24 over the message area).
TEST_F(tutorial_end_screens, every_screen_and_text_fits_and_keeps_its_quoted_pieces) {
    for (int kind = 0; kind < num_tutorial_kinds; ++kind) {
        start_tutorial(kind);
        // Three digits for health and two for magic make these fields wider than in the intro test
        // above, which puts the layout under more strain.
        you.hp = you.hp_max = 120;
        you.magic_points = you.max_magic_points = 45;
        struct screen {
            std::string markup;
            int rows;
            std::vector<std::string> pieces;
        };
        const std::vector<screen> screens = {
            {tutorial_welcome_text(80), 24,
             {"Welcome to Dungeon Quarn!", "readme.txt", "manual.txt", "quarn_options.txt",
              "  ? - shows the items and the commands", "  x - examines something in your vicinity",
              "Press Esc to fast forward to the game start."}},
            {tutorial_map_screen_text(), 7, {"will be greyed out.", "Press Escape to skip the basics"}},
            {tutorial_stats_screen_text(), 24, {"To the right, important properties of", "HP: 120/120", "Magic: 45/45"}},
            {tutorial_message_screen_text(), 7, {"Ctrl-P."}},
            {wrapped_tagged_text("<magenta>" + tutorial_movement_hint(), 80), 7, {"hjklyubn"}},
        };
        for (const screen& s : screens) {
            EXPECT_TRUE(markup_balanced(s.markup)) << s.markup;
            const markup_extent e = shown_extent(s.markup);
            EXPECT_LE(e.widest, 80) << s.markup;
            EXPECT_LE(e.rows, s.rows) << s.markup;
            // The pieces are searched for in the text with its markup removed, so a colour change
            // inside a phrase does not hide it.
            const std::string plain = formatted_text::from_markup(s.markup).plain_text();
            for (const std::string& piece : s.pieces)
                EXPECT_TRUE(has(plain, piece)) << piece << "\n" << plain;
        }
        // Every line of the stats column but the more line ends just left of the status panel.
        const std::string stats = formatted_text::from_markup(tutorial_stats_screen_text()).plain_text();
        std::istringstream lines(stats);
        for (std::string line; std::getline(lines, line);) {
            if (!has(line, "--more--")) {
                // The panel starts at column x, counted from 1, so a line of x - 1 characters
                // fills the columns before it and covers nothing of the panel.
                EXPECT_EQ(static_cast<int>(line.size()), view_geometry.panel_origin.x - 1) << "[" << line << "]";
            }
        }
        // Death advice is asked for with choices 0 to 5, last hints with 0 to 2. Both are put
        // between colour tags here, so a tag left open inside a text shows as unbalanced.
        for (int choice = 0; choice < 6; ++choice) {
            EXPECT_TRUE(markup_balanced("<magenta>" + tutorial_death_advice_text(choice) + "</magenta>"));
            if (choice < 3) {
                EXPECT_TRUE(markup_balanced("<magenta>" + tutorial_last_hint_text(choice) + "</magenta>"));
            }
        }
    }
}

}  // namespace

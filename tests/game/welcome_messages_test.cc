/*
 * Checks the lines printed when a game starts or is restored: the welcome, the god's greeting and
 * the wanderer's daze. Each test opens a game session, sets the global player and options, and
 * clears the message history first, so that only messages from the call under test are compared.
 */
#include "game/welcome_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/god_names.h"

// The flag tells a new game from a restored one, and Xom's two rows show that it matters: he
// speaks in the new game and is silent in the restored one.
TEST(welcome_messages, each_god_greets_in_its_own_words) {
    game_session game;
    const struct {
        int god;
        bool new_game;
        const char* greeting;  // empty: no greeting
    } rows[] = {
        {GOD_NONE, true, ""},
        {GOD_ZIN, false, "Zin says: Spread the light, my child."},
        {GOD_XOM, true, "Xom says: A new plaything!"},
        {GOD_XOM, false, ""},
        {GOD_VEHUMET, false, "Let it end in hellfire!"},
        {GOD_SIF_MUNA, false, "Sif Muna whispers: I know many secrets..."},
        {GOD_NEMELEX_XOBEH, false, "Nemelex Xobeh says: Welcome..."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.god);
        messages.history.clear();
        you.religion = row.god;
        god_greeting(row.new_game);
        const auto texts = printed_messages();
        if (row.greeting[0] == '\0') {
            EXPECT_TRUE(texts.empty());
        } else {
            // Stops the test here if the count is wrong, as the next line reads the first element.
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0], row.greeting);
            EXPECT_EQ(last_printed_channel(), MSGCH_GOD);
        }
    }
}

// The option silences both the welcome and the god's words. Once it is on, the welcome comes
// before the god.
TEST(welcome_messages, a_restored_game_without_always_greet_is_silent) {
    game_session game;
    messages.history.clear();
    current_options.always_greet = false;
    you.religion = GOD_TROG;
    greet_player(false);
    EXPECT_TRUE(printed_messages().empty());
    current_options.always_greet = true;
    greet_player(false);
    EXPECT_EQ(printed_messages(), (std::vector<std::string>{"Welcome, Tester the Human Fighter.",
                                                            "Trog says: Kill them all!"}));
}

TEST(welcome_messages, a_new_wanderer_without_skills_wakes_in_a_daze) {
    game_session game;
    messages.history.clear();
    you.char_class = CLASS_WANDERER;
    // Skill 0 does not count as having skills: with only that one raised, the daze line still
    // appears. Raising skill 5 below is enough to suppress it.
    you.skills[0] = 2;
    greet_player(true);
    const auto texts = printed_messages();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1], "You wake up in a daze, and can't recall much.");
    messages.history.clear();
    you.skills[5] = 1;
    greet_player(true);
    for (const std::string& text : printed_messages())
        EXPECT_NE(text, "You wake up in a daze, and can't recall much.");
}

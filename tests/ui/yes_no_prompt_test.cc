/*
 * Feeds typed keys to a headless console and checks what the yes/no questions return and what they
 * store in the message history. Keys are queued before the question is asked, because the question
 * reads them from that queue. Most tests also set current_options.easy_confirm first, since it
 * decides whether lower-case letters count. The last test reads canned messages back from the same
 * history.
 */
#include "ui/yes_no_prompt.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/headless_console.h"
#include "options/option_values.h"
#include "player/canned_messages.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "ui/message_state.h"

namespace {

class prompts : public testing::Test, protected headless_console {
protected:
    // key_maps outlives the fixture, so a binding left here would change the keys that later tests
    // read.
    void TearDown() override { key_maps[keymap_confirm].clear(); }

    // The texts stored since the test began.
    std::string stored(int i) const { return messages.history.at(i).text; }
    int stored_count() const { return messages.history.total(); }
};

struct answer_case {
    const char* name;
    int easy_confirm;
    bool safe;
    int default_answer;
    std::string keys;
    bool answer;
    int complaints;  // "[Y]es or [N]o only, please." before the answer
};

// In the row with keys "nzN", easy_confirm 0 refuses both n and z, so two complaints come before N
// answers false.
const answer_case answer_cases[] = {
    {"capital Y always answers", 0, false, 0, "Y", true, 0},
    {"no folding rejects y", 0, false, 0, "yY", true, 1},
    {"no folding rejects n", 0, true, 0, "nzN", false, 2},
    {"Enter gives the default N", 0, false, 'N', "\r", false, 0},
    {"space gives the default Y", 0, false, 'Y', " ", true, 0},
    {"Escape without a default is no answer", 0, false, 0, "\x1bN", false, 1},
    {"safe folding takes y on a safe prompt", 1, true, 0, "y", true, 0},
    {"safe folding rejects y on an unsafe prompt", 1, false, 0, "yN", false, 1},
    {"all folding takes n", 2, false, 0, "n", false, 0},
};

TEST_F(prompts, yes_no_answers_follow_easy_confirm_and_the_default) {
    for (const auto& c : answer_cases) {
        SCOPED_TRACE(c.name);
        // All rows share one test, so without this index 0 would still be the first row's
        // question.
        messages.history.clear();
        current_options.easy_confirm = c.easy_confirm;
        host.push_text(c.keys);
        EXPECT_EQ(ask_yes_no("Really?", c.safe, c.default_answer), c.answer);
        // An answer given too early would leave keys behind for the next row.
        EXPECT_EQ(host.pending_input(), 0u);
        // Each refused key adds two messages, the complaint first: "nzN" leaves 1 + 2 * 2 = 5.
        ASSERT_EQ(stored_count(), 1 + 2 * c.complaints);
        EXPECT_EQ(stored(0), "Really?");
        EXPECT_EQ(messages.history.at(0).channel, MSGCH_PROMPT);
        if (c.complaints > 0) {
            EXPECT_EQ(stored(1), "[Y]es or [N]o only, please.");
        }
    }
}

TEST_F(prompts, a_silent_question_prints_nothing) {
    current_options.easy_confirm = 0;
    host.push_text("xY");
    // The refused x would normally add a complaint, so the zero count covers that text as well as
    // the question.
    EXPECT_TRUE(ask_yes_no("Hidden?", false, 0, true, true, true));
    EXPECT_EQ(stored_count(), 0);
}

TEST_F(prompts, the_answer_goes_through_the_confirm_key_map) {
    current_options.easy_confirm = 0;
    set_key_binding(key_maps[keymap_confirm], keyseq{'o'}, keyseq{'Y'});
    host.push_text("o");
    // With easy_confirm 0 a bare o is no answer, so true can only come from the binding to Y.
    EXPECT_TRUE(ask_yes_no("Mapped?", false));
}

TEST_F(prompts, yes_no_quit_answers_minus_one_for_quit_keys) {
    current_options.easy_confirm = 0;
    const std::string quit_keys[] = {"q", "Q", "\x1b"};
    for (const auto& key : quit_keys) {
        SCOPED_TRACE(key);
        host.push_text(key);
        // Escape gives -1 even though a default is passed; only Enter takes the default below.
        EXPECT_EQ(ask_yes_no_quit("Quit?", false, 'N'), -1);
    }
    host.push_text("\r");
    EXPECT_EQ(ask_yes_no_quit("Quit?", false, 'N'), 0);
    host.push_text("xY");
    // The result has three values, and -1 converts to true, so it must not be tested like a bool.
    EXPECT_EQ(ask_yes_no_quit("Quit?", false), 1);
    EXPECT_EQ(stored(stored_count() - 2), "[Y]es or [N]o only, please.");
}

TEST_F(prompts, canned_messages_print_their_texts_on_the_plain_channel) {
    print_canned_message(MSG_SOMETHING_APPEARS);
    print_canned_message(MSG_OK);
    print_canned_message(MSG_EMPTY_HANDED);
    print_canned_message(12);
    print_canned_message(-1);
    // The numbers 12 and -1 have no text and store nothing, which leaves three messages from five
    // calls.
    ASSERT_EQ(stored_count(), 3);
    EXPECT_EQ(stored(0), "Something appears at your feet!");
    EXPECT_EQ(stored(1), "Okay, then.");
    EXPECT_EQ(stored(2), "You are now empty-handed.");
    EXPECT_EQ(messages.history.at(1).channel, MSGCH_PLAIN);

    bug_message();
    EXPECT_EQ(stored(3), "Oh dear. There appears to be a bug in the program.");
    EXPECT_EQ(stored(4), "I suggest you leave this level then save as soon as possible.");
}

}  // namespace

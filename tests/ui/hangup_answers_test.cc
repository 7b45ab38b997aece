// Once the terminal has hung up, every kind of key wait ends at once with the answer that
// acts on nothing, whatever the key maps, the macros and the queued keys say.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../support/ending_child.h"
#include "../support/headless_console.h"
#include "platform/hangup_state.h"
#include "ui/key_reading.h"
#include "ui/keymap.h"
#include "ui/line_input.h"
#include "ui/menu.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"

namespace {

constexpr int escape = 27;

class hangup_answers : public testing::Test, protected headless_console {
protected:
    void SetUp() override {
        current_options.show_more_prompts = true;
        // Every map and macro turns Escape into a key that would act, and keys wait in the
        // queue and at the console.
        for (macromap& map : key_maps)
            set_key_binding(map, {escape}, {'Y'});
        set_key_binding(macro_map, {escape}, {'Y'});
        pending_keys = {'Y', 'a'};
        host.push_text("Ya\r");
        host.push_line("typed");
        host.refill = [] { record_hangup(hangup_cause::terminal_closed); };
        record_hangup(hangup_cause::terminal_closed);
    }
    void TearDown() override { reset_key_maps(); }

    // Nothing queued or typed was taken.
    void expect_nothing_read() {
        EXPECT_EQ(host.pending_input(), 3u);
        EXPECT_EQ(pending_keys, (std::deque<int>{'Y', 'a'}));
    }
};

int line_input_result() {
    char buffer[16] = "old";
    const int result = read_line_with_history(buffer, sizeof buffer, 80, nullptr, [](int&) { return 0; });
    return std::string(buffer).empty() ? result : -99;
}

int console_line_result() {
    char buffer[16] = "old";
    read_line_console(buffer, sizeof buffer);
    return std::string(buffer).empty() ? 0 : -99;
}

int menu_result(int flags) {
    Menu menu(flags);
    menu.add_entry(new MenuEntry("dagger", MEL_ITEM, 1, 'Y'));
    const bool chose = !menu.show().empty();
    return chose ? -99 : menu.last_key;
}

struct answer_case {
    const char* wait;
    std::function<int()> ask;
    int answer;
};

TEST_F(hangup_answers, each_wait_gives_its_ending_answer_without_the_maps_or_macros) {
    const answer_case cases[] = {
        {"a key through the default map", [] { return getch(); }, escape},
        {"a key of the targeting map", [] { return get_key_with_macros(keymap_targeting); }, escape},
        {"the command key", [] { return get_command_key_with_macros(); }, escape},
        {"a raw key", [] { return get_raw_key(); }, escape},
        {"a key after a 0 prefix", [] { return read_key_skip_prefix(); }, escape},
        {"a key sequence", [] { return static_cast<int>(read_key_sequence() == keyseq{escape}); }, 1},
        {"line input, even where the filter would accept", line_input_result, escape},
        {"the console's own line read", console_line_result, 0},
        {"a menu", [] { return menu_result(MENU_SINGLE_SELECT); }, escape},
        {"a menu that picks on any key", [] { return menu_result(MENU_MULTI_SELECT | MENU_LEAVE_ON_SELECT); }, escape},
        {"yes or no without a default", [] { return static_cast<int>(ask_yes_no("Really?", false)); }, 0},
        {"yes or no with the default yes", [] { return static_cast<int>(ask_yes_no("Really?", false, 'y')); }, 1},
        {"yes or no with the default no", [] { return static_cast<int>(ask_yes_no("Really?", true, 'N')); }, 0},
        {"yes, no or quit", [] { return ask_yes_no_quit("Really?", false, 'y'); }, -1},
        {"--more--", [] { more_prompt(); return 1; }, 1},
        {"a look for a key press", [] { return static_cast<int>(kbhit()); }, 1},
    };
    for (const answer_case& c : cases) {
        SCOPED_TRACE(c.wait);
        EXPECT_EQ(c.ask(), c.answer);
        expect_nothing_read();
    }
}

// Before a hang-up the same waits read what is queued: the answers above come from it alone.
TEST_F(hangup_answers, without_a_hang_up_the_queued_keys_answer) {
    reset_hangup_state();
    EXPECT_TRUE(ask_yes_no("Really?", false));
    EXPECT_EQ(getch(), 'a');
}

// A wait that no answer ends (a loop that wants one key only) cannot finish the game: the
// program ends unsaved instead of spinning for ever.
TEST(hangup_answers_guard, a_prompt_that_never_ends_ends_the_program) {
    ending_child child(
        [] {
            headless_console console;
            record_hangup(hangup_cause::stop_signal);
            while (getch() != 'x') {
            }
        },
        false);
    EXPECT_EQ(child.exit_code(), 1);
    EXPECT_EQ(child.all_written(), "The game kept asking for keys after the hang-up; it was not saved.\n");
}

}  // namespace

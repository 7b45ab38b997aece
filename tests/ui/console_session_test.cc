#include "ui/console_session.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "../support/headless_console.h"
#include "core/game_state.h"
#include "options/option_values.h"
#include "ui/message.h"
#include "ui/message_state.h"
#include "ui/view_geometry.h"

namespace {

class console_session : public testing::Test, protected headless_console {
protected:
    console_session() : headless_console(80, 24, headless_console::game_later) {}
};

TEST_F(console_session, start_opens_the_console_and_stop_closes_it_once) {
    start_console();
    EXPECT_TRUE(game_state.console_ready);
    EXPECT_TRUE(host.is_open());
    EXPECT_EQ(view_geometry.terminal_size, (coord_def{80, 24}));

    create_message_streams();
    ASSERT_EQ(messages.streams.size(), 26u);
    stop_console();
    EXPECT_FALSE(game_state.console_ready);
    EXPECT_FALSE(host.is_open());
    EXPECT_TRUE(messages.streams.empty());
    EXPECT_TRUE(messages.stream_buffers.empty());

    // Messages are dropped again once the console is down.
    mpr("after the end");
    EXPECT_EQ(messages.history.total(), 0);
    stop_console();
    EXPECT_FALSE(game_state.console_ready);
}

TEST_F(console_session, the_unicode_character_set_ends_the_program) {
    EXPECT_EXIT(
        {
            // No one to press Enter: the wait must not block the test.
            const int null_input = open("/dev/null", O_RDONLY);
            dup2(null_input, 0);
            current_options.char_set = 3;
            start_console();
        },
        testing::ExitedWithCode(1), "Unicode glyphs are not available, please change your char_set option");
}

// A console without the extended glyphs draws every character set as ascii; the unicode
// set, which it would not draw, no longer ends the program.
TEST_F(console_session, a_console_without_the_extended_glyphs_draws_the_ascii_set) {
    for (const bool extended : {true, false}) {
        for (int set = 0; set <= 3; ++set) {
            if (extended && set == 3)
                continue;
            SCOPED_TRACE(testing::Message() << "extended " << extended << ", set " << set);
            current_options.char_set = set;
            host.failures.output_code_page = !extended;
            start_console();
            EXPECT_TRUE(game_state.console_ready);
            EXPECT_EQ(displayed_char_set(), extended ? set : 0);
            stop_console();
        }
    }
}

}  // namespace

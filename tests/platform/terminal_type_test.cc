/*
 * Checks the text that explains why a terminal type is turned down; an empty text means that the
 * type will do. An unset TERM and an empty one give the same answer.
 */
#include "platform/terminal_type.h"

#include <gtest/gtest.h>

namespace {

// The types below come with the base terminal descriptions that ncurses always installs.
TEST(terminal_type, a_terminal_that_cannot_show_the_game_is_named_with_the_reason) {
    const struct {
        const char* term;
        const char* refusal;
    } cases[] = {
        {nullptr, "The TERM variable is not set."},
        {"", "The TERM variable is not set."},
        {"nosuchterm", "Unknown terminal type 'nosuchterm'."},
        {"../dumb", "Unknown terminal type '../dumb'."},
        {"dumb",
         "The terminal type 'dumb' cannot move the cursor; the game needs one that can, such as xterm-256color."},
        {"vt100", ""},
        {"xterm-256color", ""},
        {"linux", ""},
    };
    for (const auto& c : cases) {
        // The unset case has no name to show, so it gets a label of its own.
        SCOPED_TRACE(c.term ? c.term : "(unset)");
        EXPECT_EQ(terminal_type_refusal(c.term), c.refusal);
    }
}

}  // namespace

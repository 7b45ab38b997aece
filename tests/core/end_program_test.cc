/*
 * Checks how the program ends: the exit status, the text written and whether it waits for Enter.
 * The functions under test end the process, so each call runs inside an ending_child, and the test
 * reads the child's output and status from outside. A nonzero status waits for Enter when there is
 * standard input; status 0 does not.
 */
#include "core/end_program.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "../support/ending_child.h"

namespace {

TEST(end_program, a_normal_end_writes_nothing_and_does_not_wait) {
    // The child's standard input stays open and empty: waiting would hang it.
    ending_child child([] { end_program(0, false); });
    EXPECT_EQ(child.exit_code(), 0);
    EXPECT_EQ(child.all_written(), "");
}

TEST(end_program, a_fatal_end_writes_the_error_and_waits_for_enter) {
    ending_child child([] {
        // The error text comes from errno, so it is set in the child right before the call, where
        // nothing can overwrite it in between.
        errno = ENOENT;
        end_program(1, true, "Cannot open %s", "saves/x.sav");
    });
    const std::string expected = std::string("Cannot open saves/x.sav: ") + std::strerror(ENOENT) +
                                 "\nHit Enter to continue...\n";
    EXPECT_EQ(child.read_until("continue...\n"), expected);
    // This must come before Enter is typed: it shows that the child is held at the prompt and has
    // not already ended.
    EXPECT_TRUE(child.still_running());
    child.type("\n");
    EXPECT_EQ(child.exit_code(), 1);
}

TEST(end_program, the_message_is_cut_to_99_characters_before_the_error_text) {
    ending_child child([] {
        errno = EACCES;
        end_program(2, true, "%s", std::string(150, 'x').c_str());
    });
    // Enter is sent ahead of the prompt, so the child finds it waiting and can end without a
    // further exchange.
    child.type("\n");
    EXPECT_EQ(child.exit_code(), 2);
    EXPECT_EQ(child.read_until("continue...\n"),
              std::string(99, 'x') + ": " + std::strerror(EACCES) + "\nHit Enter to continue...\n");
}

TEST(end_program, a_message_keeps_its_own_line_feed_and_the_error_alone_is_written) {
    ending_child with_feed([] { end_program(0, false, "bye\n"); });
    EXPECT_EQ(with_feed.exit_code(), 0);
    EXPECT_EQ(with_feed.read_until("bye"), "bye\n");

    ending_child error_only([] {
        errno = ENOSPC;
        end_program(0, true);
    });
    // With no message in front, the error text stands without the ": " separator, and status 0
    // brings no prompt.
    EXPECT_EQ(error_only.exit_code(), 0);
    EXPECT_EQ(error_only.read_until("\n"), std::string(std::strerror(ENOSPC)) + "\n");
}

// A reason of any length comes whole after the formatted part, which alone is cut; without a
// format it is the whole message. The system's error text is not asked.
TEST(end_program, a_reason_is_appended_whole_and_only_the_formatted_part_is_cut) {
    const std::string reason = "cannot create a file beside " + std::string(200, 'd') + ": Permission denied";
    const struct {
        const char* name;
        void (*end)(const std::string&);
        std::string expected;
    } rows[] = {
        {"a short format", [](const std::string& r) { end_program_with_reason(1, r, "Unable to open \"%s\"", "x"); },
         "Unable to open \"x\": " + reason + "\n"},
        {"a long format", [](const std::string& r) { end_program_with_reason(1, r, "%s", std::string(150, 'x').c_str()); },
         std::string(99, 'x') + ": " + reason + "\n"},
        {"no format", [](const std::string& r) { end_program_with_reason(1, r); }, reason + "\n"},
        {"an empty reason", [](const std::string&) {
             // With errno set, any use of the system's error text would show up in the output. An
             // empty reason also leaves out the ": " separator.
             errno = EACCES;
             end_program_with_reason(1, "", "fatal");
         }, "fatal\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The false leaves the child without standard input. Each row ends with status 1, which
        // would otherwise print the prompt and wait for Enter.
        ending_child child([&] { row.end(reason); }, false);
        EXPECT_EQ(child.exit_code(), 1);
        EXPECT_EQ(child.all_written(), row.expected);
    }
}

TEST(end_program, without_standard_input_a_fatal_end_does_not_wait) {
    ending_child child([] { end_program(1, false, "fatal"); }, false);
    EXPECT_EQ(child.exit_code(), 1);
    EXPECT_EQ(child.all_written(), "fatal\n");
}

}  // namespace

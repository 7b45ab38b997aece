/*
 * Checks how recorded notes become screen rows: notes go into the global list through the fixture
 * helper, then notes_screen_lines is asked for rows at a chosen width. The expected prefixes come
 * from note_description, so the rows are compared with the same turn and place text the program
 * itself builds. Notes must be switched on before any are added.
 */
#include "records/notes_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/global_reset.h"
#include "records/notes.h"

namespace {

class notes_screen : public clean_globals {
protected:
    // Overwrites the turn the constructor stamped, then records with the force flag so that the
    // filters don't matter.
    void note(const char* text, int turn) {
        note_record n(nk_user_note, 0, 0, text);
        n.turn = turn;
        record_note(n, true);
    }
};

}  // namespace

TEST_F(notes_screen, long_notes_wrap_under_a_rule_beside_their_turn_and_place) {
    set_notes_active(true);
    note("Short one", 12);
    note("A long note that does not fit beside its turn and place on a narrow screen at all", 345);
    note("", 400);  // nothing to say: no line

    const std::optional<std::vector<std::string>> lines = notes_screen_lines(60);
    ASSERT_TRUE(lines);
    ASSERT_GE(lines->size(), 3u);
    const std::string prefix = note_description(note_list[0], true, true, false);
    EXPECT_EQ((*lines)[0], prefix + "Short one");
    const std::string second = note_description(note_list[1], true, true, false);
    EXPECT_EQ((*lines)[1].substr(0, second.size()), second);
    for (std::size_t i = 2; i < lines->size(); ++i) {
        // Continuation rows swap turn and place for spaces but keep the closing "| ". The 400-turn
        // note would break this pattern if it made a row.
        EXPECT_EQ((*lines)[i].substr(0, second.size()), std::string(second.size() - 2, ' ') + "| ");
        EXPECT_LE((*lines)[i].size(), 59u);
    }
    std::string joined;
    for (std::size_t i = 1; i < lines->size(); ++i)
        joined += (*lines)[i].substr(second.size()) + " ";
    EXPECT_EQ(joined, "A long note that does not fit beside its turn and place on a narrow screen at all ");
}

TEST_F(notes_screen, a_screen_too_narrow_for_a_note_shows_nothing) {
    set_notes_active(true);
    note("Short one", 12);
    const std::string prefix = note_description(note_list[0], true, true, false);
    // Two columns past the prefix is the smallest width that works: one for text, one left free at
    // the edge, just as width 60 gives rows of at most 59.
    EXPECT_FALSE(notes_screen_lines(static_cast<int>(prefix.size()) + 1));
    EXPECT_TRUE(notes_screen_lines(static_cast<int>(prefix.size()) + 2));
    reset_notes();
    EXPECT_TRUE(notes_screen_lines(0));  // no notes: an empty screen, not a failure
}

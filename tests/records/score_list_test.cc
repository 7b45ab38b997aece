/*
 * Checks the listings made from the score file: the full one on standard output and the window
 * around the newest entry on the console. Tests write the file directly in rank order, without the
 * insertion code, then capture stdout through printed or read rows and colours from a headless
 * console. The format argument picks the layout: 0 gives one line per entry, 1 gives three, 2 adds
 * details and -1 prints score file lines. The console window also depends on last_inserted_rank,
 * which has to be set before the call.
 */
#include "records/score_list.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "../support/ending_child.h"
#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "../support/score_entry_builder.h"
#include "../support/temp_directory.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "records/score_file.h"

namespace {

class score_listing : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        current_options.save_dir = dir.path;
    }
    // count entries named e0.. with scores 1000, 990, ..., written in rank order.
    void write_scores(int count) {
        // The stream closes when the function returns, so the file is complete before a listing
        // reads it.
        std::ofstream out(dir.path + "scores");
        for (int i = 0; i < count; ++i) {
            score_entry e = slain_fighter(1000 - 10 * i);
            e.character_name = "e" + std::to_string(i);
            out << e.to_line() << "\n";
        }
    }
    static std::string printed(int count, int format) {
        testing::internal::CaptureStdout();
        print_all_scores(count, format);
        return testing::internal::GetCapturedStdout();
    }

    temp_directory dir;
};

// Counts line ends, so text after the last one would not add a line.
int line_count(const std::string& text) {
    int lines = 0;
    for (const char c : text)
        lines += c == '\n';
    return lines;
}

}  // namespace

TEST_F(score_listing, without_a_file_there_are_no_scores) {
    current_options.save_dir = dir.path + "nowhere/";
    EXPECT_EQ(printed(-1, 1), "No scores.\n");
    // A missing file named on the command line gives the same answer, in the score line format as
    // well.
    startup_environment.scorefile = dir.path + "other";
    EXPECT_EQ(printed(0, -1), "No scores.\n");
}

TEST_F(score_listing, the_terse_listing_numbers_one_line_per_entry) {
    write_scores(7);
    const std::string text = printed(5, 0);
    EXPECT_EQ(line_count(text), 5);
    EXPECT_EQ(text.substr(0, text.find('\n')), "  1.    1000 e0         HuFi-05 slain by an orc (D:3)");
    EXPECT_NE(text.find("\n  5.     960 e4 "), std::string::npos);

    score_entry wide = slain_fighter();
    wide.killer_text = "an orc with a name far too long to fit on one line of the listing at all";
    {
        // Opening the file anew drops the seven entries, so the listing has just this one.
        std::ofstream out(dir.path + "scores");
        out << wide.to_line() << "\n";
    }
    const std::string cut = printed(-1, 0);
    // Four characters for the number, eighty for the entry and one for the line end: a long entry
    // is cut, not wrapped.
    EXPECT_EQ(cut.size(), 4 + 80 + 1u);
}

TEST_F(score_listing, the_normal_and_verbose_listings_hold_every_entry) {
    write_scores(12);
    const std::string normal = printed(-1, 1);
    EXPECT_EQ(line_count(normal), 12 * 3);  // headline, death and place, an indented end
    EXPECT_EQ(normal.substr(0, normal.find('\n')), "  1.    1000 e0 the Human Fighter (level 5, -3/30 HPs)");
    EXPECT_NE(normal.find("Slain by an orc on Level 3 of the Dungeon."), std::string::npos);
    const std::string verbose = printed(3, 2);
    EXPECT_NE(verbose.find("The game lasted 00:10:00 (4321 turns)."), std::string::npos);
    EXPECT_EQ(printed(3, 7), printed(3, 1));  // any other format reads as normal
}

TEST_F(score_listing, a_score_file_alone_lists_its_lines_regenerated) {
    {
        std::ofstream out(dir.path + "scores");
        out << "name=a:sc=5:dam=3:title=ignored\nname=b:sc=4\n";
    }
    startup_environment.scorefile = dir.path + "scores";
    const std::string text = printed(0, -1);
    EXPECT_EQ(line_count(text), 2);
    // The printed line comes from the parsed entry, not from the text of the file. An entry built
    // from name and score alone gives the same line, so dam and title are lost on the way.
    score_entry a;
    a.parse_line("name=a:sc=5");
    EXPECT_EQ(text.substr(0, text.find('\n')), a.to_line());
    EXPECT_EQ(text.find("dam="), std::string::npos);
}

TEST_F(score_listing, the_score_file_minus_is_the_standard_input) {
    const std::string piped = dir.path + "piped";
    std::ofstream(piped) << "name=piped:sc=42\n";
    ending_child child([&] {
        // Makes descriptor 1 a copy of descriptor 2, so the listing goes wherever the child's
        // error output goes.
        dup2(2, 1);
        if (!std::freopen(piped.c_str(), "r", stdin))
            _exit(2);
        startup_environment.scorefile = "-";
        print_all_scores(-1, 0);
        // _exit does not flush stdio buffers, so without this the listing could be lost.
        std::fflush(stdout);
        _exit(0);
    });
    EXPECT_NE(child.read_until("piped").find("  1.      42 piped "), std::string::npos);
}

TEST_F(score_listing, the_end_window_is_centred_on_the_new_entry_and_highlights_it) {
    write_scores(100);
    // Each case pairs a rank, counted from 0, with the position expected on the top row. Rank 50
    // starts at 40, which leaves ten entries above it and four below. Rank 98 starts at 85,
    // because 85 + 14 = 99 is the last entry and the window does not run past it.
    const struct {
        int rank;
        int first;
    } cases[] = {{0, 0}, {50, 40}, {98, 85}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        headless_console console(80, 24);
        current_options.save_dir = dir.path;
        last_inserted_rank = c.rank;
        console_clear();
        console_goto(1, 1);
        print_scores_around_newest(15, 0);
        for (int row = 0; row < 15; ++row) {
            const int position = c.first + row;
            char number[16];
            std::snprintf(number, sizeof number, "%3d.", position + 1);
            EXPECT_EQ(console.host.row_text(row).substr(0, 4), number);
            // Column 10 falls on a score digit in each of the hundred lines, down to the last
            // score, 10. The low four bits hold the text colour: 14 for the newest entry, 7 for
            // the others.
            const int colour = console.host.cell(10, row).attribute & 0x0f;
            EXPECT_EQ(colour, position == c.rank ? 14 : 7) << "row " << row;
        }
        EXPECT_EQ(console.host.row_text(15).substr(0, 4), "    ");
        EXPECT_TRUE(score_list[99].has_value());
        // The window leaves score_list filled, so the list is emptied before the next case reads
        // the file again.
        reset_score_records();
    }
}

TEST_F(score_listing, a_short_file_shows_whole_and_a_missing_one_nothing) {
    write_scores(4);
    headless_console console(80, 24);
    current_options.save_dir = dir.path;
    last_inserted_rank = 3;
    console_goto(1, 1);
    print_scores_around_newest(15, 0);
    EXPECT_EQ(console.host.row_text(0).substr(0, 4), "  1.");
    EXPECT_EQ(console.host.row_text(3).substr(0, 4), "  4.");
    EXPECT_EQ(console.host.row_text(4).substr(0, 4), "    ");

    current_options.save_dir = dir.path + "nowhere/";
    console_clear();
    // Entries from the first window may still be in score_list, but without a file to read none of
    // them may appear. A window of no rows prints nothing either.
    print_scores_around_newest(15, 0);
    print_scores_around_newest(0, 0);
    EXPECT_EQ(console.host.row_text(0).substr(0, 4), "    ");
}

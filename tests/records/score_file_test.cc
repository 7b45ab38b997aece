/*
 * Checks how finished games are recorded: in a ranked score file of at most a hundred entries, and
 * in a log file that grows by one line per game. Each test points save_dir at a temporary
 * directory, passes built entries to hiscores_new_entry or logfile_new_entry, and reads the files
 * back from disk through lines_of and names. Ranks are read from the global last_inserted_rank,
 * which counts from 0. The fatal write failure and the case of two writers at once run in child
 * processes.
 */
#include "records/score_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/ending_child.h"
#include "../support/global_reset.h"
#include "../support/random_text.h"
#include "../support/score_entry_builder.h"
#include "../support/stderr_capture.h"
#include "../support/temp_directory.h"
#include "core/game_state.h"
#include "options/command_line.h"
#include "options/option_values.h"

namespace {

class score_file : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        // Set after the base's SetUp, so nothing done there can undo it. The paths below are made
        // by plain appending, so dir.path has to end in a separator.
        current_options.save_dir = dir.path;
    }

    std::string scores_path() const { return dir.path + "scores"; }
    std::string log_path() const { return dir.path + "logfile"; }

    // Gives an empty vector for a file that cannot be opened. A blank line yields an empty string
    // and a last line without a line end still counts, so the size is the number of lines, not of
    // usable entries.
    static std::vector<std::string> lines_of(const std::string& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The name field of each line of the score file.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const std::string& line : lines_of(scores_path()))
            result.push_back(field_list(line).get_text("name"));
        return result;
    }
    static score_entry named(const std::string& name, int score) {
        score_entry e = slain_fighter(score);
        e.character_name = name;
        return e;
    }
    // A file of count entries named e0.. with scores 1000, 990, ...
    void write_descending(int count) {
        // Inserts the lowest score first, so each entry lands on top and pushes the others down.
        // With count 100 the file runs from e0 at 1000 to e99 at 10.
        for (int i = count - 1; i >= 0; --i)
            hiscores_new_entry(named("e" + std::to_string(i), 1000 - 10 * i));
    }
    // Keeps the line ends, unlike lines_of, so comparing two results shows even a change of one
    // byte.
    static std::string contents(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    temp_directory dir;
};

}  // namespace

TEST_F(score_file, the_first_entry_creates_the_file) {
    hiscores_new_entry(named("first", 50));
    EXPECT_EQ(names(), std::vector<std::string>{"first"});
    EXPECT_EQ(last_inserted_rank, 0);
    EXPECT_FALSE(game_state.updating_scores);
    // The list in memory is empty again when the call returns.
    for (const auto& slot : score_list)
        EXPECT_FALSE(slot.has_value());
}

TEST_F(score_file, entries_stand_best_first_and_a_new_equal_score_above_the_old) {
    hiscores_new_entry(named("mid", 200));
    hiscores_new_entry(named("low", 100));
    hiscores_new_entry(named("high", 300));
    hiscores_new_entry(named("mid2", 200));
    EXPECT_EQ(names(), (std::vector<std::string>{"high", "mid2", "mid", "low"}));
    EXPECT_EQ(last_inserted_rank, 1);
    hiscores_new_entry(named("lowest", 5));
    EXPECT_EQ(last_inserted_rank, 4);
    EXPECT_EQ(names().back(), "lowest");
}

TEST_F(score_file, a_full_file_keeps_its_best_hundred) {
    write_descending(100);
    ASSERT_EQ(names().size(), 100u);

    const std::string before = contents(scores_path());
    // A marker value: loser's 9 is below the 10 of e99, so it gets no place and the rank must stay
    // 7 rather than be reset.
    last_inserted_rank = 7;
    hiscores_new_entry(named("loser", 9));
    EXPECT_EQ(contents(scores_path()), before);
    EXPECT_EQ(last_inserted_rank, 7);

    hiscores_new_entry(named("between", 905));  // between the 10th (910) and the 11th (900)
    std::vector<std::string> after = names();
    ASSERT_EQ(after.size(), 100u);
    EXPECT_EQ(after[10], "between");
    EXPECT_EQ(after[11], "e10");
    EXPECT_EQ(after[99], "e98");  // e99 dropped out
    EXPECT_EQ(last_inserted_rank, 10);

    // The tie rule holds at the edge too: the new 20 takes index 99 and pushes e98 out, where a
    // rule in favour of the older entry would have turned it away.
    hiscores_new_entry(named("hundredth", 20));  // equal to the 100th (e98)
    after = names();
    ASSERT_EQ(after.size(), 100u);
    EXPECT_EQ(after[99], "hundredth");
    EXPECT_EQ(last_inserted_rank, 99);
}

TEST_F(score_file, blank_and_broken_lines_cost_nothing_else) {
    {
        // Six lines go in: a good one, an empty one, one whose score is no number, one with stray
        // separators and a control byte, one of over 3000 characters, and one without a line end.
        // The inner scope closes the stream, so the text is on disk before the insertion reads it.
        std::ofstream out(scores_path());
        out << "v=0.3-3:name=good:sc=500\n\nsc=abc:name=junk\nname=no:colon:end\x01::=\n"
            << std::string(3000, 'x') << ":name=long\n"
            << "name=tail:sc=7";
    }
    hiscores_new_entry(named("new", 100));
    const std::vector<std::string> after = names();
    // Six old lines plus the new one, so even the empty line still counts. At 100, new stands
    // right below good at 500.
    ASSERT_EQ(after.size(), 7u);
    EXPECT_EQ(after[0], "good");
    EXPECT_EQ(after[1], "new");
    EXPECT_EQ(after[6], "tail");
    EXPECT_EQ(field_list(lines_of(scores_path())[6]).get_int("sc"), 7);
}

TEST_F(score_file, every_game_adds_a_log_line) {
    // Fills only the score file, whose hundred better entries must not keep a score of 5 out of
    // the log.
    write_descending(100);
    EXPECT_TRUE(logfile_new_entry(named("one", 5)));
    {
        std::ofstream out(log_path(), std::ios::app);
        out << "name=cut:sc=1";  // a last line left without its end
    }
    // The append has to end the cut line first; otherwise two records would run together and the
    // file would hold two lines instead of three.
    EXPECT_TRUE(logfile_new_entry(named("two", 6)));
    const std::vector<std::string> lines = lines_of(log_path());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(field_list(lines[0]).get_text("name"), "one");
    EXPECT_EQ(lines[1], "name=cut:sc=1");
    EXPECT_EQ(field_list(lines[2]).get_text("name"), "two");
    score_entry e = named("one", 5);
    EXPECT_EQ(lines[0], e.to_line());
}

TEST_F(score_file, a_log_file_that_cannot_be_written_costs_its_line_only) {
    current_options.save_dir = dir.path + "missing/";
    bool added = true;
    const std::string err = stderr_of([&] { added = logfile_new_entry(named("one", 5)); });
    EXPECT_FALSE(added);
    EXPECT_NE(err.find("Entry not added - failure opening logfile for appending.: "), std::string::npos);
}

TEST_F(score_file, a_score_file_that_cannot_be_written_ends_the_program) {
    current_options.save_dir = dir.path + "missing/";
    // The failure exits with status 1, which would end the whole test run if it happened outside a
    // child.
    ending_child child([] { hiscores_new_entry(slain_fighter()); });
    child.type("\n");
    EXPECT_EQ(child.exit_code(), 1);
    EXPECT_NE(child.all_written().find("failed to open score file for writing: "), std::string::npos);
}

TEST_F(score_file, two_games_ending_at_once_lose_no_line) {
    // Fifty entries in all stay below the limit of a hundred, so none may be missing for want of a
    // place.
    constexpr int per_game = 25;
    std::vector<pid_t> games;
    for (int game = 0; game < 2; ++game) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0; i < per_game; ++i) {
                const score_entry e = named("g" + std::to_string(game) + "_" + std::to_string(i), 10 + i);
                hiscores_new_entry(e);
                logfile_new_entry(e);
            }
            // _exit skips destructors and exit handlers, so the child neither tears down the
            // fixture that the parent still uses nor carries on with the test run.
            _exit(0);
        }
        games.push_back(pid);
    }
    for (const pid_t pid : games) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(lines_of(scores_path()).size(), 2u * per_game);
    EXPECT_EQ(lines_of(log_path()).size(), 2u * per_game);
}

TEST_F(score_file, the_score_file_named_on_the_command_line_wins) {
    EXPECT_EQ(score_file_path(), dir.path + "scores");
    EXPECT_EQ(log_file_path(), dir.path + "logfile");
    startup_environment.scorefile = dir.path + "other";
    EXPECT_EQ(score_file_path(), dir.path + "other");
}

TEST_F(score_file, random_score_files_never_break_the_reader) {
    std::mt19937 rng(37);
    static constexpr char letters[] = "sc=name=ktyp=mon:race=cls=god=start=2007\n\n::\r\x01\xff";
    // The explicit length takes the literal without its terminator; the NUL is then appended on
    // purpose, so that zero bytes turn up in the text.
    const std::string alphabet = std::string(letters, sizeof letters - 1) + '\0';
    for (int round = 0; round < 60; ++round) {
        // One pass over the text is enough: in a line that starts with two colons the first
        // becomes x, and the second then follows an x and may stay.
        std::string text = random_text(rng, alphabet, 4000);
        // A line that starts with ':' is the old format, which ends the program.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == ':' && (i == 0 || text[i - 1] == '\n'))
                text[i] = 'x';
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the next call. Binary mode keeps the bytes as generated.
        std::ofstream(scores_path(), std::ios::binary) << text;
        hiscores_new_entry(named("fresh", 1));
        const std::vector<std::string> after = names();
        EXPECT_NE(std::find(after.begin(), after.end(), "fresh"), after.end()) << round;
        EXPECT_LE(after.size(), 100u);
    }
}

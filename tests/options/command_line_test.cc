/*
 * Runs the command line parser as the program would, with a first pass that takes the early
 * settings and a second that applies the rest. The parser writes to the globals
 * startup_environment, current_options and game_state, so parse() resets them before a run and the
 * fixture resets them after each test. Results are read from those globals, and refusals from the
 * return value and the captured error output. The remaining tests cover the environment variables,
 * the program directory, the usage text and the making of directories.
 */
#include "options/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/game_state.h"

namespace {

// If the first pass refuses the arguments, the second is not run and its flag stays false.
struct parse_result {
    bool first = false;
    bool second = false;
    std::string errors;
};

// Both passes over the arguments (the program name is added), from fresh records.
parse_result parse(std::vector<std::string> args) {
    // The name goes in before the pointers are collected, because an insertion can move the
    // strings and leave earlier pointers dangling.
    args.insert(args.begin(), "/usr/games/quarn");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // A real argv ends in a null pointer that argc does not count, hence args.size() as the count
    // below.
    argv.push_back(nullptr);
    startup_environment = startup_environment_record();
    reset_options(current_options);
    game_state.map_stat_gen = false;

    parse_result r;
    // One capture spans both passes, so a message printed by either ends up in errors.
    testing::internal::CaptureStderr();
    r.first = parse_command_line(static_cast<int>(args.size()), argv.data(), true);
    if (r.first)
        r.second = parse_command_line(static_cast<int>(args.size()), argv.data(), false);
    r.errors = testing::internal::GetCapturedStderr();
    return r;
}

class command_line : public testing::Test {
protected:
    // Runs even when an assertion ends the test early, so changed globals do not reach the next
    // test.
    void TearDown() override {
        startup_environment = startup_environment_record();
        reset_options(current_options);
        game_state.map_stat_gen = false;
    }
};

struct refusal_case {
    std::vector<std::string> args;
    const char* reason;
};

// An empty reason means the parser refuses without printing anything, as for a repeated option, a
// missing value or a stray word. "--NAME" repeats "-name" because neither the case nor a second
// dash makes a different option. "-5" after "-scores" is not taken as a count but read as an
// option of its own.
const refusal_case refusal_cases[] = {
    {{"name", "Bob"}, "Option 'name' is invalid; options must be prefixed with -\n\n"},
    {{"-nam", "Bob"}, "Unknown option: -nam\n\n"},
    {{"-scores", "-5"}, "Unknown option: -5\n\n"},
    {{"-"}, "Unknown option: -\n\n"},
    {{"-name", "A", "-name", "B"}, ""},
    {{"-name", "A", "--NAME", "B"}, ""},
    {{"-name"}, ""},
    {{"-rc", "-name", "x"}, ""},
    {{"-plain", "word"}, ""},
};

}  // namespace

TEST_F(command_line, refusals_and_their_reasons) {
    for (const auto& c : refusal_cases) {
        SCOPED_TRACE(c.args.front());
        const parse_result r = parse(c.args);
        EXPECT_FALSE(r.first);
        EXPECT_EQ(r.errors, c.reason);
    }
}

TEST_F(command_line, no_arguments_change_nothing) {
    const parse_result r = parse({});
    EXPECT_TRUE(r.first);
    EXPECT_TRUE(r.second);
    EXPECT_TRUE(startup_environment.args.empty());
    // The directory comes from the program name, so it is set even when no options follow.
    EXPECT_EQ(startup_environment.program_dir, "/usr/games/");
    EXPECT_EQ(current_options.sc_entries, 0);
    EXPECT_EQ(current_options.sc_format, -1);
}

TEST_F(command_line, the_second_pass_applies_the_options) {
    const parse_result r = parse({"-NAME", "Bob", "--race", "c", "-class", "b", "-pizza", "Hawaii",
                                  "-plain", "-morgue", "Dumps", "-macro", "Keys/", "-scorefile", "-"});
    EXPECT_TRUE(r.first);
    EXPECT_TRUE(r.second);
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(current_options.player_name, "Bob");
    EXPECT_EQ(current_options.race, 'c');
    EXPECT_EQ(current_options.cls, 'b');
    EXPECT_EQ(startup_environment.pizza, "Hawaii");
    EXPECT_EQ(current_options.char_set, 0);
    EXPECT_EQ(startup_environment.morgue_dir, "Dumps");
    EXPECT_EQ(current_options.macro_dir, "Keys/");
    EXPECT_EQ(startup_environment.scorefile, "-");
    // The 15 words are the arguments without the program name. Two passes have run by now, so the
    // second must not append them again.
    EXPECT_EQ(startup_environment.args.size(), 15u);
    EXPECT_EQ(startup_environment.args.front(), "-NAME");
}

TEST_F(command_line, the_first_pass_only_takes_the_directories_and_the_map_statistics) {
    // Calls the parser directly, since parse() would go on to the second pass and hide what the
    // first one leaves. The first string stands for the program name.
    std::vector<std::string> args = {"/q", "-dir", "Data/", "-rc", "My.rc", "-name", "Bob", "-mapstat"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    EXPECT_TRUE(parse_command_line(static_cast<int>(argv.size()), argv.data(), true));
    EXPECT_EQ(startup_environment.data_dir, "Data/");
    EXPECT_EQ(startup_environment.rc_file, "My.rc");
    EXPECT_TRUE(game_state.map_stat_gen);
    EXPECT_EQ(current_options.player_name, "");
}

TEST_F(command_line, score_counts) {
    // The option picks the format: 1 for -scores, 0 for -tscores, 2 for -vscores. A given count is
    // held within 1 to 100, so 0 becomes 1 and 500 becomes 100, and a word that is no number ends
    // at 1. Without a count the entries are -1, also when the next word is another option.
    const struct {
        std::vector<std::string> args;
        int entries;
        int format;
    } cases[] = {
        {{"-scores"}, -1, 1},
        {{"-scores", "500"}, 100, 1},
        {{"-scores", "0"}, 1, 1},
        {{"-scores", "99999999999999999999"}, 100, 1},
        {{"-tscores", "5"}, 5, 0},
        {{"-vscores", "many"}, 1, 2},
        {{"-vscores", "-name", "x"}, -1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : ""));
        const parse_result r = parse(c.args);
        EXPECT_TRUE(r.second);
        EXPECT_EQ(current_options.sc_entries, c.entries);
        EXPECT_EQ(current_options.sc_format, c.format);
    }
}

TEST_F(command_line, values_that_look_like_options) {
    // A lone dash is accepted as a value, although it is refused where an option is expected.
    EXPECT_TRUE(parse({"-name", "-"}).second);
    EXPECT_EQ(current_options.player_name, "-");
    EXPECT_TRUE(parse({"-plain", "-name", "Bob"}).second);
    EXPECT_EQ(current_options.player_name, "Bob");
    // The 50 belongs to -mapstat; were it left over, it would be a stray word and the line would
    // be refused.
    EXPECT_TRUE(parse({"-mapstat", "50", "-name", "Al"}).second);
    EXPECT_TRUE(game_state.map_stat_gen);
    EXPECT_EQ(current_options.player_name, "Al");
}

TEST_F(command_line, names_are_cut_to_the_name_field) {
    const std::string long_name(100, 'x');
    EXPECT_TRUE(parse({"-name", long_name}).second);
    EXPECT_EQ(current_options.player_name, std::string(max_character_name_length, 'x'));

    setenv("QUARN_NAME", long_name.c_str(), 1);
    setenv("QUARN_PIZZA", "Margherita", 1);
    setenv("QUARN_DIR", "/Data/", 1);
    // Removed in case the shell running the tests has it set, since rc_file is expected to be
    // empty.
    unsetenv("QUARN_RC");
    read_environment();
    // The variables belong to the whole process, so they are removed before the checks and cannot
    // affect later reads.
    unsetenv("QUARN_NAME");
    unsetenv("QUARN_PIZZA");
    unsetenv("QUARN_DIR");
    EXPECT_EQ(startup_environment.name, std::string(max_character_name_length, 'x'));
    EXPECT_EQ(startup_environment.pizza, "Margherita");
    EXPECT_EQ(startup_environment.data_dir, "/Data/");
    EXPECT_EQ(startup_environment.rc_file, "");
}

TEST_F(command_line, program_directory) {
    // The directory keeps its closing separator, slash or backslash, so a file name can be
    // appended directly. A bare program name gives an empty directory.
    const struct {
        const char* path;
        const char* dir;
    } cases[] = {{"/usr/games/quarn", "/usr/games/"}, {"quarn", ""}, {"C:\\Games\\quarn.exe", "C:\\Games\\"}};
    for (const auto& c : cases) {
        set_program_dir(c.path);
        EXPECT_EQ(startup_environment.program_dir, c.dir) << c.path;
    }
}

TEST_F(command_line, the_usage_text) {
    testing::internal::CaptureStdout();
    print_usage_text();
    const std::string text = testing::internal::GetCapturedStdout();
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // these words.
    EXPECT_EQ(text.rfind("Command line options:\n  -name <string>   character name\n", 0), 0u);
    EXPECT_NE(text.find("\n\nHighscore list options: (Can now be redirected to more, etc)\n"),
              std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19);
    // The option is accepted by the parser but left out of the printed help.
    EXPECT_EQ(text.find("mapstat"), std::string::npos);
}

TEST_F(command_line, the_game_directories_are_made_and_the_command_lines_morgue_wins) {
    namespace fs = std::filesystem;
    // The process number keeps two test runs at the same time out of each other's directories.
    const fs::path root = fs::temp_directory_path() / ("quarn_dirs_" + std::to_string(getpid()));
    option_values o;
    // The backslash must come out as a directory separator and a closing slash must be added,
    // giving Saves/Old/.
    o.save_dir = (root / "Saves\\Old").string();
    o.morgue_dir = (root / "unused").string();
    startup_environment.morgue_dir = (root / "Dumps").string();
    check_game_dirs(o);
    EXPECT_EQ(o.save_dir, (root / "Saves/Old/").string());
    EXPECT_EQ(o.morgue_dir, (root / "Dumps/").string());
    EXPECT_TRUE(fs::is_directory(root / "Saves" / "Old"));
    EXPECT_TRUE(fs::is_directory(root / "Dumps"));
    // The directory that lost to the command line's must not be created either.
    EXPECT_FALSE(fs::exists(root / "unused"));
    fs::remove_all(root);
}

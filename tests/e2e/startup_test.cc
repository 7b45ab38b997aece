// The real program from its start up to the score listing: the environment, both passes over
// the command line and the options file, with what reaches each stream and the exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/build_paths.h"
#include "../support/child_process.h"

namespace fs = std::filesystem;

namespace {

// Each test starts the built game as a child process in its own empty directory and compares the
// exit code and the two output streams with fixed text. No run reaches play: it ends with a score
// listing, with a complaint about its input, or at the console, which needs a terminal. The child
// gets a made-up environment, so settings in the shell that runs the tests cannot change which
// files it reads.
const std::string quarn_binary = quarn_game_binary;

// Runs the game in dir with only the given environment (and the sanitizer settings), no
// standard input, and collects both output streams.
child_run run_quarn(const fs::path& dir, const std::vector<std::string>& args,
                    const std::vector<std::string>& environment = {}, const std::string& program = quarn_binary) {
    std::vector<std::string> env = environment;
    // A variable that is unset here is left out rather than passed on empty.
    for (const char* kept : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "PATH"})
        if (const char* value = std::getenv(kept))
            env.push_back(std::string(kept) + "=" + value);
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    // The environment goes by address, so env has to live until run_child returns.
    return run_child(argv, {.dir = dir.string(), .environment = &env});
}

// The command line test compares this with the whole of standard output, so a change to the game's
// usage text, even in spacing, has to be repeated here.
const std::string usage_text =
    "Command line options:\n"
    "  -name <string>   character name\n"
    "  -race <arg>      preselect race (by letter, abbreviation, or name)\n"
    "  -class <arg>     preselect class (by letter, abbreviation, or name)\n"
    "  -pizza <string>  quarn pizza\n"
    "  -plain           don't use IBM extended characters\n"
    "  -dir <path>      quarn directory\n"
    "  -rc <file>       init file name\n"
    "  -morgue <dir>    directory to save character dumps\n"
    "  -macro <dir>     directory to save/find macro.txt\n"
    "\n"
    "Command line options override init file options, which override\n"
    "environment options (QUARN_NAME, QUARN_PIZZA, QUARN_DIR, QUARN_RC).\n"
    "\n"
    "Highscore list options: (Can now be redirected to more, etc)\n"
    "  -scores [N]            highscore list\n"
    "  -tscores [N]           terse highscore list\n"
    "  -vscores [N]           verbose highscore list\n"
    "  -scorefile <filename>  scorefile to report on\n";

// An empty working directory for each test.
class startup : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(quarn_binary)) << "the game binary is not built: " << quarn_binary;
        // The process id keeps test programs running side by side apart, and the test name does
        // the same for tests within one program.
        dir = fs::temp_directory_path() /
              ("quarn_startup_" + std::to_string(getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        // TearDown also runs after a failed assertion in SetUp. If the binary was not found, dir
        // is still empty and there is nothing to remove.
        if (!dir.empty())
            fs::remove_all(dir);
    }

    // Any folder in the name must exist already, because ofstream creates none. The stream is a
    // temporary that closes at the end of the statement, so the text is written out before the
    // game starts.
    void write_file(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
    }

    fs::path dir;
};

}  // namespace

TEST_F(startup, without_a_terminal_the_game_stops_at_the_console_with_its_message) {
    const child_run run = run_quarn(dir, {"-dir", std::string(quarn_source_dir) + "/dat"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "Could not initialise dazi32d console support. "
              "The game needs a terminal on its standard input and output.\n");
    // The directories were checked and made before the console.
    EXPECT_TRUE(fs::is_directory(dir / "saves"));
    EXPECT_TRUE(fs::is_directory(dir / "morgue"));
}

// The build links the data beside the program, and the program looks there too.
TEST_F(startup, the_game_finds_its_data_from_any_working_directory) {
    // The working directory is empty and no -dir is given, so the data can only be found by way of
    // the program's own place.
    const child_run run = run_quarn(dir, {});
    EXPECT_EQ(run.exit_code, 1);
    // Past every data file the start reads, up to the console.
    EXPECT_EQ(run.err,
              "Could not initialise dazi32d console support. "
              "The game needs a terminal on its standard input and output.\n");
}

TEST_F(startup, without_its_data_the_game_names_the_missing_file_and_makes_no_folders) {
    // The program alone in a folder, with no data beside it or in the working directory.
    fs::create_directories(dir / "bin");
    // The real binary has its data beside it, so this holds only while the game looks beside the
    // path it was started by and not beside the link's target.
    fs::create_symlink(quarn_binary, dir / "bin" / "quarn");
    const child_run run = run_quarn(dir, {}, {}, (dir / "bin" / "quarn").string());
    EXPECT_EQ(run.exit_code, 1);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check
    // and further error text may follow.
    EXPECT_EQ(run.err.rfind("Cannot find data file 'clua/macro.lua' anywhere, aborting\n", 0), 0u) << run.err;
    EXPECT_FALSE(fs::exists(dir / "saves"));
    EXPECT_FALSE(fs::exists(dir / "morgue"));
}

TEST_F(startup, score_listings_without_a_score_file) {
    // With no score file, every form has to succeed with the same single line: a double dash with
    // capitals, a count, a count far above the entries, a named file that does not exist, and
    // another option ahead of the listing.
    const std::vector<std::vector<std::string>> listings = {
        {"-scores"}, {"--TSCORES", "5"}, {"-vscores", "500"}, {"-scorefile", "missing"},
        {"-mapstat", "-scores"},
    };
    for (const auto& args : listings) {
        SCOPED_TRACE(args.front());
        const child_run run = run_quarn(dir, args);
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.out, "No scores.\n");
        EXPECT_EQ(run.err, "");
    }
}

// Two games of a score file, best first.
const std::string two_games =
    "v=0.3-3:lv=0.1:name=Ann:uid=0:race=Human:cls=Fighter:char=HuFi:xl=7:sk=Fighting:sklev=9:"
    "title=Grunt:place=D::4:br=D:lvl=4:ltyp=D:hp=-2:mhp=40:mmhp=40:str=14:int=9:dex=12:dur=300:turn=900:sc=2200:"
    "ktyp=mon:killer=an orc\n"
    "v=0.3-3:lv=0.1:name=Bob:uid=0:race=Hill Orc:cls=Berserker:char=HOBe:xl=3:sk=Axes:sklev=4:"
    "place=Lair::2:br=Lair:lvl=2:ltyp=D:hp=-9:mhp=20:mmhp=20:str=16:int=6:dex=10:dur=200:turn=500:"
    "sc=310:ktyp=lava\n";

TEST_F(startup, score_listings_print_the_score_file) {
    fs::create_directories(dir / "saves");
    write_file("saves/scores", two_games);

    // A count of 1 cuts the list after Ann, the higher score. Her char=HuFi and xl=7 become
    // "HuFi-07".
    child_run run = run_quarn(dir, {"-tscores", "1"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "  1.    2200 Ann        HuFi-07 slain by an orc (D:4)\n");

    run = run_quarn(dir, {"-scores"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out,
              "  1.    2200 Ann the Human Fighter (level 7, -2/40 HPs)\n"
              "             Slain by an orc on Level 4 of the Dungeon.\n"
              "             \n"
              "  2.     310 Bob the Hill Orc Berserker (level 3, -9/20 HPs)\n"
              "             Took a swim in molten lava on Level 2 of the Lair of Beasts.\n"
              "             \n");

    run = run_quarn(dir, {"-vscores", "2"});
    EXPECT_EQ(run.exit_code, 0);
    // The entry's dur=300 is in seconds, hence 00:05:00, while turn=900 is printed as it stands.
    EXPECT_NE(run.out.find("             The game lasted 00:05:00 (900 turns).\n"), std::string::npos);
    EXPECT_NE(run.out.find("\n  2.     310 Bob the "), std::string::npos);

    write_file("other", two_games);
    // Without a listing option the entries come out raw. The first line is compared in full, its
    // newline included; the second is covered only by the count of two newlines.
    run = run_quarn(dir, {"-scorefile", "other"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), two_games.substr(0, two_games.find('\n') + 1));
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
    EXPECT_EQ(run.err, "");
}

TEST_F(startup, an_old_score_file_ends_the_listing) {
    // The old-style line stands second, after an entry in the name=value form, and must still end
    // the run with exit code 1.
    write_file("old", "name=Ann:sc=5\n:4.0:style\n");
    const child_run run = run_quarn(dir, {"-scores", "-scorefile", "old"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err.rfind("Cannot read 4.0-style scorefiles\n", 0), 0u);
}

TEST_F(startup, a_bad_command_line_gives_its_reason_and_the_usage) {
    // The first three rows name a reason on the error stream. The last three, a repeated option, a
    // word after an option that takes none and an option lacking its value, give the usage alone.
    // "-5" is reported as an unknown option, not as a bad count. In all six the usage goes to
    // standard output and the reason stays apart from it.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"name", "Bob"}, "Option 'name' is invalid; options must be prefixed with -\n\n"},
        {{"-nam", "Bob"}, "Unknown option: -nam\n\n"},
        {{"-scores", "-5"}, "Unknown option: -5\n\n"},
        {{"-name", "A", "-name", "B"}, ""},
        {{"-plain", "word"}, ""},
        {{"-rc"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const child_run run = run_quarn(dir, c.args);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, c.reason);
        EXPECT_EQ(run.out, usage_text);
    }
}

TEST_F(startup, the_options_file_is_searched_for_and_its_complaints_go_to_the_error_stream) {
    // Every file holds a different bad setting, so the complaint shows which file was read.
    write_file("init.txt", "hp_warning = 500\n");
    write_file("env.rc", "mp_warning = 300\n");
    write_file("line.rc", "# from the command line\nchar_set = klingon\nnote_hp_percent = -2\n");
    fs::create_directories(dir / "data");
    write_file("data/init.txt", "autopickup = $q\n");

    // Comparing the whole error stream also proves that no second file was read. With QUARN_RC
    // set, for example, only the MP complaint of env.rc appears and the HP complaint of init.txt
    // does not.
    EXPECT_EQ(run_quarn(dir, {"-scores"}).err, "Bad HP warning percentage -- 500\n");
    EXPECT_EQ(run_quarn(dir, {"-scores"}, {"QUARN_RC=env.rc"}).err, "Bad MP warning percentage -- 300\n");
    EXPECT_EQ(run_quarn(dir, {"-scores"}, {"QUARN_DIR=data/"}).err,
              "Bad object type 'q' for autopickup.\n");
    EXPECT_EQ(run_quarn(dir, {"-dir", "data/", "-scores"}).err, "Bad object type 'q' for autopickup.\n");
    // Without its final "/" the directory is searched all the same.
    EXPECT_EQ(run_quarn(dir, {"-dir", "data", "-scores"}).err, "Bad object type 'q' for autopickup.\n");

    // The command line's -rc replaces the environment's; the reading goes on past complaints.
    const child_run run = run_quarn(dir, {"-rc", "line.rc", "-scores"}, {"QUARN_RC=env.rc"});
    // Complaints about options do not stop the program: the listing is still printed and the exit
    // code stays 0.
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "Bad character set: klingon\nBad HP note percentage -- -2\n");
    EXPECT_EQ(run.out, "No scores.\n");
}

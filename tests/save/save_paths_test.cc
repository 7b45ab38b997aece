/*
 * Checks how save names are built and cleaned, how data files are searched for, and how
 * directories and shared files are handled. The path functions read the global options and startup
 * environment, which the tests change and then put back. The directory fixture does this in
 * TearDown, while the plain tests keep their own copy of the options. Tests that need real files
 * work below a scratch directory named after the process and the test.
 */
#include "save/save_paths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/branch.h"
#include "core/place.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "save/level_files.h"
#include "../support/odd_files.h"

namespace fs = std::filesystem;

namespace {

// A fresh directory under the system's temporary directory, removed afterwards.
class scratch_dir : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("quarn_save_" + std::to_string(getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root);
        // The data search reads this global, so its old value is kept for TearDown.
        saved_environment = startup_environment;
    }
    void TearDown() override {
        fs::remove_all(root);
        startup_environment = saved_environment;
        reset_options(current_options);
    }

    // Creates the missing parent directories too and writes two bytes, "x" and a newline, which
    // later checks count on.
    std::string make_file(const std::string& relative) {
        const fs::path p = root / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x\n";
        return p.string();
    }

    fs::path root;
    startup_environment_record saved_environment;
};

}  // namespace

TEST(save_paths, save_directory_names) {
    option_values saved = current_options;
    current_options.save_dir = "saves/";
    // The space and the exclamation mark are dropped from the name, and the extension is added
    // after that.
    EXPECT_EQ(get_savedir_filename("Sir Bob!", "", "sav"), "saves/SirBob.sav");
    EXPECT_EQ(get_savedir_filename("Sir Bob!", "", "01a"), "saves/SirBob.01a");
    EXPECT_EQ(get_savedir_filename("start", "ns", "prf"), "saves/startns.prf");
    EXPECT_EQ(get_savedir_filename("x", "", ""), "saves/x");
    // The dots of the name go, while the one before the extension stays.
    EXPECT_EQ(get_savedir_filename("...", "", "sav"), "saves/.sav");
    // Separators never take a name out of its directory.
    EXPECT_EQ(get_savedir_filename("../../etc/passwd", "", ""), "saves/etcpasswd");
    // The base name is cut to 250 letters before the extension is added, so the extension always
    // survives.
    EXPECT_EQ(get_savedir_filename(std::string(300, 'a') + "b", "", "sav"),
              "saves/" + std::string(250, 'a') + ".sav");
    EXPECT_EQ(get_savedir_path("des"), "saves/des");
    current_options = saved;
}

TEST(save_paths, file_name_parts) {
    EXPECT_EQ(get_parent_directory("file"), "");
    // A slash wins over a backslash even when the backslash comes later, so "b\c" counts as the
    // file name here.
    EXPECT_EQ(get_parent_directory("a/b\\c"), "a/");
    EXPECT_EQ(get_parent_directory("a\\b"), "a\\");
    EXPECT_EQ(get_base_filename("a\\b/c"), "c");
    EXPECT_EQ(get_base_filename("a\\b"), "b");
    EXPECT_EQ(get_base_filename("plain"), "plain");
    // Only the last extension is exchanged; a name without one simply gets the new one.
    EXPECT_EQ(change_file_extension("x.y.des", ".idx"), "x.y.idx");
    EXPECT_EQ(change_file_extension("x", ".idx"), "x.idx");
}

TEST_F(scratch_dir, data_files_are_found_in_search_order) {
    startup_environment.data_dir = (root / "data").string();  // no final separator
    startup_environment.program_dir = (root / "prog").string() + "/";
    make_file("prog/dat/clua/a.lua");
    EXPECT_EQ(datafile_path("clua/a.lua", false), (root / "prog/dat/clua/a.lua").string());

    // Resolves to a docs directory beside data, so there are two files named a.lua, and the one
    // inside data must be returned.
    make_file("data/../docs/a.lua");
    make_file("data/docs/a.lua");
    EXPECT_EQ(datafile_path("a.lua", false), (root / "data/docs/a.lua").string());

    make_file("data/clua/a.lua");
    // "./" comes before the bare base.
    EXPECT_EQ(datafile_path("clua/a.lua", false), (root / "data/./clua/a.lua").string());

    EXPECT_EQ(datafile_path("no_such_file.txt", false), "");
    // The name as given is tried first only when asked.
    const std::string bare = make_file("bare.txt");
    EXPECT_EQ(datafile_path(bare, false, true), bare);
}

// What stands at a candidate in place of a file is passed by, never opened or waited on, and
// a real file later in the search is found; with none, the search finds nothing.
TEST_F(scratch_dir, a_candidate_that_is_no_regular_file_is_passed_by) {
    startup_environment.data_dir = (root / "data").string() + "/";
    startup_environment.program_dir = "";
    const std::string first = (root / "data/dat/clua/a.lua").string();
    const std::string second = (root / "data/docs/clua/a.lua").string();
    fs::create_directories(root / "data/dat/clua");
    fs::create_directories(root / "data/docs/clua");
    for (const stand_in_file& stand_in : stand_in_files) {
        SCOPED_TRACE(stand_in.what);
        // Puts something other than a regular file at the earlier place of the search, data/dat,
        // while the real file is later made in data/docs.
        ASSERT_EQ(stand_in.make(first), 0);
        EXPECT_FALSE(file_exists(first));
        EXPECT_EQ(datafile_path("clua/a.lua", false), "");
        EXPECT_EQ(datafile_path(first, false, true), "");
        make_file("data/docs/clua/a.lua");
        EXPECT_EQ(datafile_path("clua/a.lua", false), second);
        fs::remove_all(first);
        fs::remove(second);
    }
}

TEST_F(scratch_dir, directories_are_normalised_and_made) {
    std::string dir = (root / "saves\\old").string();
    // The string is rewritten in place: the backslash becomes a slash and a final slash is added,
    // so a file name can be appended directly.
    EXPECT_TRUE(check_dir("Save directory", dir));
    EXPECT_EQ(dir, (root / "saves/old/").string());
    EXPECT_TRUE(fs::is_directory(root / "saves" / "old"));

    std::string empty;
    // An empty setting is accepted and stays empty, without gaining a slash that would point it at
    // the root.
    EXPECT_TRUE(check_dir("Save directory", empty));
    EXPECT_EQ(empty, "");

    EXPECT_TRUE(create_directories((root / "a//b").string()));
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));

    // Below a plain file nothing can be made.
    std::string blocked = make_file("file") + "/sub";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(check_dir("Morgue directory", blocked));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Morgue directory \"" + blocked + "\" does not exist and I can't create it.\n");
    std::string quiet = blocked;
    testing::internal::CaptureStderr();
    // The third argument silences the message only; the failure is still returned.
    EXPECT_FALSE(check_dir("Data file cache", quiet, true));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(scratch_dir, file_times) {
    const std::string a = make_file("a");
    const std::string b = make_file("b");
    // Set explicitly, since two files made one after the other could carry the same time.
    fs::last_write_time(a, fs::last_write_time(b) + std::chrono::seconds(10));
    EXPECT_TRUE(file_is_newer(a, b));
    EXPECT_FALSE(file_is_newer(b, a));
    // A missing file has time 0, so an existing one counts as newer.
    EXPECT_TRUE(file_is_newer(a, (root / "missing").string()));
    EXPECT_EQ(file_modtime((root / "missing").string()), 0);
    EXPECT_TRUE(file_exists(a));
    EXPECT_FALSE(file_exists((root / "missing").string()));
}

TEST(save_paths, level_files_bones_and_preferences_have_their_names) {
    option_values saved = current_options;
    current_options.save_dir = "saves/";
    // Depth counts from 0 and the name from 1, so depth 11 gives "12". In a branch the number is
    // the level within that branch, followed by the branch's letter. The four special level types
    // have fixed names that ignore depth and branch.
    const struct {
        int depth;
        int branch;
        int level_type;
        const char* extension;
    } cases[] = {
        {0, BRANCH_DUNGEON, LEVEL_DUNGEON, "01a"},
        {11, BRANCH_DUNGEON, LEVEL_DUNGEON, "12a"},
        {absolute_depth(BRANCH_VAV, 1), BRANCH_VAV, LEVEL_DUNGEON, "01v"},
        {absolute_depth(BRANCH_LAIR, 3), BRANCH_LAIR, 5, "03e"},  // outside 1-4: numbered
        {7, BRANCH_DUNGEON, LEVEL_LABYRINTH, "lab"},
        {7, BRANCH_DUNGEON, LEVEL_ABYSS, "abs"},
        {7, BRANCH_DUNGEON, LEVEL_PANDEMONIUM, "pan"},
        {7, BRANCH_DUNGEON, LEVEL_PORTAL_VAULT, "ptl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        EXPECT_EQ(level_file_extension(c.depth, c.branch, c.level_type), c.extension);
        EXPECT_EQ(make_level_filename("Sir Bob!", c.depth, c.branch, c.level_type),
                  std::string("saves/SirBob.") + c.extension);
    }
    // Nothing of the name survives the cleaning, which leaves just the dot and the extension.
    EXPECT_EQ(make_level_filename("!!", 0, 0, 0), "saves/.01a");
    EXPECT_EQ(get_savedir_filename("bones", "", level_file_extension(0, 0, LEVEL_ABYSS)), "saves/bones.abs");
    EXPECT_EQ(startup_prefs_filename(), "saves/startns.prf");
    current_options = saved;
}

TEST_F(scratch_dir, shared_files_open_only_to_read_a_regular_file_and_close_unless_standard_input) {
    const std::string plain = make_file("plain");
    std::FILE* file = open_shared_file("r", plain);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fgetc(file), 'x');
    close_shared_file(file, "r", plain);
    // Closing a null file must do nothing, so callers can pass on a failed open.
    close_shared_file(nullptr, "r", "x");
    close_shared_file(stdin, "r", "-");
    // F_GETFD returns -1 for a closed descriptor, so this shows that standard input was left open.
    EXPECT_NE(fcntl(0, F_GETFD), -1);  // still open
    EXPECT_EQ(open_shared_file("r", "/no/such/file"), nullptr);
    // A device or a FIFO is never opened, so never waited on; writing goes through the writer.
    const std::string fifo = (root / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/null"), fifo})
        EXPECT_EQ(open_shared_file("rb", path), nullptr) << path;
    for (const char* mode : {"w", "a", "r+"}) {
        EXPECT_EQ(open_shared_file(mode, plain), nullptr) << mode;
        EXPECT_EQ(errno, EINVAL);
    }
    // The two bytes that make_file wrote. Opening with "w" would have cut the file to 0.
    EXPECT_EQ(fs::file_size(plain), 2u);  // the refused modes truncated nothing
    // A lock asked for writing gets no file either, but still keeps the name it was given.
    const file_lock lock("saves/des/x.idx", "wb");
    EXPECT_EQ(lock.file, nullptr);
    EXPECT_EQ(lock.file_name, "saves/des/x.idx");
}

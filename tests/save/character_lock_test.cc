/*
 * Checks who may claim a character's save and what happens to a commit that was cut off. Each test
 * lays out files by hand in its own temporary directory, typically an old save, a temporary with
 * the new bytes and a commit record naming both. Starts that may end the program run in child
 * processes, whose exit code and output are examined, while the lock of a running game is held by
 * the test process itself. Comparing the directory before and after shows whether a refused start
 * touched it.
 */
#include "save/character_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "core/game_state.h"
#include "options/option_values.h"
#include "../support/ending_child.h"
#include "../support/global_reset.h"
#include "../support/temp_directory.h"

namespace {

// The base class resets the globals first, and only then is save_dir pointed at the temporary
// directory, so the setting is made on fresh options. Names are appended straight to dir.path,
// which therefore has to end in a separator.
class character_lock : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        current_options.save_dir = dir.path;
    }

    // Maps each file name to its bytes, so one comparison catches a file that was changed, added
    // or removed.
    std::map<std::string, std::vector<unsigned char>> contents() const {
        std::map<std::string, std::vector<unsigned char>> files;
        for (const std::string& name : dir.file_names())
            files[name] = file_bytes(dir.path + name);
        return files;
    }

    temp_directory dir;
};

TEST_F(character_lock, a_second_game_with_the_name_ends_at_once_touching_nothing) {
    // The lock stays in game_state.character_lock, and so is held by this process until the reset
    // further down.
    claim_character_save("Kim");
    ASSERT_TRUE(game_state.character_lock && game_state.character_lock->held());
    // A cut-off save the second game must not finish while the first plays on.
    write_file_bytes(dir.path + "Kim.sav", {'o', 'l', 'd'});
    write_file_bytes(dir.path + "Kim.sav.a1B2c3", {'n', 'e', 'w'});
    const std::string record = "quarn commit record 1\nrename\tKim.sav.a1B2c3\tKim.sav\nend\n";
    write_file_bytes(dir.path + "Kim.commit", std::vector<unsigned char>(record.begin(), record.end()));
    // Taken once the lock, the save, its temporary and the record are all in place, so the
    // comparison covers each of them.
    const auto before = contents();

    ending_child second([] { claim_character_save("Kim"); }, false);
    EXPECT_EQ(second.exit_code(), 1);
    EXPECT_NE(second.all_written().find("Another game is being played as Kim."), std::string::npos)
        << second.all_written();
    EXPECT_EQ(contents(), before);
    // Nor the start of another character's game.
    ending_child other([] {
        // This sweep looks at other characters' saves too, and must pass over Kim's because its
        // lock is held. Exit code 0 shows that both calls returned; _exit also keeps the child
        // from running exit handlers it shares with the test process.
        finish_unclaimed_saves();
        claim_character_save("Lee");
        _exit(0);
    });
    EXPECT_EQ(other.exit_code(), 0);
    EXPECT_EQ(contents().count("Kim.commit"), 1u);

    // Once the first game is over, the next start finishes its save before anything is read.
    game_state.character_lock.reset();
    // No sweep is run here: claiming the name has to finish the save by itself. The rename puts
    // "new" in Kim.sav and uses up the temporary, and the record goes last.
    ending_child third([] {
        claim_character_save("Kim");
        _exit(0);
    });
    EXPECT_EQ(third.exit_code(), 0);
    EXPECT_EQ(file_bytes(dir.path + "Kim.sav"), (std::vector<unsigned char>{'n', 'e', 'w'}));
    EXPECT_EQ(contents().count("Kim.commit"), 0u);
    EXPECT_EQ(contents().count("Kim.sav.a1B2c3"), 0u);
}

TEST_F(character_lock, a_save_left_by_a_game_no_longer_running_is_finished_at_start) {
    write_file_bytes(dir.path + "Kim.sav", {'o', 'l', 'd'});
    write_file_bytes(dir.path + "Kim.sav.a1B2c3", {'n', 'e', 'w'});
    const std::string record = "quarn commit record 1\nrename\tKim.sav.a1B2c3\tKim.sav\nend\n";
    write_file_bytes(dir.path + "Kim.commit", std::vector<unsigned char>(record.begin(), record.end()));
    // Nobody holds Kim's lock, so the sweep may finish the commit without the character being
    // claimed.
    finish_unclaimed_saves();
    EXPECT_EQ(file_bytes(dir.path + "Kim.sav"), (std::vector<unsigned char>{'n', 'e', 'w'}));
    EXPECT_EQ(contents().count("Kim.commit"), 0u);
}

TEST_F(character_lock, a_damaged_record_ends_the_start_of_its_character) {
    const std::string record = "quarn commit record 1\nremove\t../elsewhere.sav\nend\n";
    write_file_bytes(dir.path + "Kim.commit", std::vector<unsigned char>(record.begin(), record.end()));
    finish_unclaimed_saves();  // left for the character's own start
    // Taken after the sweep, so anything the sweep itself leaves behind counts as the state before
    // the claim.
    const auto before = contents();
    ending_child start([] { claim_character_save("Kim"); }, false);
    EXPECT_EQ(start.exit_code(), 1);
    const std::string written = start.all_written();
    EXPECT_NE(written.find("The last save of Kim was cut off and cannot be finished."), std::string::npos) << written;
    EXPECT_NE(written.find("is damaged: line 2 names a file that is not one of this save"), std::string::npos)
        << written;
    EXPECT_EQ(contents(), before);
}

// A lock or a record that is no file to read ends the start with its own text at once, and
// nothing in the directory changes.
TEST_F(character_lock, a_lock_or_record_that_is_not_a_regular_file_ends_the_start) {
    // Each make function returns 0 on success, as mkfifo, mkdir and symlink do. For Kim.lock the
    // text after the colon is the system's wording for EINVAL, EISDIR or ENOENT; the Kim.commit
    // rows share one message.
    const struct {
        const char* file;
        const char* what;
        int (*make)(const char* path);
        const char* says;
    } rows[] = {
        {"Kim.lock", "a FIFO", [](const char* p) { return mkfifo(p, 0600); },
         "The save of Kim cannot be locked: Invalid argument"},
        {"Kim.lock", "a directory", [](const char* p) { return mkdir(p, 0700); },
         "The save of Kim cannot be locked: Is a directory"},
        {"Kim.lock", "a dangling link", [](const char* p) { return symlink("nowhere", p); },
         "The save of Kim cannot be locked: No such file or directory"},
        {"Kim.commit", "a FIFO", [](const char* p) { return mkfifo(p, 0600); },
         "The last save of Kim was cut off and cannot be finished."},
        {"Kim.commit", "a directory", [](const char* p) { return mkdir(p, 0700); },
         "The last save of Kim was cut off and cannot be finished."},
        {"Kim.commit", "a dangling link", [](const char* p) { return symlink("nowhere", p); },
         "The last save of Kim was cut off and cannot be finished."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + ", " + row.what);
        const std::string path = dir.path + row.file;
        ASSERT_EQ(row.make(path.c_str()), 0);
        // Without this file the Kim.commit rows would gain a Kim.lock during the start, and the
        // two lists of names would differ.
        if (std::string(row.file) != "Kim.lock")  // the lock a start always makes
            write_file_bytes(dir.path + "Kim.lock", {});
        // Only names are compared here, because reading a FIFO that has no writer could block.
        const std::vector<std::string> before = dir.file_names();
        ending_child start([] { claim_character_save("Kim"); }, false);
        EXPECT_EQ(start.exit_code(), 1);
        EXPECT_NE(start.all_written().find(row.says), std::string::npos) << start.all_written();
        EXPECT_EQ(dir.file_names(), before);
        // This removes a link itself and not its target, and an empty directory as well. In the
        // Kim.lock rows the second call finds nothing, which is no error.
        std::filesystem::remove(path);
        std::filesystem::remove(dir.path + "Kim.lock");
    }
}

}  // namespace

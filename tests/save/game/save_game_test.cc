/*
 * Saves a character named Tess, restores it, and damages or blocks its files to see how the
 * program ends. The tests share the global player, options and notes, so a round trip has to reset
 * those globals between the save and the restore. Calls that end the process run in a child, and
 * the parent then checks its output, its exit code and the files left on disk. The directory
 * setting and the player's name together decide which files are touched, so both must be set
 * before a save or a restore.
 */
#include "save/game/save_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/game_state.h"
#include "options/option_values.h"
#include "world/player.h"
#include "records/notes.h"
#include "save/data_file_path.h"
#include "save/game/level_change.h"
#include "../../support/ending_child.h"
#include "../../support/global_reset.h"
#include "../../support/rich_character.h"
#include "../../support/temp_directory.h"

namespace {

class save_game_files : public clean_globals {
protected:
    void SetUp() override {
        // The base runs first, and the name is set last so that it wins over whatever the rich
        // character brings; file() relies on it being "Tess".
        clean_globals::SetUp();
        current_options.save_dir = dir.path;
        make_rich_character();
        std::strcpy(you.player_name, "Tess");
    }

    // Nothing is put between the directory and the name, so dir.path must end in a separator:
    // "sav" gives dir.path followed by "Tess.sav".
    std::string file(const char* extension) const { return dir.path + "Tess." + extension; }

    temp_directory dir;
};

TEST_F(save_game_files, a_save_that_stays_writes_the_files_and_comes_back_whole) {
    set_notes_active(true);
    record_note(note_record(nk_user_note, 0, 0, "a note for later"), true);
    // Kept in a local because the reset below wipes the global player.
    const int gold = you.gold;

    save_game(false);
    EXPECT_FALSE(game_state.saving_game);
    for (const char* extension : {"sav", "nts", "kil"})
        EXPECT_TRUE(file_exists(file(extension))) << extension;

    // After the wipe, matching values can only have come from the files. The directory and the
    // name are set again because the restore finds its files by them.
    reset_all_globals();
    current_options.save_dir = dir.path;
    std::strcpy(you.player_name, "Tess");
    restore_game();
    EXPECT_EQ(you.gold, gold);
    EXPECT_STREQ(you.player_name, "Tess");
    ASSERT_EQ(note_list.size(), 1u);
    EXPECT_EQ(note_list[0].name, "a note for later");
}

TEST_F(save_game_files, a_save_inside_a_save_leaves_the_flag_set) {
    // Stands for an outer save in progress. The inner save must put back the value it found rather
    // than simply clear the flag.
    game_state.saving_game = true;
    save_game(false);
    EXPECT_TRUE(game_state.saving_game);
}

TEST_F(save_game_files, a_restore_without_side_files_keeps_their_owners_empty) {
    save_game(false);
    for (const char* extension : {"nts", "kil"})
        std::remove(file(extension).c_str());
    reset_all_globals();
    current_options.save_dir = dir.path;
    std::strcpy(you.player_name, "Tess");
    restore_game();
    EXPECT_TRUE(note_list.empty());
    EXPECT_TRUE(you.kills->empty());
}

// The program's endings, each in a child process.
struct ending_case {
    const char* what;
    // Turns the bytes of a good save into the damaged ones. It is a plain function pointer, so the
    // lambdas in the table cannot capture anything.
    std::vector<unsigned char> (*bytes)(const std::vector<unsigned char>& saved);
    const char* message;
};

TEST_F(save_game_files, a_damaged_character_file_ends_the_program_with_its_message) {
    save_game(false);
    const std::vector<unsigned char> saved = file_bytes(file("sav"));
    const ending_case cases[] = {
        {"one byte", [](const std::vector<unsigned char>&) { return std::vector<unsigned char>{3}; },
         "Savefile appears to be invalid."},
        {"wrong major version",
         [](const std::vector<unsigned char>& s) {
             std::vector<unsigned char> b = s;
             // Byte 0 holds the major version; a good file has 3 there.
             b[0] = 4;
             return b;
         },
         "Savefile appears to be invalid."},
        {"bytes after the last chunk",
         [](const std::vector<unsigned char>& s) {
             std::vector<unsigned char> b = s;
             // A well-formed extra chunk: id 99 in two bytes, length 1 in four, then the single
             // byte 7. Only its place after the last expected chunk makes the file bad.
             b.insert(b.end(), {0, 99, 0, 0, 0, 1, 7});
             return b;
         },
         "Incomplete read of"},
    };
    for (const ending_case& c : cases) {
        // Rebuilt from the good bytes on every pass, so one damage never adds to another.
        write_file_bytes(file("sav"), c.bytes(saved));
        ending_child child([] { restore_game(); }, false);
        EXPECT_NE(child.read_until(c.message).find(c.message), std::string::npos) << c.what;
        EXPECT_EQ(child.exit_code(), 255) << c.what;
        // A failed load must not rewrite or remove the file.
        EXPECT_EQ(file_bytes(file("sav")), c.bytes(saved)) << c.what << ": the file stays as it was";
    }
}

TEST_F(save_game_files, a_missing_character_file_ends_the_program) {
    ending_child child([] { restore_game(); }, false);
    EXPECT_NE(child.read_until("for reading!").find("Unable to open " + file("sav") + " for reading!"),
              std::string::npos);
    EXPECT_EQ(child.exit_code(), 255);
}

TEST_F(save_game_files, a_leaving_save_says_goodbye_and_keeps_a_farewell_unformatted) {
    {
        ending_child child([] { save_game(true); }, false);
        EXPECT_NE(child.read_until("Tess!").find("See you soon, Tess!"), std::string::npos);
        EXPECT_EQ(child.exit_code(), 0);
    }
    {
        // The percent signs would ask for arguments that do not exist if the farewell were used as
        // a format string, so it has to be printed as it stands.
        ending_child child([] { save_game(true, "100% done, %s %d"); }, false);
        EXPECT_NE(child.read_until("%d").find("100% done, %s %d"), std::string::npos);
        EXPECT_EQ(child.exit_code(), 0);
    }
    EXPECT_TRUE(file_exists(file("sav")));
    EXPECT_TRUE(file_exists(file("ptl")));  // the portal level the player stands on
}

TEST_F(save_game_files, a_leaving_save_during_a_level_entry_writes_no_level_file) {
    // With this flag set, the leaving save still writes the character but skips the level, unlike
    // the test above, where "ptl" appears.
    you.entering_level = true;
    ending_child child([] { save_game(true); }, false);
    EXPECT_EQ(child.exit_code(), 0);
    EXPECT_TRUE(file_exists(file("sav")));
    EXPECT_FALSE(file_exists(file("ptl")));
}

// A save refused by the system gives its reason whole, however long the paths before it: the
// system's error text ends the message. The child gives up root's rights first, which would
// let it write to the read-only directory.
TEST_F(save_game_files, a_refused_save_gives_the_system_error_whole) {
    const std::string locked = dir.path + "read-only-saves/";
    // Mode 0555 lets the directory be entered and listed, but no file can be created in it.
    ASSERT_EQ(mkdir(locked.c_str(), 0555), 0);
    // Once the child is user 65534 it must still pass through the parent directory to reach the
    // locked one, and 0755 gives other users that right.
    ASSERT_EQ(chmod(dir.path.c_str(), 0755), 0);
    current_options.save_dir = locked;
    const struct {
        const char* name;
        void (*save)();
        std::string refusal;
    } rows[] = {
        {"the game", [] { save_game(true); }, "Unable to open \"" + locked + "Tess.sav\" for writing!\n: "},
        {"a level", [] { save_level(0, LEVEL_DUNGEON, BRANCH_DUNGEON); },
         "Unable to open \"" + locked + "Tess.01a\" for writing: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ending_child child(
            [&] {
                // The group goes first, because after setuid the process no longer has the right
                // to change it. Exit code 98 differs from the 255 expected below, so a failed
                // change of user is not mistaken for a refused save.
                if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                    _exit(98);
                row.save();
            },
            false);
        EXPECT_EQ(child.exit_code(), 255);
        const std::string said = child.all_written();
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // output begins with the refusal.
        EXPECT_EQ(said.rfind(row.refusal, 0), 0u) << said;
        EXPECT_NE(said.find("cannot create a file beside " + locked), std::string::npos) << said;
        const std::string end = ": Permission denied\n";
        // The min keeps the start from wrapping below zero when the output is shorter than the
        // expected ending.
        EXPECT_EQ(said.substr(said.size() - std::min(said.size(), end.size())), end) << said;
        // Not even a temporary file may stay behind.
        EXPECT_TRUE(std::filesystem::is_empty(locked));
    }
}

}  // namespace

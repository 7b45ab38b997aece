/*
 * Checks how the description, shout and speech databases are built from text files, kept or
 * rebuilt at the next start, and read by key. The fixture gives each test its own data and save
 * directories and points the global options at them, so open_text_databases works on throwaway
 * files. The tests rewrite texts, move file times relative to the databases and open again; which
 * wording a lookup returns then shows whether the old database was kept. The last test leaves the
 * fixture and builds from the game's own texts.
 */
#include "describe/text/text_database_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/global_reset.h"
#include "../../support/temp_directory.h"
#include "../../support/text_databases.h"
#include "options/command_line.h"
#include "options/option_values.h"

namespace {

namespace fs = std::filesystem;

// A data directory of the test's own with the five texts, and a save directory beside it.
class text_database_files : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        fs::create_directories(data.path + "descript");
        // Each text holds one entry whose key and wording carry the file's name: monsters.txt
        // answers "monsters key" with "first monsters". A lookup thus tells both which file it
        // came from and, once a test writes "second monsters", which build.
        for (const char* name : {"features", "items", "monsters", "spells", "shout", "speak"})
            write(name, std::string("%%%%\n") + name + " key\nfirst " + name + "\n");
        startup_environment.data_dir = data.path;
        current_options.save_dir = saves.path;
    }

    void write(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a caller sets the file's time. An existing file is replaced, not appended to.
        std::ofstream(text_path(name)) << text;
    }
    std::string text_path(const std::string& name) const { return data.path + "descript/" + name + ".txt"; }
    std::string db_path(const std::string& name) const { return saves.path + name + ".db"; }

    // The file's time set to the other's, or moved by seconds from it.
    static void same_time(const std::string& file, const std::string& as, int seconds = 0) {
        // With seconds at 5 the file becomes five seconds newer than the other, with -5 five
        // seconds older. Setting the times outright spares the tests from sleeping or depending on
        // the clock's resolution.
        fs::last_write_time(file, fs::last_write_time(as) + std::chrono::seconds(seconds));
    }

    // New texts under the old times, the databases closed: what the next start sees.
    void rewrite_keeping_times(const std::string& name, const std::string& text) const {
        // The time has to be read before the write, which changes it.
        const auto time = fs::last_write_time(text_path(name));
        write(name, text);
        fs::last_write_time(text_path(name), time);
    }

    // Closing first is needed: open_text_databases leaves an open database as it is and would not
    // look at the changed texts.
    void reopen() {
        close_text_databases();
        open_text_databases();
    }

    temp_directory data;
    temp_directory saves;
};

TEST_F(text_database_files, the_start_builds_every_database_and_reads_it_by_key) {
    open_text_databases();
    std::vector<std::string> files = saves.file_names();
    std::sort(files.begin(), files.end());
    // The builds went to other names and were renamed; nothing else is left.
    EXPECT_EQ(files, (std::vector<std::string>{"descript.db", "shout.db", "speak.db"}));
    // Description lookups ignore case but do not trim the key, so the leading space two lines down
    // makes a miss. They also keep the final line break, which the shout and speech lookups drop.
    EXPECT_EQ(lookup_description_text("Monsters Key"), "first monsters\n");
    EXPECT_EQ(lookup_description_text("spells key"), "first spells\n");
    EXPECT_EQ(lookup_description_text(" monsters key"), "");
    EXPECT_EQ(lookup_description_text("absent"), "");
    // There is no entry "shout key seen", so the answer comes from the key without its suffix.
    EXPECT_EQ(lookup_shout_text("shout key", " seen"), "first shout");
    EXPECT_EQ(lookup_speech_text("SPEAK KEY"), "first speak");
    EXPECT_EQ(open_databases.size(), 3u);
    EXPECT_EQ(open_databases.back(), description_database);

    close_text_databases();
    EXPECT_EQ(description_database, nullptr);
    EXPECT_EQ(speech_database(SPEECH_SHOUT), nullptr);
    EXPECT_TRUE(open_databases.empty());
    EXPECT_EQ(lookup_description_text("monsters key"), "");
    EXPECT_EQ(lookup_shout_text("shout key", ""), "");
}

TEST_F(text_database_files, an_earlier_text_wins_a_key_given_twice) {
    // Both files define "shared" and the one from features stays. "own" shows that a repeated key
    // does not stop the rest of the later file from being read.
    write("features", "%%%%\nshared\nfrom features\n");
    write("monsters", "%%%%\nshared\nfrom monsters\n%%%%\nown\nmonster text\n");
    open_text_databases();
    EXPECT_EQ(lookup_description_text("shared"), "from features\n");
    EXPECT_EQ(lookup_description_text("own"), "monster text\n");
}

// At equal times the description database stays and a speech database is built again.
TEST_F(text_database_files, equal_times_keep_the_descriptions_and_rebuild_speech) {
    open_text_databases();
    close_text_databases();
    rewrite_keeping_times("monsters", "%%%%\nmonsters key\nsecond monsters\n");
    rewrite_keeping_times("shout", "%%%%\nshout key\nsecond shout\n");
    // All four texts get the database's exact time, so that none of them counts as newer.
    for (const char* name : {"features", "items", "monsters", "spells"})
        same_time(text_path(name), db_path("descript"));
    same_time(text_path("shout"), db_path("shout"));
    open_text_databases();
    // The old wording proves that the description database was kept, the new one below that the
    // shout database was built again.
    EXPECT_EQ(lookup_description_text("monsters key"), "first monsters\n");
    EXPECT_EQ(lookup_shout_text("shout key", ""), "second shout");
}

TEST_F(text_database_files, a_newer_text_rebuilds_and_an_older_one_does_not) {
    open_text_databases();
    rewrite_keeping_times("monsters", "%%%%\nmonsters key\nsecond monsters\n");
    rewrite_keeping_times("speak", "%%%%\nspeak key\nsecond speak\n");
    // A speech text must be strictly older than its database for the database to stay, so equal
    // times would not do here.
    same_time(text_path("speak"), db_path("speak"), -5);
    same_time(text_path("monsters"), db_path("descript"), -5);
    reopen();
    EXPECT_EQ(lookup_description_text("monsters key"), "first monsters\n");
    EXPECT_EQ(lookup_speech_text("speak key"), "first speak");

    same_time(text_path("speak"), db_path("speak"), 5);
    // One newer text out of the four is enough to rebuild the whole description database.
    same_time(text_path("monsters"), db_path("descript"), 5);
    reopen();
    EXPECT_EQ(lookup_description_text("monsters key"), "second monsters\n");
    EXPECT_EQ(lookup_speech_text("speak key"), "second speak");
}

// A database file newer than its texts but damaged, foreign or empty is built again.
TEST_F(text_database_files, a_database_that_is_no_built_one_is_rebuilt) {
    // An empty file, a page of one repeated byte, and the first eleven characters of SQLite's own
    // header, cut off before its end.
    const std::vector<std::vector<unsigned char>> contents = {
        {}, std::vector<unsigned char>(4096, 0x5a), {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm'}};
    for (std::size_t i = 0; i < contents.size(); ++i) {
        SCOPED_TRACE(i);
        write_file_bytes(db_path("descript"), contents[i]);
        write_file_bytes(db_path("shout"), contents[i]);
        // SetUp writes spells last of the four description texts, so five seconds after it is
        // later than all of them. By its time the database would be kept, which leaves its
        // contents as the reason to rebuild.
        same_time(db_path("descript"), text_path("spells"), 5);
        same_time(db_path("shout"), text_path("shout"), 5);
        open_text_databases();
        EXPECT_EQ(lookup_description_text("features key"), "first features\n");
        EXPECT_EQ(lookup_shout_text("shout key", ""), "first shout");
        // Without this the next round would find the databases open and not read the files it has
        // just overwritten.
        close_text_databases();
    }
}

TEST_F(text_database_files, a_database_already_open_is_left_alone) {
    open_text_databases();
    sqlite_store* const first = description_database;
    write("monsters", "%%%%\nmonsters key\nchanged\n");
    // The newer text would force a rebuild at a fresh start. The same pointer and a list still
    // three long show that the second call neither replaced a store nor added one.
    same_time(text_path("monsters"), db_path("descript"), 5);
    open_text_databases();
    EXPECT_EQ(description_database, first);
    EXPECT_EQ(open_databases.size(), 3u);
    EXPECT_EQ(lookup_description_text("monsters key"), "first monsters\n");
}

// The game's own texts build, and the databases survive the reset between tests.
TEST(text_databases_of_the_game, the_shipped_texts_build_and_answer) {
    reset_all_globals();
    {
        text_databases_opened opened;
        EXPECT_EQ(lookup_shout_text("__SHOUT", " unseen"), "SOUND:You hear a shout!");
        EXPECT_FALSE(lookup_description_text("goblin").empty());
        EXPECT_FALSE(lookup_description_text("A rock wall").empty());
        // opened is still alive at this reset, so its lifetime ends with description_database
        // already null.
        reset_all_globals();
        EXPECT_EQ(description_database, nullptr);
    }
    reset_all_globals();
}

}  // namespace

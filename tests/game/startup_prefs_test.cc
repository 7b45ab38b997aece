/*
 * Checks the startup preference file as a round trip: remembered choices become "key = value"
 * lines in the save directory and are parsed back into the prev_ fields of the options. The code
 * under test works on the globals current_options, you and startup_environment, so the fixture
 * overrides them before each test and restores them after it. Some tests call the text functions
 * on strings, others go through the disk, and several feed in control characters, foreign lines,
 * oversized files or random bytes.
 */
#include "game/startup_prefs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "../support/random_text.h"
#include "../support/temp_directory.h"
#include "../support/temp_script.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "save/data_file_path.h"
#include "world/player.h"

namespace {

// A save directory of the test's own; the options and the character's name go back.
class startup_prefs : public testing::Test {
protected:
    void SetUp() override {
        saved_name = you.player_name;
        saved_data_dir = startup_environment.data_dir;
        reset_options(current_options);
        // Cleared explicitly next to the reset, so a name read by an earlier test cannot satisfy
        // or spoil an expectation here.
        current_options.prev_name.clear();
        current_options.save_dir = temp.path;
        // The name line of a saved file comes from the player's name, not from prev_name, which is
        // why the expected texts begin with Zed.
        set_name("Zed");
    }
    void TearDown() override {
        set_name(saved_name);
        startup_environment.data_dir = saved_data_dir;
        reset_options(current_options);
        current_options.prev_name.clear();
    }

    // string::copy adds no terminator, so the whole buffer is zeroed first and at most its size
    // less one is copied. A longer name is cut and the last byte stays zero.
    static void set_name(const std::string& name) {
        std::memset(you.player_name, 0, sizeof you.player_name);
        name.copy(you.player_name, sizeof you.player_name - 1);
    }
    static std::string file_text() { return temp_script::text_of(startup_prefs_path()); }

    temp_directory temp;
    // Held as a string copy rather than a pointer, because set_name wipes the buffer it came from.
    std::string saved_name;
    std::string saved_data_dir;
};

// The file name is appended to the directory with nothing between them, so save_dir has to end in
// a separator.
TEST_F(startup_prefs, the_file_is_named_in_the_save_directory) {
    EXPECT_EQ(startup_prefs_path(), temp.path + "startns.prf");
}

// Numbers and letters are stored as words the reader maps back: weapon 37 is written as trident
// and prev_pr 14 as beogh. prev_name starts as Old to show that it is not what gets written; after
// the read it holds Zed.
TEST_F(startup_prefs, every_remembered_choice_is_written_and_read_back) {
    option_values& o = current_options;
    o.prev_name = "Old";
    o.prev_race = 'c';
    o.prev_cls = 'k';
    o.prev_weapon = 37;
    o.prev_ck = 8;
    o.prev_dk = 2;
    o.prev_pr = 14;
    o.prev_book = 3;
    ASSERT_TRUE(save_startup_prefs());
    EXPECT_EQ(file_text(),
              "name = Zed\nrace = c\nclass = k\nweapon = trident\nchaos_knight = makhleb\n"
              "death_knight = yredelemnul\npriest = beogh\nbook = summ\n");

    // Wipes the choices so that the values checked below can come only from the file. save_dir is
    // set again because the path to read is built from it.
    reset_options(o);
    o.save_dir = temp.path;
    read_startup_prefs_file();
    EXPECT_EQ(o.prev_name, "Zed");
    EXPECT_EQ(o.prev_race, 'c');
    EXPECT_EQ(o.prev_cls, 'k');
    EXPECT_EQ(o.prev_weapon, 37);
    EXPECT_EQ(o.prev_ck, 8);
    EXPECT_EQ(o.prev_dk, 2);
    EXPECT_EQ(o.prev_pr, 14);
    EXPECT_EQ(o.prev_book, 3);
}

// One row of the round trip: the values put in, the lines they should produce, and the values
// expected after reading those lines. The two sets differ where a value has no name of its own.
struct choice_case {
    const char* name;
    int weapon, ck, dk, pr, book;
    const char* lines;  // after the name line
    int weapon_back, ck_back, dk_back, pr_back, book_back;
};

TEST_F(startup_prefs, the_stream_writer_writes_the_same_lines) {
    current_options.prev_book = 2;
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // The writer and fread share one stream, so the rewind is needed between them both to switch
    // from writing to reading and to start at the first line.
    write_startup_prefs(file);
    std::rewind(file);
    char buffer[128] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    EXPECT_EQ(std::string(buffer, n), "name = Zed\nbook = cold\n");
}

// A weapon of 1000 and zeros elsewhere are the defaults and produce no line. A value without a
// name is written as random and returns as that field's random value: weapon 3 comes back as 1001,
// prev_dk 7 as 3 and prev_book 9 as 4.
TEST_F(startup_prefs, unnamed_values_come_back_random_and_defaults_write_nothing) {
    const choice_case cases[] = {
        {"defaults write only the name", 1000, 0, 0, 0, 0, "", 1000, 0, 0, 0, 0},
        {"random weapon", 1001, 0, 0, 0, 0, "weapon = random\n", 1001, 0, 0, 0, 0},
        {"unnamed values", 3, 1, 7, 100, 9,
         "weapon = random\nchaos_knight = random\ndeath_knight = random\npriest = random\nbook = random\n",
         1001, 100, 3, 100, 4},
        {"a god no priest follows", 1000, 5, 1, 5, 1, "chaos_knight = xom\ndeath_knight = necromancy\nbook = fire\n",
         1000, 5, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        option_values& o = current_options;
        reset_options(o);
        o.prev_weapon = c.weapon;
        o.prev_ck = c.ck;
        o.prev_dk = c.dk;
        o.prev_pr = c.pr;
        o.prev_book = c.book;
        const std::string text = startup_prefs_text(o, "Zed");
        EXPECT_EQ(text, std::string("name = Zed\n") + c.lines);
        // The options are not reset between writing and reading. In the last row prev_pr is 5, no
        // priest line is written, and the field must still end at 0 instead of keeping 5.
        read_startup_prefs_text(o, text);
        EXPECT_EQ(o.prev_weapon, c.weapon_back);
        EXPECT_EQ(o.prev_ck, c.ck_back);
        EXPECT_EQ(o.prev_dk, c.dk_back);
        EXPECT_EQ(o.prev_pr, c.pr_back);
        EXPECT_EQ(o.prev_book, c.book_back);
    }
}

// The random pick overrides the stored race 'a', and both lines become stars. Producing the text
// also changes the options passed in: prev_cls is already a star before anything is read. After
// the read the stars carry the choice and the flag is off.
TEST_F(startup_prefs, a_random_pick_is_remembered_as_star_race_and_class) {
    option_values& o = current_options;
    o.prev_race = 'a';
    o.prev_randpick = true;
    const std::string text = startup_prefs_text(o, "Zed");
    EXPECT_EQ(text, "name = Zed\nrace = *\nclass = *\n");
    EXPECT_EQ(o.prev_cls, '*');
    read_startup_prefs_text(o, text);
    EXPECT_EQ(o.prev_race, '*');
    EXPECT_EQ(o.prev_cls, '*');
    EXPECT_FALSE(o.prev_randpick);
}

// An empty value has to replace Old; treating it as absent would leave the earlier name in place.
TEST_F(startup_prefs, an_empty_name_reads_back_empty) {
    current_options.prev_name = "Old";
    read_startup_prefs_text(current_options, startup_prefs_text(current_options, ""));
    EXPECT_EQ(current_options.prev_name, "");
}

// If the newline or carriage return survived, the rest of the name could be parsed as a weapon
// setting. With them dropped it stays part of the name, and the weapon keeps its default of 1000.
TEST_F(startup_prefs, a_name_with_control_characters_stays_one_line) {
    const std::string text = startup_prefs_text(current_options, "Bo\nb\rweapon = mace\x01");
    EXPECT_EQ(text, "name = Bobweapon = mace\n");
    read_startup_prefs_text(current_options, text);
    EXPECT_EQ(current_options.prev_weapon, 1000);
    // A file written elsewhere: the reader drops them as the writer does.
    read_startup_prefs_text(current_options, "name = Bo\x01" "b\x1b[2J\x7f\tcat\n");
    // The bytes 0x01, 0x1b, 0x7f and the tab go, while the printable [2J after the escape byte
    // stays.
    EXPECT_EQ(current_options.prev_name, "Bob[2Jcat");
}

TEST_F(startup_prefs, other_lines_change_nothing_but_the_remembered_fields) {
    // Known values are planted first, so that a colour or directory line taken from the text would
    // show as a change.
    current_options.colour[1] = 4;
    startup_environment.data_dir = "kept";
    read_startup_prefs_text(current_options,
                            "name = Ann\ncolour.blue = red\nquarn_dir = elsewhere\nrace = x\nautopickup = $\n"
                            "Lua{\nfoo()\n}Lua\nrandom_pick = yes\n");
    EXPECT_EQ(current_options.prev_name, "Ann");
    EXPECT_TRUE(current_options.prev_randpick);
    EXPECT_EQ(current_options.colour[1], 4);
    EXPECT_EQ(startup_environment.data_dir, "kept");
    // The name goes to prev_name; the player_name option is a separate field and stays empty.
    EXPECT_EQ(current_options.player_name, "");
}

TEST_F(startup_prefs, a_missing_file_changes_nothing_and_remember_name_gates_the_restore) {
    current_options.prev_name = "Kept";
    read_startup_prefs_file();
    EXPECT_EQ(current_options.prev_name, "Kept");

    // With the option off, the call must not write a file either, so the text read back is empty.
    current_options.remember_name = false;
    read_startup_prefs_if_enabled();
    EXPECT_EQ(file_text(), "");

    current_options.remember_name = true;
    current_options.prev_weapon = 11;
    ASSERT_TRUE(save_startup_prefs());
    set_name("New");
    // This call reads first and writes afterwards. prev_name gets Zed from the old file, then the
    // file is rewritten with New; the spear survives because it passed through the options. In the
    // opposite order prev_name would be New.
    read_startup_prefs_if_enabled();
    EXPECT_EQ(file_text(), "name = New\nweapon = spear\n");
    EXPECT_EQ(current_options.prev_name, "Zed");
}

TEST_F(startup_prefs, an_oversized_file_is_read_in_its_first_part_only) {
    std::FILE* file = std::fopen(startup_prefs_path().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The comment line is over 100000 characters long, which puts the weapon line beyond the part
    // that is read. The name before it still counts.
    const std::string filler = "# " + std::string(100000, 'x') + "\n";
    std::fputs(("name = Ann\n" + filler + "weapon = mace\n").c_str(), file);
    std::fclose(file);
    read_startup_prefs_file();
    EXPECT_EQ(current_options.prev_name, "Ann");
    EXPECT_EQ(current_options.prev_weapon, 1000);
}

// A start killed while it wrote the file left its temporary; the next start's write clears it
// and nothing else.
TEST_F(startup_prefs, a_write_clears_the_temporary_a_killed_start_left) {
    // Both leftovers carry the same suffix and differ in the name before it, so the cleanup has to
    // match the whole preference path and not just the ending.
    const std::string killed_write = startup_prefs_path() + ".k1LLed";
    const std::string other = temp.path + "Zed.sav.k1LLed";
    for (const std::string& path : {killed_write, other})
        std::fclose(std::fopen(path.c_str(), "wb"));
    ASSERT_TRUE(save_startup_prefs());
    EXPECT_FALSE(file_exists(killed_write));
    EXPECT_TRUE(file_exists(other));
    EXPECT_EQ(file_text(), "name = Zed\n");
    std::remove(other.c_str());
}

TEST_F(startup_prefs, a_failed_write_keeps_the_old_file) {
    ASSERT_TRUE(save_startup_prefs());
    const std::string before = file_text();
    const std::string good_dir = current_options.save_dir;
    // The directory does not exist, so the write cannot succeed. file_text follows save_dir too,
    // hence the good directory is put back before the comparison.
    current_options.save_dir = temp.path + "missing/";
    set_name("Other");
    EXPECT_FALSE(save_startup_prefs());
    current_options.save_dir = good_dir;
    EXPECT_EQ(file_text(), before);
}

}  // namespace

namespace {

// The alphabet mixes letters of the keys with separators, line ends, Lua braces and bytes outside
// printable text. The loop has no expectations: returning from each call is the test, and the
// fixed seed makes a failure repeatable.
TEST_F(startup_prefs, random_files_never_break_the_reader) {
    std::mt19937 rng(4123);
    const std::string alphabet = "nameracweponbk_ =+-*\n\r\t{}<>:#Lua\x01\xff";
    for (int round = 0; round < 300; ++round) {
        const std::string text = random_text(rng, alphabet, 300);
        read_startup_prefs_text(current_options, text);
    }
    // The long name is cut to the maximum length, yet the weapon line after it is still read, even
    // without a final newline. The size limit seen with files therefore does not apply to text
    // passed in directly.
    read_startup_prefs_text(current_options, "name = " + std::string(100000, 'x') + "\nweapon = mace");
    EXPECT_EQ(current_options.prev_name.size(), max_character_name_length);
    EXPECT_EQ(current_options.prev_weapon, 1);
}

}  // namespace

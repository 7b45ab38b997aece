/*
 * Checks the text of a character dump section by section, and the files that a full dump leaves in
 * a directory. Most tests set up the global player and options, then run one named section into a
 * string. Passing a score entry along gives the wording for a finished game, and leaving it out
 * gives the wording for a living one. The tests of whole files write into a temporary directory
 * and read the results back, while the map tests fill the map memory and look at the drawn text
 * directly.
 */
#include "records/character_dump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "../support/printed_messages.h"
#include "../support/score_entry_builder.h"
#include "../support/temp_directory.h"
#include "../support/temp_script.h"
#include "lua/lua_state_manager.h"
#include "options/option_values.h"
#include "records/dump_sections.h"
#include "records/score_entry.h"
#include "world/map_memory.h"
#include "world/player.h"

namespace {

class character_dump : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        console.emplace();
    }
    void TearDown() override {
        // The console goes before the base class tears down the globals, the reverse of the order
        // in SetUp.
        console.reset();
        clean_globals::TearDown();
    }

    // The section writes through params into text, so text must outlive the call. A null entry
    // means the character is still alive.
    std::string section(const std::string& name, const score_entry* entry = nullptr) {
        std::string text;
        dump_params params{text, name, false, false, entry};
        run_dump_section(params);
        return text;
    }
    temp_directory dir;
    std::optional<headless_console> console;  // the messages need a console to be kept
};

}  // namespace

TEST_F(character_dump, the_order_keeps_empty_words_and_repeats_and_the_directory_gets_its_slash) {
    ASSERT_FALSE(dir.path.empty());
    current_options.dump_order = {"header", "", "-", "header"};
    // The final slash is cut off here, so finding the files under dir.path + name proves that the
    // writer put one back.
    current_options.morgue_dir = dir.path.substr(0, dir.path.size() - 1);
    you.set_name_text("Ann Bo.");
    ASSERT_TRUE(write_character_dump("Ann Bo.", false, false, nullptr));
    const std::string title = " Dungeon Quarn Emberwell Hex version 0.3-3 (hexquarn) character file.\n\n";
    // The empty word gives the lone newline, the dash gives the row of 79, and the repeated word
    // prints the title again. The space and the full stop drop out of the file name.
    EXPECT_EQ(temp_script::text_of(dir.path + "AnnBo.txt"), title + "\n" + std::string(79, '-') + "\n" + title);
    EXPECT_TRUE(std::ifstream(dir.path + "AnnBo.map").good());
}

TEST_F(character_dump, a_name_of_separators_stays_inside_the_directory_and_a_failed_write_says_so) {
    ASSERT_FALSE(dir.path.empty());
    current_options.dump_order = {"header"};
    current_options.morgue_dir = dir.path;
    // The literal holds dots, slashes, a backslash and a tab. With those removed only x and y
    // remain.
    ASSERT_TRUE(write_character_dump("../x/\\\ty", false, false, nullptr));
    EXPECT_EQ(dir.file_names().size(), 3u);  // xy.txt, xy.map and xy.lst, nothing outside
    EXPECT_TRUE(std::ifstream(dir.path + "xy.txt").good());

    // Nothing is left of this name once the separator is gone, so no file can be named and the
    // write is refused.
    EXPECT_FALSE(write_character_dump("/", false, false, nullptr));
    current_options.morgue_dir = dir.path + "missing/";
    EXPECT_FALSE(write_character_dump("Ann", false, false, nullptr));
    // The long path is cut into the window's lines: its first line names the error.
    const std::vector<std::string> said = printed_messages();
    ASSERT_FALSE(said.empty());
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the text begins with these words.
    EXPECT_EQ(said.front().rfind("Error opening file '", 0), 0u) << said.front();
}

TEST_F(character_dump, unknown_words_call_the_users_lua_function_of_that_exact_name) {
    ASSERT_EQ(user_lua.run_lua_string("function Stats() return 'mine\\n' end "
                                      "function empty() return '' end "
                                      "function boom() error('it broke') end",
                                      "test"),
              0);
    EXPECT_EQ(section("Stats"), "mine\n");  // not the built-in "stats"
    EXPECT_EQ(section("empty"), "");
    // A word that is neither a section nor a function adds nothing, not even an error.
    EXPECT_EQ(section("nothing_of_that_name"), "");
    // A Lua error becomes part of the dump instead of stopping it, and it ends in a newline so
    // that the next section starts on its own line.
    const std::string failed = section("boom");
    EXPECT_EQ(failed.rfind("Lua dump error: ", 0), 0u) << failed;
    EXPECT_NE(failed.find("it broke"), std::string::npos);
    EXPECT_EQ(failed.back(), '\n');
}

TEST_F(character_dump, hunger_words_change_at_their_thresholds) {
    // Each threshold is tested on both sides. 1000 and 2600 still belong to the hungrier word,
    // while 7000 and 11000 already belong to the fuller one.
    const std::pair<int, const char*> cases[] = {
        {1000, "starving"},  {1001, "hungry"}, {2600, "hungry"},  {2601, "not hungry"},
        {6999, "not hungry"}, {7000, "full"},   {10999, "full"}, {11000, "completely stuffed"},
    };
    for (const auto& [nutrition, word] : cases) {
        you.nutrition = nutrition;
        EXPECT_STREQ(hunger_state_word(), word) << nutrition;
    }
}

TEST_F(character_dump, a_score_entry_puts_the_sections_in_the_past_tense) {
    const score_entry entry = slain_fighter();
    // The entry was built before these values were set, so the state shown comes from the player
    // and the entry only changes the tense. 8000 falls in the range for "full", 7000 to 10999.
    you.nutrition = 8000;
    you.burden_state = 5;
    you.attribute[ATTR_TRANSFORMATION] = 3;
    EXPECT_EQ(section("hunger"), "You are full.\n\n");
    EXPECT_EQ(section("hunger", &entry), "You were full.\n\n");
    EXPECT_EQ(section("burden"), "You are overloaded with stuff.\n");
    EXPECT_EQ(section("burden", &entry), "You were overloaded with stuff.\n");
    EXPECT_EQ(section("transform", &entry), "You were a stone statue.\n\n");
    EXPECT_EQ(section("hiscore"), "");
    EXPECT_FALSE(section("hiscore", &entry).empty());

    // A depth of -1 reads as having escaped, which is worded the same in both tenses.
    you.depth = -1;
    EXPECT_EQ(section("location"), "You escaped.\n");
    EXPECT_EQ(section("location", &entry), "You escaped.\n");
}

TEST_F(character_dump, visits_count_branches_and_leave_out_unvisited_special_levels) {
    const std::string present = section("visits");
    EXPECT_EQ(present.rfind("You have visited ", 0), 0u) << present;
    EXPECT_EQ(present.find("Pandemonium"), std::string::npos);
    // Index 2 is the Abyss, as the expected sentence shows. One arrival count above zero is enough
    // to bring the place into the text.
    you.special_place_stats(2).arrivals = 2;
    const score_entry entry = slain_fighter();
    const std::string past = section("visits", &entry);
    EXPECT_NE(past.find("You visited the Abyss 2 times.\n"), std::string::npos) << past;
    EXPECT_NE(past.find(" and saw "), std::string::npos) << past;
}

TEST_F(character_dump, notes_and_messages_write_nothing_when_switched_off) {
    current_options.dump_message_count = 0;
    EXPECT_EQ(section("messages"), "");
    current_options.use_notes = false;
    EXPECT_EQ(section("notes"), "");
    // These two have no switch here: a freshly reset player simply has nothing to list in them.
    EXPECT_EQ(section("mutations"), "");
    EXPECT_EQ(section("religion"), "");
}

TEST_F(character_dump, a_level_of_which_nothing_is_known_draws_an_empty_map) { EXPECT_EQ(dump_map_text(), ""); }

TEST_F(character_dump, the_map_draws_only_the_known_box_with_even_rows_half_a_cell_in) {
    // Two rows of three cells, well away from the map's origin, so that any unknown margin would
    // show up in the row lengths.
    for (int y = 10; y <= 11; ++y) {
        for (int x = 20; x <= 22; ++x) {
            set_map_memory(x, y, 1, 7);
            mark_map_seen(x, y);
        }
    }
    const std::string map = dump_map_text();
    const std::size_t feed = map.find('\n');
    ASSERT_NE(feed, std::string::npos);
    const std::string row10 = map.substr(0, feed);
    const std::string row11 = map.substr(feed + 1);
    // Each cell takes two characters, a glyph and a space, so three cells make 6, and the
    // half-cell shift of the even row 10 makes 7.
    ASSERT_EQ(row10.size(), 7u) << map;
    EXPECT_EQ(row10[0], ' ');
    // Row 11 is odd and has the same cells without the shift. The comparison also proves that
    // nothing follows its newline.
    EXPECT_EQ(row11, row10.substr(1) + "\n");
    EXPECT_NE(row11[0], ' ');
    EXPECT_EQ(row11[1], ' ');
}

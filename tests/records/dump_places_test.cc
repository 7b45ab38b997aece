// The kills and turns by place tables: shares of the whole game, per-level averages and N/A.
#include "records/dump_places.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/global_reset.h"
#include "world/place_stats.h"
#include "world/player.h"

namespace {

// The row and section functions read the global player record, so the tests fill in you directly
// and the fixture derives from clean_globals.
class place_tables : public clean_globals {
protected:
    // The Dungeon and the whole game share the given record; the game has seen nothing else.
    static place_stats& dungeon_only(const place_stats& stats) {
        you.global_info = stats;
        // Has to follow the copy, because the assignment above replaces the whole record,
        // including whatever this call sets.
        you.global_info.set_whole_game();
        place_stats& dungeon = you.branch_info[0];
        dungeon = stats;
        dungeon.level_type = 0;
        dungeon.branch = 0;
        // A reference into you, so a test can hand a row function the same record that the full
        // tables read.
        return dungeon;
    }
    static std::string section(void (*dump)(dump_params&)) {
        std::string text;
        dump_params params{text, "places"};
        dump(params);
        return text;
    }
};

// With levels at 0 the place has been entered but has no new levels, which leaves the per-level
// average with a zero divisor.
place_stats visited(int levels) {
    place_stats stats;
    stats.arrivals = 1;
    stats.new_levels = levels;
    return stats;
}

}  // namespace

TEST_F(place_tables, a_game_without_kills_writes_no_kills_section) {
    dungeon_only(visited(2));
    EXPECT_EQ(section(dump_kills_by_place), "");
}

TEST_F(place_tables, kills_rows_show_na_for_zero_over_zero_and_total_comes_first) {
    place_stats stats = visited(4);
    // kills[1] stays zero here and in the whole game, so its share is 0 / 0 and the third column
    // reads N/A. The last column is skill experience per new level: 300 / 4 = 75.0.
    stats.kills[0] = 10;
    stats.kills[2] = 2;
    stats.experience = 100;
    stats.skill_experience = 300;
    place_stats& dungeon = dungeon_only(stats);
    EXPECT_EQ(kills_place_row(you.global_info, "Total"),
              "         Total | 100.0 | 100.0 |   N/A | 100.0 | 100.0 | 100.0 |          75.0\n");
    // An empty title makes the row fall back on the branch's own name.
    EXPECT_EQ(kills_place_row(dungeon, ""),
              "       Dungeon | 100.0 | 100.0 |   N/A | 100.0 | 100.0 | 100.0 |          75.0\n");
    const std::string text = section(dump_kills_by_place);
    EXPECT_EQ(text.rfind("Table legend:\n A = Kills in this place", 0), 0u);
    const std::size_t total = text.find("         Total |");
    ASSERT_NE(total, std::string::npos);
    EXPECT_LT(total, text.find("       Dungeon |"));
    EXPECT_EQ(text.find("nan"), std::string::npos);
    const std::string foot = "               +-------+-------+-------+-------+-------+-------+--------------\n\n";
    // Guards the subtraction below: if the text were shorter than the foot, the unsigned
    // difference would wrap and substr would throw.
    ASSERT_GT(text.size(), foot.size());
    EXPECT_EQ(text.substr(text.size() - foot.size()), foot);
}

TEST_F(place_tables, a_visited_place_without_kills_has_no_kills_row) {
    place_stats stats = visited(1);
    stats.kills[0] = 3;
    dungeon_only(stats);
    place_stats& lair = you.branch_info[1];
    lair = visited(1);
    lair.level_type = 0;
    lair.branch = 1;
    EXPECT_EQ(kills_place_row(lair, ""), "");
    // A given title does not force a row either; the zero kill count decides.
    EXPECT_EQ(kills_place_row(lair, "Named"), "");
}

TEST_F(place_tables, turns_rows_of_one_branch_match_the_total) {
    place_stats stats = visited(2);
    // Of 1000 turns, 200 are inter-level travel, hence 20.0. The other 800 are the base of the
    // later columns: resting 400 / 800 = 50.0, exploring 100 / 800 = 12.5, and 800 / 2 levels =
    // 400.0.
    stats.turns = 1000;
    stats.interlevel_turns = 200;
    stats.rest_turns = 400;
    stats.explore_turns = 100;
    dungeon_only(stats);
    const std::string text = section(dump_turns_by_place);
    EXPECT_NE(text.find("         Total | 100.0 | 100.0 |  20.0 |  50.0 |  12.5 |         400.0\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("       Dungeon | 100.0 | 100.0 |  20.0 |  50.0 |  12.5 |         400.0\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.rfind("Table legend:\n A = Turns spent", 0), 0u);
}

TEST_F(place_tables, only_inter_level_travel_shows_na_for_resting_and_exploring) {
    place_stats stats = visited(1);
    stats.turns = 50;
    // Travel uses up the 50 turns, so the remainder that resting and exploring are measured
    // against is zero. The average is still a number, 0 turns / 1 level = 0.0.
    stats.interlevel_turns = 50;
    place_stats& dungeon = dungeon_only(stats);
    EXPECT_EQ(turns_place_row(dungeon, ""),
              "       Dungeon | 100.0 |   N/A | 100.0 |   N/A |   N/A |           0.0\n");
}

TEST_F(place_tables, a_game_of_no_turns_is_written_without_nan) {
    // Neither turns nor levels, so here the average is 0 / 0 too and reads N/A instead of 0.0.
    dungeon_only(visited(0));
    const std::string text = section(dump_turns_by_place);
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_NE(text.find("         Total |   N/A |   N/A |   N/A |   N/A |   N/A |           N/A\n"),
              std::string::npos)
        << text;
}

TEST_F(place_tables, a_long_name_widens_its_row) {
    place_stats stats = visited(1);
    stats.turns = 10;
    dungeon_only(stats);
    // The name column is 14 characters wide; this name has 22 and must be written whole, not cut.
    EXPECT_EQ(turns_place_row(you.global_info, "A very long place name").rfind("A very long place name | 100.0", 0),
              0u);
}

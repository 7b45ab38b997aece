// A whole game taking the stairs: down, up and down again, with a follower, and a level
// change that fails on a damaged level file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/game_session.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "../support/temp_directory.h"
#include "world/level_state.h"
#include "leveldesign/des_parser.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "save/level_files.h"
#include "ui/message_state.h"

namespace {

constexpr int stairs_down = 82;
constexpr int stairs_up = 86;
constexpr int fountain = 200;

using feature_grid = std::vector<int>;

feature_grid features() {
    feature_grid grid;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            grid.push_back(current_level.feature_grid[x][y]);
    return grid;
}

class stairs_game : public testing::Test {
protected:
    // The game's first level, built as a new game builds it, with a staircase down under the
    // player, floor next to it and a fountain to know the level by; no monsters.
    void SetUp() override {
        start = you.position();
        beside = (hex_pos(start) + hex_vec(1, -1, 0)).cell;
        set_feature(start, stairs_down);
        set_feature(beside, 67);
        set_feature((hex_pos(start) + hex_vec(2, -2, 0)).cell, fountain);
        for (monsters& m : current_level.mons)
            m = monsters();
        current_level.monster_grid.init(NO_MONSTER);
        // The orc that follows fights on the way; the player outlasts it.
        you.hp = you.hp_max = 1000;
    }
    static void set_feature(const coord_def& cell, int feature) {
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feature);
    }

    // A hostile orc next to the player, hunting it: it will follow.
    void orc_at(const coord_def& cell) {
        monsters& m = place_test_monster(0, MONS_ORC_WARRIOR, cell, BEH_SEEK);
        m.foe = FOE_PLAYER;
        m.energy = 100;
    }
    static int orcs_near_player() {
        int count = 0;
        for (const monsters& m : current_level.mons)
            count += m.is_alive() && m.type == MONS_ORC_WARRIOR &&
                     hex_distance(m.position(), you.position()) <= 6;
        return count;
    }
    // The key, then the turns the stairs take.
    void take(const char* key) {
        game.type(key);
        game.finish_activities();

    }
    std::string level_file(int depth) const {
        return make_level_filename("Tester", depth, 0, 0);
    }

    game_session game;
    coord_def start;
    coord_def beside;
};

TEST_F(stairs_game, each_level_is_found_as_it_was_left_and_a_follower_comes_along) {
    orc_at(beside);
    const feature_grid first = features();

    take(">");
    ASSERT_EQ(you.depth, 1);
    EXPECT_TRUE(was_printed("You climb downwards."));
    EXPECT_EQ(current_level.feature_grid(you.position()), stairs_up);
    EXPECT_EQ(orcs_near_player(), 1);
    EXPECT_TRUE(std::filesystem::exists(level_file(0)));
    EXPECT_TRUE(std::filesystem::exists(game.dir.path + "saves/Tester.sav"));
    const feature_grid second = features();

    take("<");
    ASSERT_EQ(you.depth, 0);
    EXPECT_TRUE(was_printed("You climb upwards."));
    EXPECT_EQ(current_level.feature_grid(you.position()), stairs_down);
    EXPECT_EQ(features(), first);

    take(">");
    ASSERT_EQ(you.depth, 1);
    EXPECT_EQ(current_level.feature_grid(you.position()), stairs_up);
    EXPECT_EQ(features(), second);
}

TEST_F(stairs_game, a_damaged_next_level_leaves_the_player_and_the_saved_game_as_they_were) {
    take(">");
    take("<");
    ASSERT_EQ(you.depth, 0) << testing::PrintToString(printed_messages());
    const std::string sav = game.dir.path + "saves/Tester.sav";
    const std::vector<unsigned char> saved = file_bytes(sav);
    write_file_bytes(level_file(1), {3, 2, 0, 4, 0, 0, 0, 1, 0});
    start = you.position();
    beside = (hex_pos(start) + hex_vec(1, -1, 0)).cell;
    set_feature(beside, 67);
    orc_at(beside);
    const feature_grid here = features();
    messages.history.clear();

    take(">");
    EXPECT_EQ(you.depth, 0);
    EXPECT_EQ(you.position(), start);
    EXPECT_EQ(features(), here);
    EXPECT_EQ(current_level.mons[0].type, MONS_ORC_WARRIOR);  // the follower stayed too
    EXPECT_EQ(current_level.monster_grid(beside), 0);
    EXPECT_EQ(file_bytes(sav), saved);
    EXPECT_EQ(file_bytes(level_file(1)), (std::vector<unsigned char>{3, 2, 0, 4, 0, 0, 0, 1, 0}));
    // The refusal last, and nothing of the journey that did not happen (the orc may strike in
    // the turn the climb left to run).
    EXPECT_FALSE(was_printed("You climb downwards."));
    EXPECT_TRUE(newest_message_is("The way onward is blocked: its level file \"" + level_file(1) +
                                "\" is damaged (save data ends at byte 1; 4 more needed at byte 0)."))
        << testing::PrintToString(printed_messages());
}

// A map written for the second level, with its words of welcome.
constexpr const char* dusty_hall = R"(NAME: test_dusty_hall
PLACE: D:2
ORIENT: float
WELCOME: The air here smells of old dust.
MAP
xxxxx@xxxxx
x.........x
@.........@
x.........x
xxxxx@xxxxx
ENDMAP
)";

TEST_F(stairs_game, a_new_level_welcomes_with_its_maps_words_only_when_built) {
    ASSERT_EQ(parse_des_text_checked("dusty_hall.des", dusty_hall), "");
    const char* const welcome = "The air here smells of old dust.";
    take(">");
    ASSERT_EQ(you.depth, 1);
    EXPECT_TRUE(was_printed(welcome)) << testing::PrintToString(printed_messages());
    take("<");
    messages.history.clear();
    take(">");
    ASSERT_EQ(you.depth, 1);
    EXPECT_FALSE(was_printed(welcome));
}

}  // namespace

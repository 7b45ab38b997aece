// A game saved on leaving and started again under the same name comes back as it was left.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "world/level_state.h"
#include "world/player.h"
#include "records/notes.h"
#include "save/game/save_game.h"
#include "../support/ending_child.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"

namespace {

// One step onto free floor beside the player, by its key; false when there is none.
bool step_onto_floor(game_session& game) {
    const direction_key* row = key_towards_free_floor();
    if (!row)
        return false;
    const coord_def target = (hex_pos(you.grid_pos) + row->direction).cell;
    game.type(std::string(1, row->key));
    return you.grid_pos == target;
}

// What the test compares across the save: the player, the pack and the level.
struct game_snapshot {
    coord_def position;
    int hp = 0;
    int gold = 0;
    int items_in_pack = 0;
    std::string first_item;
    int monsters = 0;
    int floor_cells = 0;
    std::size_t notes = 0;

    static game_snapshot take() {
        game_snapshot s;
        s.position = you.grid_pos;
        s.hp = you.hp;
        s.gold = you.gold;
        for (const item_record& item : you.inventory)
            if (item_record_in_use(item)) {
                if (s.items_in_pack++ == 0)
                    s.first_item = std::to_string(item.item_class) + "/" + std::to_string(item.kind);
            }
        for (const auto& monster : current_level.mons)
            if (monster.type != -1)
                ++s.monsters;
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                if (current_level.feature_grid[x][y] == 67)
                    ++s.floor_cells;
        s.notes = note_list.size();
        return s;
    }
    bool operator==(const game_snapshot&) const = default;
};

TEST(save_and_restore, a_game_left_with_a_save_comes_back_as_it_was) {
    game_session game;
    // Down a staircase laid under the player, so the save holds two levels.
    const coord_def top_stair = you.grid_pos;
    current_level.feature_grid(top_stair) = static_cast<dungeon_feature_type>(82);
    game.type(">");
    game.finish_activities();
    ASSERT_EQ(you.depth, 1);
    ASSERT_TRUE(step_onto_floor(game));
    you.inventory[0] = make_item(ICLASS_WEAPON, 1);
    you.gold = 77;
    record_note(note_record(nk_user_note, 0, 0, "before the save"), true);
    const game_snapshot before = game_snapshot::take();
    ASSERT_GT(before.items_in_pack, 0);
    {
        ending_child child([] { save_game(true); }, false);
        EXPECT_NE(child.read_until("Tester!").find("See you soon, Tester!"), std::string::npos);
        ASSERT_EQ(child.exit_code(), 0);
    }

    // A new run of the program: everything from the start, then the saved game of that name.
    restore_fixture_game(game.dir.path);

    EXPECT_STREQ(you.player_name, "Tester");
    EXPECT_EQ(you.depth, 1);
    EXPECT_TRUE(game_snapshot::take() == before);
    ASSERT_FALSE(note_list.empty());
    EXPECT_EQ(note_list.back().name, "before the save");
    // The game goes on from there, and the level above is there as it was left.
    EXPECT_TRUE(step_onto_floor(game));
    current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(86);
    game.type("<");
    game.finish_activities();
    EXPECT_EQ(you.depth, 0);
    EXPECT_EQ(current_level.feature_grid(top_stair), 82);
}

// A side file holding a length of 30000 where a string or a count belongs: its damage is told
// on the first screen and the game plays on. (The travel cache and the tutorial's file hold no
// strings, so theirs is in their first count.)
TEST(save_and_restore, a_side_file_with_a_length_far_beyond_its_limit_costs_only_that_file) {
    const unsigned char hi = 0x75, lo = 0x30;  // 30000
    std::vector<unsigned char> tutorial = {0, 0, 0, 111, hi, lo};
    tutorial.resize(102);
    const struct {
        const char* extension;
        std::vector<unsigned char> bytes;
        const char* warning;
    } rows[] = {
        {"nts", {0, 0, 0x03, 0xe9, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, hi, lo},
         "Your notes could not be read; they start afresh."},
        {"st", {4, 7, 0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 1, 0, 5, 0, 6, 0, 0, 0, 0, hi, lo},
         "Your stash records could not all be read; those read whole are kept."},
        {"kil", {4, 1, 0, 0, 0, 0, 0, 1, 0, 0, hi, lo}, "Your kill records could not be read; they start afresh."},
        {"tc", {4, 9, hi, lo, 0, 0}, "Your travel records could not all be read; those read whole are kept."},
        {"tut", tutorial, "The tutorial's file names no tutorial character; the tutorial is off."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.extension);
        game_session game;
        save_game(false);
        write_file_bytes(game.dir.path + "saves/Tester." + row.extension, row.bytes);
        restore_fixture_game(game.dir.path);
        EXPECT_NE(game.screen().find(row.warning), std::string::npos) << game.screen();
        const int turns = you.num_turns;
        game.type("s");
        EXPECT_EQ(you.num_turns, turns + 1);
    }
}

// The character file is no side file: the same length in it refuses the game.
TEST(save_and_restore, a_character_file_with_a_length_far_beyond_its_limit_is_refused) {
    game_session game;
    save_game(false);
    const std::string path = game.dir.path + "saves/Tester.sav";
    std::vector<unsigned char> bytes = file_bytes(path);
    // The player's chunk begins with the name's length, after the version and the chunk's header.
    bytes[8] = 0x75;
    bytes[9] = 0x30;
    write_file_bytes(path, bytes);
    ending_child child([&] { restore_fixture_game(game.dir.path); }, false);
    EXPECT_EQ(child.exit_code(), 255);
    EXPECT_NE(child.all_written().find("30000 more needed"), std::string::npos) << child.all_written();
    EXPECT_EQ(file_bytes(path), bytes);
}

// A quit whose score file cannot be written ends with the score file's error, and the game is
// over all the same: no saved game or level is left to take up, and nothing after the score
// file (the log line, the dump) is written.
TEST(save_and_restore, a_quit_whose_score_file_fails_leaves_nothing_to_take_up) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> spoil;
        const char* message;
    } rows[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "failed to open score file for writing: Invalid argument\n"},
        {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); },
         "failed to open score file for writing: Is a directory\n"},
        {"an old line", [](const std::string& p) { std::ofstream(p) << ":old line\n"; },
         "Cannot read 4.0-style scorefiles\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        game_session game;
        const std::string saves = game.dir.path + "saves/";
        save_game(false);
        ASSERT_TRUE(std::filesystem::exists(saves + "Tester.sav"));
        ASSERT_TRUE(std::filesystem::exists(saves + "Tester.01a"));
        row.spoil(saves + "scores");
        ending_child child([&] { game.type("Qyes\r"); }, false);
        EXPECT_EQ(child.exit_code(), 1);
        EXPECT_NE(child.all_written().find(row.message), std::string::npos) << child.all_written();
        for (const auto& entry : std::filesystem::directory_iterator(saves)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.rfind("Tester.", 0) != 0 && name != "logfile") << name;
        }
        const std::string morgue = game.dir.path + "morgue";
        EXPECT_TRUE(!std::filesystem::exists(morgue) || std::filesystem::is_empty(morgue));
    }
}

}  // namespace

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

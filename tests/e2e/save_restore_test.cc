// A game saved on leaving and started again under the same name comes back as it was left.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace

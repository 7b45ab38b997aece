#include "game/stairs_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../support/ending_child.h"
#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "core/branch.h"
#include "core/level_state.h"
#include "game/command_ids.h"
#include "player/player.h"
#include "ui/message_state.h"

namespace {

constexpr int floor_feature = 67;

void stand_on(int feature) {
    current_level.feature_grid(you.position()) = static_cast<dungeon_feature_type>(feature);
}

item_record runes(int count) {
    item_record rune;
    rune.item_class = ICLASS_MISC;
    rune.kind = 21;
    rune.quantity = static_cast<short>(count);
    return rune;
}

// Every refusal leaves the player where they stood, and the level as it was.
TEST(stairs_commands, each_refusal_says_why_and_keeps_the_player_in_place) {
    struct row {
        const char* name;
        int feature;
        command_id command;
        std::function<void()> setup;
        std::string message;
    };
    const auto nothing = [] {};
    const row rows[] = {
        {"down on floor", floor_feature, cmd_go_downstairs, nothing, "You can't go down here!"},
        {"up on floor", floor_feature, cmd_go_upstairs, nothing, "You can't go up here!"},
        {"down on an arch", 98, cmd_go_downstairs, nothing, "There is nothing on the other side of the stone arch."},
        {"up on an arch", 98, cmd_go_upstairs, nothing, "There is nothing on the other side of the stone arch."},
        {"down in a net", 82, cmd_go_downstairs, [] { you.attribute[ATTR_HELD] = 1; }, "You're held in a net!"},
        {"up in a net", 86, cmd_go_upstairs, [] { you.attribute[ATTR_HELD] = 1; }, "You're held in a net!"},
        {"berserk at a shop", 80, cmd_go_upstairs, [] { you.duration[DURATION_BERSERK] = 5; }, "You are too berserk!"},
        {"Vav with two runes", 117, cmd_go_downstairs, [] { you.inventory[0] = runes(2); },
         "You need at least 3 Runes to enter this place."},
        {"down in the vestibule", 84, cmd_go_downstairs, [] { you.branch = BRANCH_VESTIBULE_OF_HELL; you.depth = 26; },
         "A mysterious force prevents you from descending the staircase."},
        {"levitating", 82, cmd_go_downstairs, [] { you.duration[DURATION_LEVITATION] = 9; },
         "You're floating high up above the floor!"},
        {"overloaded", 86, cmd_go_upstairs, [] { you.depth = 3; you.burden_state = 5; },
         "You are carrying too much to climb upwards."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        game_session game;
        stand_on(r.feature);
        r.setup();
        const int depth = you.depth;
        const coord_def at = you.position();
        messages.history.clear();
        // The key, then the stair activity's end (none after a refusal at the key). The load
        // is weighed again at each turn's start, so the overloaded climb is the end alone.
        if (you.burden_state == 5)
            go_upstairs();
        else if (r.command == cmd_go_upstairs)
            climb_up_command();
        else
            climb_down_command();
        game.finish_activities();
        EXPECT_EQ(printed_messages(), std::vector<std::string>{r.message});
        EXPECT_EQ(you.depth, depth);
        EXPECT_EQ(you.position(), at);
        EXPECT_EQ(current_level.feature_grid(at), r.feature);
    }
}

TEST(stairs_commands, climbing_out_of_the_dungeon_asks_first) {
    game_session game;
    stand_on(86);
    game.type("<");
    game.host.push_text("n");
    game.finish_activities();
    const std::vector<std::string> said = printed_messages();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], "Are you sure you want to leave the Dungeon?");
    EXPECT_EQ(said.back(), "Alright, then stay!");
    EXPECT_EQ(you.depth, 0);
}

TEST(stairs_commands, leaving_the_dungeon_ends_the_game_as_a_departure_or_a_win) {
    struct row {
        const char* name;
        bool orb;
        const char* kill_type;
    };
    for (const row& r : {row{"no orb", false, ":ktyp=leaving:"}, row{"with the orb", true, ":ktyp=winning:"}}) {
        SCOPED_TRACE(r.name);
        game_session game;
        stand_on(86);
        if (r.orb) {
            you.inventory[0].item_class = ICLASS_ORB;
            you.inventory[0].quantity = 1;
        }
        ending_child child([&] {
            game.type("<");
            game.host.push_text("Y");
            game.finish_activities();
        });
        child.type("\n\n\n\n");
        EXPECT_NE(child.exit_code(), 99) << child.all_written();
        std::ifstream log(game.dir.path + "saves/logfile");
        const std::string entry((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_NE(entry.find(r.kill_type), std::string::npos) << entry;
    }
}

TEST(stairs_commands, runes_count_by_quantity_and_branch_entries_name_their_rows) {
    game_session game;
    you.inventory[3] = runes(2);
    you.inventory[7] = runes(1);
    EXPECT_EQ(runes_carried(), 3);
    EXPECT_EQ(branch_entered_by(floor_feature), -1);
    for (int row = 0; row < NUM_BRANCHES; ++row) {
        const int entry = branches[row].entry_stairs;
        if (entry == NO_BRANCH_STAIRS)
            continue;
        SCOPED_TRACE(row);
        EXPECT_EQ(branches[branch_entered_by(entry)].entry_stairs, entry);
    }
}

}  // namespace

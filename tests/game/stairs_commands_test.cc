/*
 * Drives the stair commands in a whole game session: a feature is put under the player, the climb
 * is run, and the messages, place and level type are checked. A climb has two stages, the key with
 * its own refusals and then the end of a queued activity, which checks the cell again. Some tests
 * go through the key, while others call go_upstairs or go_downstairs directly to reach the end
 * alone. Most set the player's place by hand first, so the order is place, then feature, then
 * climb.
 */
#include "game/stairs_commands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../support/ending_child.h"
#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "game/command_ids.h"
#include "leveldesign/plain_map_markers.h"
#include "world/monster.h"
#include "monsters/monster_transit.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "ui/message_channel.h"
#include "ui/message_state.h"
#include "travel/dungeon_overview.h"

namespace {

constexpr int floor_feature = 67;

// Rewrites the cell under the player without moving them, so a test can choose its staircase on
// any level. Place the player first: the cell is looked up from the current position.
void stand_on(int feature) {
    current_level.feature_grid(you.position()) = static_cast<dungeon_feature_type>(feature);
}

// One stack holding the given number of runes. The number is the stack's quantity, so a single
// inventory slot can stand for several runes.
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
    // Each setup adds the one condition that should stop a climb which the feature would otherwise
    // allow; the floor and arch rows need none. The stack of two runes falls one short of the
    // three that feature 117 asks for.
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
        // Taken after the setup, because some rows change the depth themselves and the refusal
        // must keep that value.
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
        // Runs whatever activity the key has queued, so a refusal that comes only at the end of
        // the climb is caught as well as one at the key.
        game.finish_activities();
        // The whole list is compared, so a refusal that is printed twice, or followed by a travel
        // text, fails.
        EXPECT_EQ(printed_messages(), std::vector<std::string>{r.message});
        EXPECT_EQ(you.depth, depth);
        EXPECT_EQ(you.position(), at);
        EXPECT_EQ(current_level.feature_grid(at), r.feature);
    }
}

// The cell can change while the stair activity runs; its end says so in its own words.
TEST(stairs_commands, the_end_of_the_climb_refuses_a_cell_that_is_no_stair) {
    struct row {
        const char* name;
        int feature;
        bool going_up;
        const char* message;
    };
    // Going up from plain floor ends in a full stop here, but in an exclamation mark when the key
    // refuses it, so the wording shows which of the two checks spoke.
    const row rows[] = {
        {"up on floor", floor_feature, true, "You can't go up here."},
        {"down on floor", floor_feature, false, "You can't go down here!"},
        {"up on an arch", 98, true, "There is nothing on the other side of the stone arch."},
        {"down on an arch", 98, false, "There is nothing on the other side of the stone arch."},
    };
    // One session serves all rows, because a refused climb must leave the player at depth 0, ready
    // for the next.
    game_session game;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        stand_on(r.feature);
        messages.history.clear();
        if (r.going_up)
            go_upstairs();
        else
            go_downstairs(static_cast<signed char>(you.depth));
        EXPECT_EQ(printed_messages(), std::vector<std::string>{r.message});
        EXPECT_EQ(you.depth, 0);
    }
}

// Answering no must leave the player at depth 0, with the question and the reply as the last two
// messages. Earlier messages may come before them, so only the end of the list is checked.
TEST(stairs_commands, climbing_out_of_the_dungeon_asks_first) {
    game_session game;
    stand_on(86);
    game.type("<");
    // The answer is queued before the activities are finished, so that it is waiting when the
    // climb asks.
    game.host.push_text("n");
    game.finish_activities();
    const std::vector<std::string> said = printed_messages();
    // Guards the index size() - 2 below, which would wrap round on a list of fewer than two
    // messages.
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
    // The rows differ only in the orb in the pack, and that alone must turn the logged kill type
    // from leaving into winning.
    for (const row& r : {row{"no orb", false, ":ktyp=leaving:"}, row{"with the orb", true, ":ktyp=winning:"}}) {
        SCOPED_TRACE(r.name);
        game_session game;
        stand_on(86);
        if (r.orb) {
            you.inventory[0].item_class = ICLASS_ORB;
            you.inventory[0].quantity = 1;
        }
        // Leaving the Dungeon ends the process, so the climb runs in a child, and the parent
        // judges it by its exit code, its output and the log file it leaves in the session's
        // directory.
        ending_child child([&] {
            // The messages go with the child; it tells them on its way out.
            std::atexit([] {
                for (const std::string& text : printed_messages())
                    std::fprintf(stderr, "%s\n", text.c_str());
            });
            game.type("<");
            // Yes to leaving, then the key that closes the valued inventory.
            game.host.push_text("Y\x1b");
            game.finish_activities();
        });
        child.type("\n\n\n\n");
        EXPECT_NE(child.exit_code(), 99) << child.all_written();
        EXPECT_NE(child.all_written().find("You have escaped!"), std::string::npos) << child.all_written();
        // Read while the session is still in scope, since the path belongs to its directory.
        std::ifstream log(game.dir.path + "saves/logfile");
        const std::string entry((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_NE(entry.find(r.kill_type), std::string::npos) << entry;
    }
}

TEST(stairs_commands, runes_count_by_quantity_and_branch_entries_name_their_rows) {
    game_session game;
    // Two stacks in separate slots, 2 + 1 = 3 runes; counting the occupied slots would give 2.
    you.inventory[3] = runes(2);
    you.inventory[7] = runes(1);
    EXPECT_EQ(runes_carried(), 3);
    EXPECT_EQ(branch_entered_by(floor_feature), -1);
    for (int row = 0; row < NUM_BRANCHES; ++row) {
        const int entry = branches[row].entry_stairs;
        // A branch without entrance stairs cannot be looked up by them.
        if (entry == NO_BRANCH_STAIRS)
            continue;
        SCOPED_TRACE(row);
        // Compares the stairs and not the row number, so the check would also hold if two branches
        // shared an entrance.
        EXPECT_EQ(branches[branch_entered_by(entry)].entry_stairs, entry);
    }
}

// Changes only the three fields that say where the player is. The grid and the monsters stay those
// of the level already loaded, so the next climb starts from a level that need not look like the
// place named.
void place_player(int branch, int depth, int level_type) {
    you.branch = branch;
    you.depth = depth;
    you.level_type = level_type;
}

// The end of the stair activity for the stair under the player, as the key would queue it.
void take_stair_here(bool going_up) {
    // Dropped here, so that messages from the session's start or an earlier row are not taken for
    // this climb's.
    messages.history.clear();
    if (going_up)
        go_upstairs();
    else
        go_downstairs(static_cast<signed char>(you.depth));
}

// Each kind of staircase, gate and branch entrance, down and up, with what it says and
// where it leads.
TEST(stairs_commands, each_way_to_another_level_says_where_it_leads) {
    using texts = std::vector<std::string>;
    struct row {
        const char* name;
        std::function<void()> setup;
        int feature;
        bool going_up;
        texts expected;
        int branch, level_type;
    };
    // Depth 3 and not 0, because climbing from the top asks about leaving the Dungeon instead of
    // reaching another level.
    const auto in_dungeon = [] { place_player(BRANCH_DUNGEON, 3, LEVEL_DUNGEON); };
    // A special level changes the level type and keeps the branch: entering the Abyss expects
    // BRANCH_DUNGEON with LEVEL_ABYSS. A branch entrance does the opposite, changing the branch
    // and keeping LEVEL_DUNGEON. Both are therefore checked in every row, even where only one
    // should move.
    const row rows[] = {
        {"stairs down", in_dungeon, 82, false, {"You climb downwards."}, BRANCH_DUNGEON, LEVEL_DUNGEON},
        {"hatch down", in_dungeon, 85, false, {"You slide downwards.", "The hatch slams shut behind you."},
         BRANCH_DUNGEON, LEVEL_DUNGEON},
        {"stairs up", in_dungeon, 87, true, {"You climb upwards."}, BRANCH_DUNGEON, LEVEL_DUNGEON},
        {"hatch up", in_dungeon, 89, true, {"A mysterious force pulls you upwards.", "The hatch slams shut behind you."},
         BRANCH_DUNGEON, LEVEL_DUNGEON},
        {"flying up", [&] { in_dungeon(); you.duration[DURATION_LEVITATION] = you.duration[DURATION_CONTROLLED_FLIGHT] = 20; },
         86, true, {"You fly upwards."}, BRANCH_DUNGEON, LEVEL_DUNGEON},
        {"floating up", [&] { in_dungeon(); you.duration[DURATION_LEVITATION] = 20; }, 86, true,
         {"You float upwards... And bob straight up to the ceiling!"}, BRANCH_DUNGEON, LEVEL_DUNGEON},
        {"into a labyrinth", in_dungeon, 81, false, {"You enter a dark and forbidding labyrinth."}, BRANCH_DUNGEON,
         LEVEL_LABYRINTH},
        {"into the Abyss", in_dungeon, 96, false, {"You enter the Abyss!", "To return, you must find a gate leading back."},
         BRANCH_DUNGEON, LEVEL_ABYSS},
        {"out of the Abyss", [] { place_player(BRANCH_DUNGEON, 2, LEVEL_ABYSS); }, 97, false,
         {"You pass through the gate.", "Welcome back to the Dungeon!"}, BRANCH_DUNGEON, LEVEL_DUNGEON},
        {"into Pandemonium", in_dungeon, 99, false,
         {"You enter the halls of Pandemonium!", "To return, you must find a gate leading back."}, BRANCH_DUNGEON,
         LEVEL_PANDEMONIUM},
        {"across Pandemonium", [] { place_player(BRANCH_DUNGEON, 2, LEVEL_PANDEMONIUM); }, 101, false,
         {"You pass into a different region of Pandemonium."}, BRANCH_DUNGEON, LEVEL_PANDEMONIUM},
        {"out of Pandemonium", [] { place_player(BRANCH_DUNGEON, 2, LEVEL_PANDEMONIUM); }, 100, false,
         {"You pass through the gate.", "Welcome back to the Dungeon!"}, BRANCH_DUNGEON, LEVEL_DUNGEON},
        {"into a branch", in_dungeon, 110, false, {"You climb downwards.", "Welcome to the Orcish Mines!"},
         BRANCH_ORCISH_MINES, LEVEL_DUNGEON},
        {"into a branch with its own words", in_dungeon, 111, false,
         {"You climb downwards.", "You hear a buzzing sound coming from all directions."}, BRANCH_HIVE, LEVEL_DUNGEON},
        {"out of a branch", [] { place_player(BRANCH_ORCISH_MINES, 7, LEVEL_DUNGEON); }, 130, true,
         {"You climb upwards.", "Welcome back to the Dungeon!"}, BRANCH_DUNGEON, LEVEL_DUNGEON},
        {"into Hell", in_dungeon, 71, false,
         {"Welcome to The Vestibule of Hell!", "Welcome to Hell!", "Please enjoy your stay."},
         BRANCH_VESTIBULE_OF_HELL, LEVEL_DUNGEON},
        {"out of Hell", [] { place_player(BRANCH_VESTIBULE_OF_HELL, 26, LEVEL_DUNGEON); you.hell_exit = 3; }, 70, true,
         {"Thank you for visiting Hell. Please come again soon.", "You climb upwards.", "Welcome back to the Dungeon!"},
         BRANCH_DUNGEON, LEVEL_DUNGEON},
        {"into a Hell", [] { place_player(BRANCH_VESTIBULE_OF_HELL, 26, LEVEL_DUNGEON); }, 92, false,
         {"Welcome to the Iron City of Dis!"}, BRANCH_DIS, LEVEL_DUNGEON},
        {"into a bazaar",
         [&] {
             in_dungeon();
             // The gateway's feature number does not say where it leads; the marker on the same
             // cell does, through its dst property. It therefore has to stand at the player's
             // position, where stand_on later puts the gateway.
             auto* gate = new map_wiz_props_marker(you.position());
             gate->set_property("dst", "bazaar");
             current_level.markers.add(gate);
         },
         160, false, {"The world spins around you as you enter the gateway."}, BRANCH_DUNGEON, LEVEL_PORTAL_VAULT},
        // A special level left says nothing of the way out.
        {"out of a portal vault", [] { place_player(BRANCH_DUNGEON, 3, LEVEL_PORTAL_VAULT); }, 161, true, {},
         BRANCH_DUNGEON, LEVEL_DUNGEON},
        {"confused down", [&] { in_dungeon(); you.duration[DURATION_CONFUSED] = 5; you.dex = 0; you.hp = you.hp_max = 500; },
         82, false, {"In your confused state, you trip and fall down the stairs.", "You climb downwards."},
         BRANCH_DUNGEON, LEVEL_DUNGEON},
    };
    // One game for all rows, each from the same player; the levels left behind do not matter.
    game_session game;
    // A copy of the player as the session made them. Restoring it before each setup undoes
    // durations, hit points and place from the row before, while the level itself is not restored.
    const player start = you;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        you = start;
        // Before stand_on, because the marker and the gateway must share the position the player
        // has now.
        r.setup();
        stand_on(r.feature);
        take_stair_here(r.going_up);
        EXPECT_TRUE(printed_in_order(r.expected)) << testing::PrintToString(printed_messages());
        EXPECT_EQ(you.branch, r.branch);
        EXPECT_EQ(you.level_type, r.level_type);
    }
}

// Every branch entrance of the table leads into its branch with its own words of welcome.
TEST(stairs_commands, every_branch_entrance_welcomes_into_its_branch) {
    game_session game;
    const player start = you;
    for (const branch_info& row : branches) {
        // Skips the rows that cannot be entered by a stair: those without an entrance and those
        // with no levels.
        if (row.entry_stairs == NO_BRANCH_STAIRS || row.depth < 1)
            continue;
        SCOPED_TRACE(row.long_name);
        you = start;
        you.inventory[0] = runes(3);  // for Vav
        // Stands the player on the parent branch's level where the entrance begins. A start depth
        // below 1 is raised to 1, so the place is always at least the parent's first level.
        place_player(row.parent, absolute_depth(row.parent, std::max(row.start_depth, 1)), LEVEL_DUNGEON);
        stand_on(row.entry_stairs);
        take_stair_here(false);
        // A branch without a message of its own gets the common form, as in "Welcome to the Orcish
        // Mines!"; the Hive in the table above has its own words instead.
        const std::string welcome =
            row.entry_message ? row.entry_message : std::string("Welcome to ") + row.long_name + "!";
        EXPECT_TRUE(was_printed(welcome)) << testing::PrintToString(printed_messages());
        EXPECT_EQ(you.branch, row.id);
        // Depth counted within the branch, so arrival is 1 however deep the entrance lies.
        EXPECT_EQ(current_depth_in_branch(), 1);
    }
}

TEST(stairs_commands, a_banished_player_is_not_told_of_entering_the_abyss) {
    game_session game;
    place_player(BRANCH_DUNGEON, 3, LEVEL_DUNGEON);
    messages.history.clear();
    // The feature is passed as an argument and not read from the cell, which is how a journey
    // without a gate underfoot is made. With the same number on the cell, as in the table above,
    // the entry is announced; here only the advice about the way back remains.
    go_downstairs(static_cast<signed char>(you.depth), 96);
    EXPECT_EQ(you.level_type, LEVEL_ABYSS);
    EXPECT_FALSE(was_printed("You enter the Abyss!"));
    EXPECT_TRUE(was_printed("To return, you must find a gate leading back."));
}

TEST(stairs_commands, a_confused_climber_may_fall_back_and_stay) {
    game_session game;
    place_player(BRANCH_DUNGEON, 3, LEVEL_DUNGEON);
    you.duration[DURATION_CONFUSED] = 5;
    // Dexterity 0 gives the climber nothing to keep their footing with, and 500 hit points leave
    // plenty to survive the fall.
    you.dex = 0;
    you.hp = you.hp_max = 500;
    stand_on(86);
    take_stair_here(true);
    // The fall is the only message: no climbing text follows, because the player stays on the
    // level. Falling down the stairs, tested in the table above, still arrives below.
    EXPECT_EQ(printed_messages(), std::vector<std::string>{"In your confused state, you trip and fall back down the stairs."});
    EXPECT_EQ(you.depth, 3);
    EXPECT_LT(you.hp, 500);
}

// Translocations senses a level where controlled teleport will not work.
TEST(stairs_commands, a_translocator_senses_where_control_fails) {
    struct row {
        const char* name;
        int skill;
        int feature;
        bool warned;
    };
    const char* const warning = "You sense a powerful magical force warping space.";
    // The warning needs both the skill and a level that warps control, so each of the other two
    // rows takes away one of them.
    for (const row& r : {row{"labyrinth", 1, 81, true}, row{"labyrinth, unskilled", 0, 81, false},
                         row{"ordinary level", 1, 82, false}}) {
        SCOPED_TRACE(r.name);
        game_session game;
        place_player(BRANCH_DUNGEON, 3, LEVEL_DUNGEON);
        you.skills[SKILL_TRANSLOCATIONS] = static_cast<unsigned char>(r.skill);
        stand_on(r.feature);
        take_stair_here(false);
        // A channel of -1 stands for a message that was not printed at all, so one comparison
        // checks both its presence and its channel.
        EXPECT_EQ(printed_channel(warning), r.warned ? MSGCH_WARN : -1);
    }
}

// The labyrinth entrance is used up; the overview forgets it with the cell.
TEST(stairs_commands, a_labyrinth_entrance_turns_to_floor_behind_the_player) {
    game_session game;
    place_player(BRANCH_DUNGEON, 3, LEVEL_DUNGEON);
    stand_on(81);
    const coord_def at = you.position();
    // Entered in the overview by hand, since stand_on writes only the grid and the player never
    // saw this entrance.
    seen_notable_feature(81, at.x, at.y);
    // Built before the climb, because current_level_id would name the labyrinth afterwards.
    const level_pos entrance(current_level_id(), at);
    // Without this, the absence checked at the end would also hold for an entrance that was never
    // recorded.
    ASSERT_TRUE(overview_portals.contains(entrance));
    take_stair_here(false);
    ASSERT_EQ(you.level_type, LEVEL_LABYRINTH);
    EXPECT_FALSE(overview_portals.contains(entrance));
}

// Leaving the Abyss keeps its lasting monsters for the next visit; the targets are forgotten.
TEST(stairs_commands, leaving_the_abyss_keeps_its_banished_monsters) {
    game_session game;
    place_player(BRANCH_DUNGEON, 2, LEVEL_ABYSS);
    monsters& kept = current_level.mons[7];
    kept.type = 52;
    kept.hit_points = kept.max_hit_points = 9;
    // The flag marks this monster as one to keep when the Abyss is left; the list must hold it and
    // nothing else.
    kept.flags |= MF_BANISHED;
    kept.x = static_cast<unsigned char>(you.position().x + 20);
    kept.y = static_cast<unsigned char>(you.position().y);
    // A target is a slot number, which on the next level would point to a different monster or to
    // none, so both must be reset on leaving.
    you.pet_target = 7;
    you.previous_target = 7;
    stand_on(97);
    take_stair_here(false);
    ASSERT_EQ(you.level_type, LEVEL_DUNGEON);
    const monster_transit_list* abyss = monster_transit_list_for(level_id(LEVEL_ABYSS));
    // The lookup gives a pointer, so the test stops here if no list was made for the Abyss, before
    // the pointer is followed.
    ASSERT_NE(abyss, nullptr);
    ASSERT_EQ(abyss->size(), 1u);
    EXPECT_EQ(abyss->front().monster.type, 52);
    EXPECT_EQ(you.pet_target, NO_MONSTER);
    EXPECT_EQ(you.previous_target, NO_MONSTER);
}

// A travelling player keeps travelling through Hell's gate without a pause; the travel state
// of the level left is cleared, and the stash lists of levels never seen again go.
TEST(stairs_commands, travel_goes_on_through_the_gate_of_hell_and_forgets_the_level_left) {
    struct row {
        const char* name;
        int run_mode;
        std::size_t keys_left;
    };
    // One key is queued for each row. The walking player spends it on the pause, leaving 0; the
    // travelling player is not stopped, so it is still there, leaving 1.
    for (const row& r : {row{"travelling", RMODE_INTERLEVEL, 1}, row{"walking", RMODE_NOT_RUNNING, 0}}) {
        SCOPED_TRACE(r.name);
        game_session game;
        // Turned on because with the prompts off neither row would take the key, and the two could
        // not be told apart.
        current_options.show_more_prompts = true;
        place_player(BRANCH_DUNGEON, 3, LEVEL_DUNGEON);
        you.auto_move.set_run_mode(r.run_mode);
        // Any cell but (0, 0) will do: the checks below need to see it cleared.
        you.auto_move.destination = coord_def(9, 9);
        you.travel_x = you.travel_y = 9;
        game.host.push_text(" ");
        stand_on(71);
        // A Vestibule where no monster notices the arrival, which would rightly stop the travel:
        // the level follows the seed and the pool of maps.
        seed_rng(1);
        try {
            take_stair_here(false);
        } catch (const headless_input_exhausted&) {
            // Reached when the climb asks for more input than the single key queued, which is
            // reported as a failure of this row and does not end the test.
            ADD_FAILURE() << "a --more-- waited for a second key";
        }
        EXPECT_EQ(game.host.pending_input(), r.keys_left);
        EXPECT_EQ(you.branch, BRANCH_VESTIBULE_OF_HELL);
        // The mode must survive the journey although the destination is cleared, or the travel
        // would stop at the gate.
        EXPECT_EQ(you.auto_move.mode(), r.run_mode);
        EXPECT_EQ(you.auto_move.destination, coord_def(0, 0));
        EXPECT_EQ(you.travel_x, 0);
    }
}

}  // namespace

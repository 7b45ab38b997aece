/*
 * Casts stoneskin, fragmentation, passwall, shatter and secret door detection from a fixed start
 * cell and checks terrain, monsters, durations and messages. Targets and directions are scripted
 * before the cast that asks for them. Fragmentation and shatter tests that alter terrain call
 * look() between the change and the cast. Loops over cases or seeds call SetUp again so that no
 * wall, message or duration carries over. The one cast that kills the player runs in a child
 * process, because death ends the program.
 */
#include "magic/earth_spells.h"

#include <gtest/gtest.h>

#include <string>

#include <fstream>
#include <iterator>

#include "../support/ending_child.h"
#include "../support/keys_when_asked.h"
#include "../support/temp_directory.h"
#include "core/game_state.h"
#include "names/activity_kinds.h"
#include "names/skill_names.h"
#include "options/option_values.h"
#include "player/transformation_type.h"
#include "spell_floor_level.h"
#include "world/monster_type_ids.h"

namespace {

const coord_def start(55, 55);

class earth_spells : public spell_floor_level {
protected:
    void SetUp() override {
        spell_floor_level::SetUp();
        // Activities are only recorded here, not run, so a passwall test can inspect what the
        // spell queued while the player is still at the start.
        game_state.start_activity_hook = [](int kind, int duration, int parm1, int parm2) {
            you.activity_queue.push_back({kind, duration, parm1, parm2});
        };
        you.hp = you.hp_max = 50;
    }
    static int feature(const coord_def& cell) { return current_level.feature_grid(cell); }
    static void wall(const coord_def& cell, int feature = feat_rock) { set_feature(hex_pos(cell), feature); }
    // Counts from the fixed start cell, so the result stays the same after the player has moved.
    static coord_def east(int n) { return (hex_pos(start) + hex_dir_east * n).cell; }
};

struct stoneskin_case {
    const char* name;
    int undead;
    int form;
    int running_duration;  // the duration already running, or -1
    int running_turns;
    const char* message;
    bool lengthened;
};

TEST_F(earth_spells, stoneskin_by_the_caster_state) {
    const stoneskin_case cases[] = {
        {"plain", 0, TRAN_NONE, -1, 0, "Your skin hardens.", true},
        {"again", 0, TRAN_NONE, DURATION_STONESKIN, 5, "Your skin feels harder.", true},
        {"statue", 0, TRAN_STATUE, -1, 0, "Your stone body feels more resilient.", true},
        {"blade hands", 0, TRAN_BLADE_HANDS, -1, 0, "Your skin hardens.", true},
        {"ice form", 0, TRAN_ICE_BEAST, -1, 0, "This spell does not affect your current form.", false},
        {"undead", 2, TRAN_NONE, -1, 0, "This spell does not affect your undead flesh.", false},
        {"stone mail", 0, TRAN_NONE, DURATION_STONE_MAIL, 10, "This spell conflicts with another spell still in effect.",
         false},
        {"icy armour", 0, TRAN_NONE, DURATION_ICY_ARMOUR, 10, "This spell conflicts with another spell still in effect.",
         false},
    };
    for (const stoneskin_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        you.undead_state = c.undead;
        you.attribute[ATTR_TRANSFORMATION] = static_cast<unsigned char>(c.form);
        if (c.running_duration >= 0)
            you.duration[c.running_duration] = c.running_turns;
        // Read after the running duration is set, so the "again" case starts from its 5 turns. The
        // stone mail and icy armour cases run another duration, and this one must stay as it was.
        const int before = you.duration[DURATION_STONESKIN];
        cast_stoneskin(200);
        EXPECT_TRUE(only_message_is(c.message)) << message_log();
        if (c.lengthened) {
            // A cast adds at least 10 turns up to a ceiling of 50. For the "again" case 5 + 10
            // gives a lower bound of 15; the min keeps that bound reachable if a case starts above
            // 40.
            EXPECT_GE(you.duration[DURATION_STONESKIN], std::min(before + 10, 50));
            EXPECT_LE(you.duration[DURATION_STONESKIN], 50);
        } else {
            EXPECT_EQ(you.duration[DURATION_STONESKIN], before);
        }
    }
}

TEST_F(earth_spells, fragmenting_the_floor_is_unnaturally_hard_and_fizzles) {
    script_cell(east(2));
    cast_fragmentation(100);
    EXPECT_TRUE(printed_in_order({"The dungeon floor seems to be unnaturally hard.", "The spell fizzles."}))
        << message_log();
    ASSERT_FALSE(scripted_target_prompts().empty());
    EXPECT_EQ(scripted_target_prompts().back(), "Fragment what (e.g. a wall or monster)?");
}

TEST_F(earth_spells, cancelled_fragmentation_fizzles) {
    // No target has been scripted, so the targeting prompt ends as a cancel.
    cast_fragmentation(100);
    EXPECT_TRUE(only_message_is("The spell fizzles.")) << message_log();
}

TEST_F(earth_spells, a_goblin_in_an_open_door_is_hurt_and_the_door_blown_away) {
    const coord_def door = east(2);
    wall(door, 72);
    look();
    monsters& goblin = make(0, MONS_GOBLIN, door);
    goblin.hit_points = goblin.max_hit_points = 100;
    script_cell(door);
    cast_fragmentation(50);
    EXPECT_EQ(feature(door), feat_floor);
    EXPECT_LT(goblin.hit_points, 100);
    EXPECT_FALSE(was_printed("The spell fizzles.")) << message_log();
}

TEST_F(earth_spells, a_rock_wall_at_the_edge_of_the_level_never_falls) {
    const coord_def edge(5, 55);
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        seed_rng(seed);
        // The player moves to three cells east of the edge wall, since the usual start is 50
        // columns away from it.
        you.grid_pos = coord_def(8, 55);
        wall(edge);
        look();
        script_cell(edge);
        cast_fragmentation(200);
        // The explosion message appears although the wall stands. An inner wall falls on some of
        // the same 30 seeds at the same power, so a wall that survives them all owes it to its
        // position.
        EXPECT_EQ(feature(edge), feat_rock);
        EXPECT_TRUE(was_printed("The wall explodes!")) << message_log();
    }
}

TEST_F(earth_spells, a_rock_wall_inside_the_level_falls_to_a_strong_caster_sometimes) {
    int fallen = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SetUp();
        seed_rng(seed);
        wall(east(2));
        look();
        script_cell(east(2));
        cast_fragmentation(200);
        fallen += feature(east(2)) == feat_floor;
    }
    // Both bounds matter: the wall must fall for some seeds and survive others, which shows that
    // the outcome is rolled even at power 200.
    EXPECT_GT(fallen, 0);
    EXPECT_LT(fallen, 30);
}

struct monster_fragment_case {
    int type;
    const char* message;
};

TEST_F(earth_spells, fragmented_monsters_by_type) {
    const monster_fragment_case cases[] = {
        {MONS_WOOD_GOLEM, "The wood golem shudders violently!"},
        {MONS_IRON_GOLEM, "The iron golem explodes!"},
        {MONS_SMALL_SKELETON, "The skeleton explodes into sharp fragments of bone!"},
        {MONS_FLYING_SKULL, "The skull explodes into sharp fragments of bone!"},
    };
    for (const monster_fragment_case& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        monsters& m = make(0, c.type, east(2));
        m.hit_points = m.max_hit_points = 500;
        script_cell(east(2));
        cast_fragmentation(20);
        EXPECT_TRUE(was_printed(c.message)) << message_log();
        // A monster that is a valid target must not also count as a failed cast, even the wood
        // golem, which only shudders.
        EXPECT_FALSE(was_printed("The spell fizzles.")) << message_log();
    }
}

TEST_F(earth_spells, passwall_through_one_cell_starts_the_meditation_without_asking) {
    wall(east(1));
    script_direction(hex_dir_east);
    EXPECT_EQ(cast_passwall(50), 1);
    ASSERT_EQ(you.activity_queue.size(), 1u);
    const activity& a = you.activity_queue.front();
    EXPECT_EQ(a.kind, ACT_PASSWALL);
    EXPECT_EQ(a.duration, 3);
    // The activity carries the landing cell in its two parameters. With rock only at east(1), that
    // is the first open cell behind it, east(2).
    EXPECT_EQ(coord_def(a.parm1, a.parm2), east(2));
}

TEST_F(earth_spells, passwall_refusals) {
    struct refusal {
        const char* name;
        int depth;  // rock cells east of the player, 0 for none
        bool to_edge;
        const char* message;
    };
    const refusal cases[] = {
        {"no wall", 0, false, "That's not a passable wall."},
        {"rock to the edge", 0, true, "You sense an overwhelming volume of rock."},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Rock fills the row until the coordinates leave the map array, so there is no open cell
        // to come out in.
        if (c.to_edge)
            for (hex_pos p = hex_pos(east(1)); inside_array_margin(p, 0); p = p + hex_dir_east)
                set_feature(p, feat_rock);
        script_direction(hex_dir_east);
        EXPECT_EQ(cast_passwall(50), 0);
        EXPECT_TRUE(was_printed(c.message)) << message_log();
        EXPECT_TRUE(you.activity_queue.empty());
    }
}

TEST_F(earth_spells, deep_rock_asks_and_no_spends_the_spell_without_moving) {
    for (int i = 1; i <= 3; ++i)
        wall(east(i));
    script_direction(hex_dir_east);
    int result = 0;
    {
        // The typed answer exists only inside this block, so it serves the prompt raised by the
        // cast and nothing later.
        keys_when_asked typing(host(), "n");
        result = cast_passwall(50);
    }
    // Declining still returns 1, as a successful cast does, whereas the refusals above return 0.
    // The empty queue is what shows that no move was started.
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(was_printed("This rock feels deep.")) << message_log();
    EXPECT_TRUE(was_printed("Okay, then.") || was_printed("Wuss.")) << message_log();
    EXPECT_TRUE(you.activity_queue.empty());
}

TEST_F(earth_spells, trying_rock_deeper_than_the_limit_petrifies_the_caster) {
    temp_directory dir;
    ASSERT_FALSE(dir.path.empty());
    // The death writes a log, so both output directories point to the temporary one, where the log
    // is read back below.
    current_options.save_dir = dir.path;
    current_options.morgue_dir = dir.path;
    // Earth Magic 0 and power 0: the range and the limit are both 1 cell, and the rock is 3.
    for (int i = 1; i <= 3; ++i)
        wall(east(i));
    script_direction(hex_dir_east);
    // The keys must be waiting before the child starts: y accepts the deep rock, and escape
    // follows for any later prompt.
    host().push_text("y\x1b");
    ending_child child([] {
        // The cast does not return when the caster dies, so the message history is printed by an
        // exit handler. The parent can then search it in the child's output.
        std::atexit([] {
            for (int i = 0; i < messages.history.total(); ++i)
                std::fprintf(stderr, "%s\n", messages.history.at(i).text.c_str());
        });
        cast_passwall(0);
    });
    EXPECT_EQ(child.exit_code(), 0);
    const std::string said = child.all_written();
    EXPECT_NE(said.find("This rock feels deep."), std::string::npos) << said;
    std::ifstream log(dir.path + "logfile");
    const std::string line((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(line.find(":ktyp=petrification:"), std::string::npos) << line;
}

TEST_F(earth_spells, passwall_end_opens_a_door_moves_a_monster_and_brings_the_player) {
    wall(east(2), 3);
    make(0, MONS_GOBLIN, east(2));
    // Calls the end of the spell directly, without the meditation. The goblin stands on the
    // landing cell and has to be moved off before the player can take it.
    finish_passwall_at(east(2).x, east(2).y);
    EXPECT_EQ(feature(east(2)), 72);
    EXPECT_EQ(you.grid_pos, east(2));
    EXPECT_NE(coord_def(current_level.mons[0].x, current_level.mons[0].y), east(2));
}

TEST_F(earth_spells, shatter_reaches_three_cells_at_no_skill_and_eight_at_twenty_seven) {
    for (const int skill : {0, 27}) {
        SCOPED_TRACE(skill);
        SetUp();
        you.skills[SKILL_EARTH_MAGIC] = static_cast<unsigned char>(skill);
        // Integer division gives 0 / 5 + 3 = 3 and 27 / 5 + 3 = 8. One door at the reach and one a
        // cell beyond pin the limit exactly.
        const int reach = skill / 5 + 3;
        wall(east(reach), feat_door);
        wall(east(reach + 1), feat_door);
        look();
        cast_shatter(100);
        EXPECT_EQ(feature(east(reach)), feat_floor);
        EXPECT_EQ(feature(east(reach + 1)), feat_door);
        EXPECT_TRUE(printed_in_order({"The dungeon rumbles!", "A door shatters!", "Ka-crash!"})) << message_log();
    }
}

TEST_F(earth_spells, shatter_in_silence_shakes_quietly) {
    you.duration[DURATION_SILENCE] = 10;
    wall(east(2), feat_door);
    look();
    cast_shatter(100);
    EXPECT_TRUE(was_printed("The dungeon shakes!")) << message_log();
    EXPECT_FALSE(was_printed("Ka-crash!")) << message_log();
    EXPECT_EQ(feature(east(2)), feat_floor);
}

TEST_F(earth_spells, shatter_spares_ghosts_and_hurts_golems) {
    monsters& ghost = make(0, MONS_PHANTOM, east(2));
    monsters& golem = make(1, MONS_STONE_GOLEM, (hex_pos(start) + hex_dir_northwest * 2).cell);
    ghost.hit_points = ghost.max_hit_points = 500;
    golem.hit_points = golem.max_hit_points = 500;
    // Without armour to absorb the damage, a hit on the golem shows as lost hit points.
    golem.armour_class = 0;
    cast_shatter(100);
    EXPECT_EQ(ghost.hit_points, 500);
    EXPECT_LT(golem.hit_points, 500);
}

TEST_F(earth_spells, detect_secret_doors_turns_seen_ones_into_doors) {
    const coord_def other = (hex_pos(start) + hex_dir_northwest * 3).cell;
    wall(east(2), 5);
    wall(other, 5);
    look();
    cast_detect_secret_doors(200);
    EXPECT_EQ(feature(east(2)), feat_door);
    EXPECT_EQ(feature(other), feat_door);
    EXPECT_TRUE(only_message_is("You detect some secret doors.")) << message_log();
    wall(east(2), 5);
    // Clearing the history lets the empty check below speak for the second cast alone.
    messages.history.clear();
    cast_detect_secret_doors(0);
    EXPECT_EQ(feature(east(2)), 5);
    EXPECT_TRUE(printed_messages().empty()) << message_log();
}

}  // namespace

// The world turn: its counters, regeneration, rods, the slow update, banishment and hunger.
#include "game/world_turn.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "game/activity_queue.h"
#include "game/movement_commands.h"
#include "world/player.h"
#include "player/player_rates.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "../support/item_builder.h"
#include "../support/walking_level.h"

namespace {

// Every test starts from the same small room: the player stands between two open cells with walls
// all round, at full magic of 10. The base SetUp runs before the map is drawn over it.
class world_turn_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#####", "#.@.#", "#####"});
        you.magic_points = you.max_magic_points = 10;
    }

    // Writes a rod straight into the pack and returns a reference to that slot, so a test sees
    // later changes through it. The charge goes in plus and the ceiling in plus2. A second call
    // for the same slot overwrites the first rod.
    static item_record& rod_in(int slot, int charge, int maximum) {
        item_record& rod = you.inventory[slot];
        rod.item_class = ICLASS_STAFF;
        rod.kind = 13;
        rod.quantity = 1;
        rod.plus = static_cast<short>(charge);
        rod.plus2 = static_cast<short>(maximum);
        return rod;
    }
};

TEST_F(world_turn_test, a_regeneration_rate_of_fifty_heals_a_point_every_second_turn) {
    you.hp_max = 240;  // 80 / 3 gives 20 + 60 / 2
    you.hp = 100;
    ASSERT_EQ(player_regeneration_rate(), 50);
    std::vector<int> hp;
    // Each turn adds the rate to an accumulator and every full 100 becomes a hit point: 50 gives
    // nothing, 100 gives one and leaves 0, and so on.
    for (int turn = 0; turn < 4; ++turn) {
        regenerate_hit_points();
        hp.push_back(you.hp);
    }
    EXPECT_EQ(hp, (std::vector<int>{100, 101, 101, 102}));
    EXPECT_EQ(you.hit_points_regeneration, 0);
}

TEST_F(world_turn_test, no_regeneration_while_diseased_or_at_deaths_door) {
    you.hp_max = 240;
    you.hp = 100;
    you.disease = 5;
    // Two calls, because even a healthy player at this rate gains nothing on the first.
    regenerate_hit_points();
    regenerate_hit_points();
    EXPECT_EQ(you.hp, 100);
    // Disease is lifted first, so that death's door alone has to stop the healing.
    you.disease = 0;
    you.duration[DURATION_DEATHS_DOOR] = 5;
    regenerate_hit_points();
    regenerate_hit_points();
    EXPECT_EQ(you.hp, 100);
}

TEST_F(world_turn_test, magic_gains_half_the_maximum_plus_seven_per_turn) {
    you.max_magic_points = 20;
    you.magic_points = 0;
    std::vector<int> mp, acc;
    // The gain is 20 / 2 + 7 = 17. Five turns reach 85, the sixth makes 102, which pays out one
    // point and keeps 2.
    for (int turn = 0; turn < 6; ++turn) {
        regenerate_magic_points();
        mp.push_back(you.magic_points);
        acc.push_back(you.magic_points_regeneration);
    }
    EXPECT_EQ(acc, (std::vector<int>{17, 34, 51, 68, 85, 2}));
    EXPECT_EQ(mp, (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

TEST_F(world_turn_test, a_rest_stops_with_hp_restored_when_the_maximum_is_reached) {
    you.hp_max = 240;
    you.hp = 239;
    // 60 held and 50 gained make 110, so the single missing point arrives in this one call and has
    // to end the rest.
    you.hit_points_regeneration = 60;
    start_running(hex_zero, 100);
    regenerate_hit_points();
    EXPECT_EQ(you.hp, 240);
    EXPECT_EQ(said(), "HP restored.");
    EXPECT_EQ(you.auto_move.mode(), RMODE_NOT_RUNNING);
}

TEST_F(world_turn_test, a_rod_in_the_pack_gains_a_fifth_and_a_wielded_one_half_behind_a_shield) {
    struct row {
        bool wielded;
        bool shield;
        int gain;
    };
    // No Evocations: 10 x 10 / 100 = 1, clamped to 5.
    const row rows[] = {{true, false, 5}, {true, true, 2}, {false, false, 1}};
    // The base gain is 5 for a wielded rod, 5 / 2 = 2 behind a shield and 5 / 5 = 1 in the pack.
    for (const row& r : rows) {
        SCOPED_TRACE(r.wielded * 2 + r.shield);
        item_record& rod = rod_in(0, 0, 1000);
        // -1 means that nothing is worn in that equipment slot.
        you.equipment[EQ_SHIELD] = r.shield ? 1 : -1;
        EXPECT_TRUE(recharge_rod(rod, r.wielded));
        EXPECT_EQ(rod.plus, r.gain);
    }
    item_record& full = rod_in(0, 1000, 1000);
    EXPECT_FALSE(recharge_rod(full, true));
    you.magic_points = 0;
    // This reuses slot 0, so full now names the same record and had to be checked before. A
    // wielded rod with room to charge still gains nothing when the player has no magic.
    item_record& empty_magic = rod_in(0, 0, 1000);
    EXPECT_FALSE(recharge_rod(empty_magic, true));
}

TEST_F(world_turn_test, a_wielded_rod_that_fills_says_so_and_costs_magic_on_crossing_a_hundred) {
    // 98 + 5 would be 103, but the charge stops at the maximum of 100. Reaching 100 costs one
    // magic point, 10 to 9.
    item_record& rod = rod_in(0, 98, 100);
    you.equipment[EQ_WEAPON] = 0;
    recharge_rods();
    EXPECT_EQ(rod.plus, 100);
    EXPECT_EQ(you.magic_points, 9);
    EXPECT_EQ(said(), "Your rod has recharged.");
}

TEST_F(world_turn_test, the_turn_counts_and_a_long_action_runs_the_slow_update_at_once) {
    // synch_time counts down to the slow update: 50 - 30 leaves 20, then a turn of 20 brings it to
    // 0, which runs the update and sets it back to 200.
    you.num_turns = 10;
    you.synch_time = 50;
    you.time_taken = 30;
    run_world_turn();
    EXPECT_EQ(you.num_turns, 11);
    EXPECT_EQ(you.synch_time, 20);
    EXPECT_DOUBLE_EQ(you.elapsed_time, 30);
    you.time_taken = 20;
    run_world_turn();
    EXPECT_EQ(you.synch_time, 200);
    // A turn count of -1 is left as it is, not advanced to 0.
    you.num_turns = -1;
    run_world_turn();
    EXPECT_EQ(you.num_turns, -1);
}

TEST_F(world_turn_test, the_slow_update_is_given_the_time_since_the_last_one) {
    item_record& chunk = you.inventory[0] = make_item(ICLASS_FOOD, FOOD_CHUNK);
    // The chunk's special is its remaining freshness, which makes it a gauge of how much time the
    // slow update was given.
    chunk.special = 300;
    you.synch_time = 50;
    you.time_taken = 30;
    run_world_turn();
    EXPECT_EQ(chunk.special, 300);
    you.synch_time = 20;
    you.time_taken = 45;  // 25 units past the update: 225 units since the last
    run_world_turn();
    // 225 / 20 is 11 in whole numbers, so 289 remains. A fixed 200 units would take only 10 and
    // leave 290.
    EXPECT_EQ(chunk.special, 300 - 225 / 20);
    EXPECT_EQ(you.synch_time, 200);
}

TEST_F(world_turn_test, a_banishment_is_carried_out_once_unless_already_in_the_abyss) {
    // The gate is recorded, not taken: the level change has its own tests.
    static int gates_taken;
    // The counter is static because the hook has no captures. It outlives the test body, so it is
    // zeroed here for repeated runs.
    gates_taken = 0;
    game_state.descend_by_gate_hook = [](int gate) {
        EXPECT_EQ(gate, 96);
        ++gates_taken;
    };
    you.banished = true;
    you.banished_by = "a sorcerer";
    run_world_turn();
    EXPECT_EQ(gates_taken, 1);
    EXPECT_FALSE(you.banished);
    EXPECT_EQ(you.banished_by, "");
    EXPECT_NE(said().find("You are cast into the Abyss!"), std::string::npos);
    // Old messages are dropped, so the empty check below sees only what the second banishment
    // says.
    forget_said();
    you.level_type = 2;
    you.banished = true;
    check_abyss_exile();
    EXPECT_EQ(said(), "");
    EXPECT_EQ(gates_taken, 1);
}

TEST_F(world_turn_test, low_nutrition_makes_the_player_faint_for_at_most_thirteen_turns) {
    you.nutrition = 400;
    int faints = 0;
    for (int turn = 0; turn < 400; ++turn) {
        // Paralysis left from the turn before would be counted as a new faint, so it is cleared
        // before each check.
        you.duration[DURATION_PARALYSED] = 0;
        forget_said();
        check_starvation();
        if (you.duration[DURATION_PARALYSED]) {
            ++faints;
            EXPECT_EQ(said(), "You lose consciousness!");
            EXPECT_GE(you.duration[DURATION_PARALYSED], 5);
            EXPECT_LE(you.duration[DURATION_PARALYSED], 12);
        }
    }
    // Fainting is a matter of chance, so the count over 400 turns only has to fall between 3 and
    // 24.
    EXPECT_GT(faints, 2);
    EXPECT_LT(faints, 25);
    // One point above 500 is enough to rule out fainting altogether.
    you.nutrition = 501;
    you.duration[DURATION_PARALYSED] = 0;
    for (int turn = 0; turn < 200; ++turn)
        check_starvation();
    EXPECT_EQ(you.duration[DURATION_PARALYSED], 0);
}

TEST_F(world_turn_test, the_berserk_urge_warns_and_shortens_the_rage) {
    you.duration[DURATION_BERSERK] = 20;
    you.duration[DURATION_MIGHT] = 2;
    you.duration[DURATION_HASTE] = 20;
    for (int i = 0; i < 4; ++i)
        apply_berserk_urge();
    // said() joins messages with a bar. Four calls give one warning and one loss of anger, not a
    // message each.
    EXPECT_EQ(said(), "You feel a strong urge to attack something.|You feel your anger subside.");
    EXPECT_EQ(you.duration[DURATION_BERSERK], 10);
    EXPECT_EQ(you.duration[DURATION_MIGHT], 1);
    // With a meal queued, a fifth call still finds the penalty at 4, the number of calls made
    // without an activity.
    start_activity(ACT_EAT, 3, 0, 0);
    apply_berserk_urge();
    EXPECT_EQ(you.berserk_penalty, 4);
}

}  // namespace

namespace {

TEST_F(world_turn_test, the_ring_of_flames_burns_on_the_open_cells_each_turn_until_it_ends) {
    const coord_def east = (hex_pos(you.grid_pos) + hex_dir_east).cell;
    const coord_def west = (hex_pos(you.grid_pos) - hex_dir_east).cell;
    you.duration[DURATION_FLAME_RING] = 2;
    run_world_turn();
    EXPECT_EQ(you.duration[DURATION_FLAME_RING], 1);
    int flames = 0;
    for (const coord_def& cell : {east, west})
        flames += current_level.cloud_grid(cell) != NO_CLOUD;
    EXPECT_EQ(flames, 2);
    // Two clouds on the whole level, both found beside the player, show that none was put on the
    // player's own cell.
    EXPECT_EQ(current_level.cloud_count, 2);
    run_world_turn();
    EXPECT_EQ(you.duration[DURATION_FLAME_RING], 0);
}

}  // namespace

TEST_F(world_turn_test, teleportitis_teleports_the_player_now_and_then_and_nothing_else_does) {
    const auto teleports_in = [](int turns) {
        int teleports = 0;
        for (int turn = 0; turn < turns; ++turn) {
            // Nutrition is topped up each turn, so that hundreds of turns cannot starve the player
            // into fainting.
            you.nutrition = 6000;
            // Without this, one teleport's message would be counted again on every later turn.
            forget_said();
            run_world_turn();
            teleports += said().find("Your surroundings") != std::string::npos;
        }
        return teleports;
    };
    seed_rng(8);
    EXPECT_EQ(teleports_in(600), 0);
    you.mutation[MUT_SPACE_DISTORTION] = 3;  // level 9: one turn in 10 x 11
    // 600 turns at one in 110 give about 5.5 teleports, and the bounds leave wide room on both
    // sides.
    const int teleports = teleports_in(600);
    EXPECT_GE(teleports, 1);
    EXPECT_LE(teleports, 15);
}

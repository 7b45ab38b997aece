// Falling into deep water and scrambling out.
#include "player/liquid_fall.h"

#include <gtest/gtest.h>

#include "world/player.h"
#include "player/square_move.h"
#include "player/transformation_type.h"
#include "names/god_names.h"
#include "religion/piety.h"
#include "view/view_drawing.h"
#include "../support/walking_level.h"

namespace {

// A corridor one cell high, with the player on floor and deep water directly east. The base set-up
// must run before the map is drawn, and the two positions are read last because they depend on
// where the drawing put the player.
class liquid_fall_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#######",
              "#.@~..#",
              "#######"});
        start = here();
        water = beside(hex_dir_east);
    }
    hex_pos start;
    hex_pos water;
};

// The move reports true although the player ends on the starting cell: the result says that the
// step was carried out, not that the position changed. The captured lines are joined with a bar,
// which fixes their order as question, fall, escape.
TEST_F(liquid_fall_test, a_confirmed_step_into_deep_water_falls_and_climbs_back) {
    host().push_char('Y');  // the question is not a safe one: only a capital yes counts
    EXPECT_TRUE(move_player_to_square(water.cell.x, water.cell.y, true, false, false));
    EXPECT_EQ(said(), "Do you really want to step there?|You fall into the water!|"
                      "You manage to scramble free!");
    EXPECT_EQ(here(), start);
}

// A refusal makes the move return false, and the fall never begins.
TEST_F(liquid_fall_test, declining_deep_water_says_okay_then) {
    host().push_char('n');
    EXPECT_FALSE(move_player_to_square(water.cell.x, water.cell.y, true, false, false));
    EXPECT_EQ(said(), "Do you really want to step there?|Okay, then.");
    EXPECT_EQ(here(), start);
}

// The cell passed in is plain floor; the feature argument is what names the liquid. Going back to
// human before setting religion and piety makes the second check rest on those two alone. Both
// refusals are silent.
TEST_F(liquid_fall_test, a_merfolk_or_a_water_walker_does_not_fall) {
    you.species = SPECIES_MERFOLK;
    EXPECT_FALSE(fall_into_liquid(start.cell.x, start.cell.y, false, feat_deep));
    you.species = SPECIES_HUMAN;
    you.religion = 14;
    you.piety = 150;
    EXPECT_FALSE(fall_into_liquid(start.cell.x, start.cell.y, false, feat_deep));
    EXPECT_EQ(said(), "");
}

TEST_F(liquid_fall_test, a_displaced_player_scrambles_to_a_free_floor_cell_nearby) {
    // The player is put straight into the water without a step, so there is no old cell to go back
    // to, and the third argument is true, unlike in the calls above.
    you.grid_pos = water.cell;
    draw_view_window(true, false);  // the free cells are those in sight
    EXPECT_TRUE(fall_into_liquid(water.cell.x, water.cell.y, true, feat_deep));
    // Floor lies both east and west of the water, so either side is accepted as long as it is one
    // step away.
    EXPECT_EQ(feature_at(here()), feat_floor);
    EXPECT_EQ(here().distance(water), 1);
}

TEST_F(liquid_fall_test, statues_and_the_overloaded_cannot_scramble_out) {
    // The form is tested first and then cleared, so that the later answers depend on burden alone:
    // 0 can climb out, 100000 cannot.
    you.attribute[ATTR_TRANSFORMATION] = TRAN_STATUE;
    EXPECT_FALSE(can_scramble_out());
    you.attribute[ATTR_TRANSFORMATION] = TRAN_NONE;
    you.burden = 0;
    EXPECT_TRUE(can_scramble_out());
    you.burden = 100000;
    EXPECT_FALSE(can_scramble_out());
}

// Losing Beogh's water walking on deep water drops the player in; the scramble goes to
// floor beside the water. On floor, or flying, nothing falls.
TEST_F(liquid_fall_test, losing_water_walking_on_deep_water_falls_and_scrambles_out) {
    you.religion = GOD_BEOGH;
    you.piety = 120;
    you.grid_pos = water.cell;
    draw_view_window(true, false);  // the free cells are those in sight
    // Piety goes from 120 to 119, which is enough to end the water walking while the player stands
    // on the water, so the fall follows within the same call.
    lose_piety(1);
    EXPECT_EQ(said(), "You can no longer walk on water.|You fall into the water!|You manage to scramble free!");
    EXPECT_EQ(feature_at(here()), feat_floor);
    EXPECT_EQ(here().distance(water), 1);
    forget_said();
    you.piety = 120;
    // The same loss on dry floor prints the line about water and nothing more.
    you.grid_pos = start.cell;
    lose_piety(1);
    you.grid_pos = water.cell;
    you.piety = 120;
    // Back over the water but levitating: the ability is lost again without a fall. That is why
    // the expected text holds the same line twice.
    you.duration[DURATION_LEVITATION] = 10;
    lose_piety(1);
    EXPECT_EQ(said(), "You can no longer walk on water.|You can no longer walk on water.");
}

}  // namespace

// Losing Beogh's water walking while standing on deep water drops the player in; the
// scramble out goes to floor beside the water.
#include <gtest/gtest.h>

#include "../support/walking_level.h"
#include "names/god_names.h"
#include "religion/piety.h"
#include "view/view_drawing.h"
#include "world/player.h"

namespace {

class water_walking_loss : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#######",
              "#.@~..#",
              "#######"});
        floor = here();
        water = beside(hex_dir_east);
        you.grid_pos = water.cell;
        you.religion = GOD_BEOGH;
        you.piety = 120;
        draw_view_window(true, false);  // the free cells to scramble to are those in sight
    }
    hex_pos floor;
    hex_pos water;
};

TEST_F(water_walking_loss, the_worshipper_falls_in_and_scrambles_out) {
    lose_piety(1);
    EXPECT_EQ(said(), "You can no longer walk on water.|You fall into the water!|You manage to scramble free!");
    EXPECT_EQ(feature_at(here()), feat_floor);
    EXPECT_EQ(here().distance(water), 1);
}

TEST_F(water_walking_loss, on_floor_or_while_flying_nothing_falls) {
    you.grid_pos = floor.cell;
    lose_piety(1);
    EXPECT_EQ(said(), "You can no longer walk on water.");
    you.grid_pos = water.cell;
    you.piety = 120;
    you.duration[DURATION_LEVITATION] = 10;
    lose_piety(1);
    EXPECT_EQ(said(), "You can no longer walk on water.|You can no longer walk on water.");
}

}  // namespace

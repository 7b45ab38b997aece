// The end of the leap: the flight along the line toward the chosen cell, as far as the reach.
#include "game/leap_finish.h"

#include <gtest/gtest.h>

#include "../support/printed_messages.h"
#include "../support/walking_level.h"
#include "names/skill_names.h"
#include "world/level_state.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Fixture with a corridor one cell high: the player stands at its left end with five free cells to
// the right. Strength 10 and no stealth give the shorter reach of two cells.
class leap_finish : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"########", "#@.....#", "########"});
        you.strength = 10;
        you.skills[SKILL_STEALTH] = 0;
    }
};

TEST_F(leap_finish, the_player_flies_two_cells_and_three_with_stealth_and_strength) {
    const coord_def start = you.grid_pos;
    finish_leap(start.x + 4, start.y);
    EXPECT_EQ(you.grid_pos, coord_def(start.x + 2, start.y));
    EXPECT_TRUE(printed_in_order({"You leap!", "You speed through the air!", "You speed through the air!"}));
    // The flight must not leave levitation behind on a player who had none before.
    EXPECT_EQ(you.duration[DURATION_LEVITATION], 0);

    you.skills[SKILL_STEALTH] = 5;  // 20 + 10 > 27
    const coord_def middle = you.grid_pos;
    // Starts where the first leap ended, so two cells and then three use up exactly the five free
    // cells.
    finish_leap(middle.x + 3, middle.y);
    EXPECT_EQ(you.grid_pos, coord_def(middle.x + 3, middle.y));
}

TEST_F(leap_finish, a_monster_in_the_way_stops_the_leap_short_and_levitation_stays) {
    const coord_def start = you.grid_pos;
    current_level.mons[0].type = MONS_OGRE;
    current_level.mons[0].x = static_cast<unsigned char>(start.x + 2);
    current_level.mons[0].y = static_cast<unsigned char>(start.y);
    // The monster has to stand in the grid as well as in its slot; the 0 is its index in the
    // monster array.
    current_level.monster_grid[start.x + 2][start.y] = 0;
    you.duration[DURATION_LEVITATION] = 20;
    finish_leap(start.x + 4, start.y);
    EXPECT_EQ(you.grid_pos, coord_def(start.x + 1, start.y));
    EXPECT_TRUE(printed_in_order({"You leap!", "You speed through the air!", "Oof!"}));
    // The 20 turns were there before the leap, so landing must not clear them.
    EXPECT_EQ(you.duration[DURATION_LEVITATION], 20);
}

TEST_F(leap_finish, the_leap_stops_on_its_target) {
    const coord_def start = you.grid_pos;
    you.skills[SKILL_STEALTH] = 5;
    // The reach is three cells here but the target is two away, so the target ends the flight.
    finish_leap(start.x + 2, start.y);
    EXPECT_EQ(you.grid_pos, coord_def(start.x + 2, start.y));
}

}  // namespace

/*
 * Plants secret doors and hidden traps by writing feature numbers straight into the level grid,
 * runs search_nearby, then reads the grid and the printed messages to see what was found. The
 * fixture marks the view as seen, stands the player on the centre cell and seeds the random
 * generator, so that counts over many searches repeat from run to run. Tests that need another
 * skill or another view change them after that setup.
 */
#include "game/searching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/view_level.h"
#include "../support/printed_messages.h"
#include "world/level_state.h"
#include "core/random.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "ui/message_state.h"

namespace {

constexpr int closed_door = 3;
constexpr int secret_door = 5;
constexpr int floor_feature = 67;
constexpr int hidden_trap = 78;
const coord_def centre(55, 55);

class searching : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        current_options.show_more_prompts = false;
        current_level.view_objects.init(1);
        you.set_position(centre);
        seed_rng(17);
    }
    static void put(const coord_def& cell, int feature) {
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feature);
    }
    static int at(const coord_def& cell) { return current_level.feature_grid(cell); }
};

TEST_F(searching, the_radius_grows_with_the_skill_up_to_five) {
    const int rows[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {8, 4}, {9, 5}, {10, 5}, {11, 5}, {20, 5}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r[0]);
        EXPECT_EQ(search_radius(r[0]), r[1]);
    }
}

TEST_F(searching, a_skilled_search_finds_every_near_door_and_trap_at_once) {
    // By the formula given below, skill 16 at distance 1 has 16 / 1 + 1 = 17 chances in 17, so one
    // search must find all three neighbours.
    you.skills[SKILL_TRAPS_DOORS] = 16;
    const coord_def east(56, 55), west(54, 55), trap_cell(55, 56);
    put(east, secret_door);
    put(west, secret_door);
    put(trap_cell, hidden_trap);
    current_level.traps[3] = trap_record{55, 56, 4};  // teleport: a magical trap
    search_nearby();
    EXPECT_EQ(at(east), closed_door);
    EXPECT_EQ(at(west), closed_door);
    EXPECT_EQ(at(trap_cell), 76);
    std::vector<std::string> finds;
    for (const std::string& text : printed_messages())
        if (text.rfind("You found", 0) == 0)
            finds.push_back(text);
    // Sorted, so that the order in which the search visits the cells does not matter.
    std::sort(finds.begin(), finds.end());
    EXPECT_EQ(finds, (std::vector<std::string>{"You found a secret door!", "You found a secret door!", "You found a trap!"}));
}

// The chance is (skill / (2d - 1) + 1) in 17 at distance d; even skill 0 has 1 in 17.
TEST_F(searching, farther_doors_are_found_less_often_but_never_never) {
    struct row {
        int skill;
        coord_def cell;
        int in_seventeenths;
    };
    // Skill 3 gives 3 / 1 + 1 = 4 at distance 1 but 3 / 3 + 1 = 2 at distance 2; the division
    // drops the remainder.
    const row rows[] = {{3, {56, 55}, 4}, {3, {57, 55}, 2}, {0, {56, 55}, 1}, {5, {58, 55}, 2}};
    constexpr int searches = 3400;
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.skill << " at " << r.cell.x);
        int found = 0;
        for (int n = 0; n < searches; ++n) {
            you.skills[SKILL_TRAPS_DOORS] = static_cast<unsigned char>(r.skill);  // a find trains the skill
            // A found door has become a closed one, so each search needs it hidden again.
            put(r.cell, secret_door);
            search_nearby();
            found += at(r.cell) == closed_door;
        }
        // 3400 / 17 = 200, so a chance of 4 expects 800 finds, give or take 200.
        const int expected = searches * r.in_seventeenths / 17;
        EXPECT_NEAR(found, expected, expected / 4);
        put(r.cell, floor_feature);
    }
}

TEST_F(searching, unseen_cells_and_cells_beyond_the_radius_keep_their_secrets) {
    you.skills[SKILL_TRAPS_DOORS] = 20;
    const coord_def unseen(56, 55), far(61, 55);
    put(unseen, secret_door);
    put(far, secret_door);
    // The view grid is indexed by the offset from the player plus 9, and zero means unseen. The
    // door one cell east is out of sight; the one six cells east is in view, and only the radius,
    // at most five, keeps it hidden.
    current_level.view_objects.init(0);
    current_level.view_objects[9 + 1][9] = 0;
    current_level.view_objects[9 + 6][9] = 1;
    for (int n = 0; n < 50; ++n)
        search_nearby();
    EXPECT_EQ(at(unseen), secret_door);
    EXPECT_EQ(at(far), secret_door);
}

TEST_F(searching, a_hidden_trap_without_a_record_vanishes) {
    you.skills[SKILL_TRAPS_DOORS] = 16;
    // No trap record is made for this cell, unlike the trap in the test above.
    put(coord_def(55, 54), hidden_trap);
    search_nearby();
    EXPECT_EQ(at(coord_def(55, 54)), floor_feature);
    EXPECT_EQ(printed_messages(), std::vector<std::string>{"You found a buggy trap! It vanishes!"});
}

}  // namespace

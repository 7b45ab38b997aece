// Monsters arriving by the stairs: from which level, with which message, and shoving the player
// off the staircase they take.
#include "monsters/stair_arrival.h"

#include <string>

#include "../support/monsters_in_view.h"
#include "../support/printed_messages.h"
#include "monsters/monster_placement.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int stairs_down = 82;
constexpr int stairs_up = 86;

class stair_arrival_test : public monsters_in_view {
protected:
    void SetUp() override {
        monsters_in_view::SetUp();
        for (trap_record& trap : current_level.traps)
            trap = {0, 0, TRAP_NONE};
        // place_by_stairs passes this depth on as the power, so a test that leaves it alone asks
        // for monsters at power 5.
        you.depth = 5;
    }
    // A staircase every third cell of every third row, so that most cells lie next to one.
    static void stairs_everywhere(int feature) {
        for (int x = 4; x < 108; x += 2)
            for (int y = 4; y < 108; y += 2)
                set_feature(hex_pos(coord_def(x, y)), feature);
    }
    // Asks for one random hostile monster near a staircase. The slot starts at -1, so callers take
    // a negative result to mean that no monster was placed.
    static int place_by_stairs() {
        int slot = -1;
        place_monster_full(slot, random_monster_request, you.depth, beh_hostile, NO_MONSTER, false, 50, 50, true,
                           PROX_NEAR_STAIRS, 250, 0, 0);
        return slot;
    }
};

// The result has three values: 0 with no staircase beside the cell, 1 with one there, and 2 when
// the staircase found is the one the player stands on. The display class tells up from down.
TEST_F(stair_arrival_test, a_staircase_next_to_a_cell_is_found_with_its_class) {
    int display_class = 0;
    level_id beyond;
    EXPECT_EQ(stair_next_to(coord_def(40, 40), 1, display_class, beyond), 0);
    set_feature(hex_pos(coord_def(41, 40)), stairs_up);
    EXPECT_EQ(stair_next_to(coord_def(40, 40), 1, display_class, beyond), 1);
    EXPECT_EQ(display_class, display_stairs_up);
    set_feature(player_pos(), stairs_down);
    EXPECT_EQ(stair_next_to(coord_def(56, 55), 1, display_class, beyond), 2);
    EXPECT_EQ(display_class, display_stairs_down);
}

TEST_F(stair_arrival_test, a_monster_comes_up_the_stairs_alone_next_to_one) {
    stairs_everywhere(stairs_down);
    bool announced = false;
    for (int run = 0; run < 20 && !announced; ++run) {
        // Without this, a line from an earlier run could be matched against the monster of this
        // one.
        messages.history.clear();
        const int slot = place_by_stairs();
        ASSERT_GE(slot, 0);
        const monsters& m = current_level.mons[slot];
        int display_class = 0;
        level_id beyond;
        EXPECT_NE(stair_next_to(m.pos(), 1, display_class, beyond), 0);
        // The request allows no companions to come along, so the arrival must not be marked as
        // part of a band.
        EXPECT_EQ(m.flags & MF_BAND_MEMBER, 0u);
        const std::string said = m.name(2) + " comes up the stairs.";
        announced = was_printed(said);
    }
    // The announcement is not demanded of every run, only of at least one in 20.
    EXPECT_TRUE(announced);
}

TEST_F(stair_arrival_test, coming_down_to_a_level_of_power_zero_places_the_monster_away_instead) {
    stairs_everywhere(stairs_up);
    you.depth = 0;
    for (int run = 0; run < 5; ++run) {
        int slot = -1;
        place_monster_full(slot, random_monster_request, 0, beh_hostile, NO_MONSTER, false, 50, 50, false,
                           PROX_NEAR_STAIRS, 250, 0, 0);
        // A run may place nothing. A monster that is placed must be at squared distance 64 or
        // more, which is eight cells in a straight line.
        if (slot >= 0) {
            EXPECT_GE(hex_distance_sq(current_level.mons[slot].x, current_level.mons[slot].y, you.grid_pos.x,
                                      you.grid_pos.y),
                      64);
        }
    }
    // The history is not cleared between the five runs, so this looks through the messages of them
    // all.
    for (const std::string& text : printed_messages()) {
        EXPECT_EQ(text.find("comes down the stairs"), std::string::npos) << text;
    }
}

TEST_F(stair_arrival_test, a_monster_arriving_on_the_players_staircase_shoves_the_player_off) {
    // The only staircase is under the player.
    set_feature(player_pos(), stairs_down);
    // A copy taken before any placement, because the shove changes you.grid_pos and the old cell
    // is needed to measure the move.
    const coord_def start = you.grid_pos;
    bool shoved = false;
    // Where the monster lands is random: it may miss the player's cell or not be placed at all.
    // Seeds 1 to 199 are tried in turn until one puts it on the staircase.
    for (unsigned seed = 1; seed < 200 && !shoved; ++seed) {
        seed_rng(seed);
        const int slot = place_by_stairs();
        if (slot < 0)
            continue;
        const monsters& m = current_level.mons[slot];
        shoved = m.pos() == start;
        if (shoved) {
            EXPECT_NE(you.grid_pos, start);
            EXPECT_EQ(hex_distance(you.grid_pos, start), 1);
            EXPECT_TRUE(was_printed(m.name(2) + " shoves you out of the stairwell!")) << message_log();
        }
    }
    // The checks on the shove sit inside a condition, so without this line the test would pass
    // even if no monster ever took the staircase.
    EXPECT_TRUE(shoved);
}

}  // namespace

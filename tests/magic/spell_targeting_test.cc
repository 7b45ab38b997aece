/*
 * Runs the spell walkers, which call a function on a set of map cells, and the targeting prompt,
 * without a real player at the keys. The walkers are handed record, which stores each call and
 * returns a preset answer, so a test can check both the cells visited and the total handed back.
 * Targeting goes through a hook in game_state that copies a scripted result instead of asking.
 * Calls, answer and script are globals shared by all tests here, and the fixture resets them
 * before each one.
 */
#include "magic/spell_targeting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "combat/bolt.h"
#include "core/game_state.h"
#include "core/hex_geometry.h"
#include "wild_magic_level.h"
#include "world/monster_type_ids.h"
#include "world/target_result.h"

namespace {

// One invocation of the callback, kept whole so that the cell, the power passed through and the
// extra argument can be checked separately.
struct call {
    coord_def cell;
    int power;
    int extra;
};

// What the walkers handed the callback, and what it answers.
std::vector<call> calls;
// The value every recorded call returns. Walkers add these up, so with 1 the sum equals the number
// of cells, and with another value it shows that results are really summed.
int answer = 1;

// Has the signature the walkers expect of a spell effect. It must be a plain function, which is
// why its log and its answer live outside it.
int record(int x, int y, int power, int extra) {
    calls.push_back({coord_def(x, y), power, extra});
    return answer;
}

// What the stand-in targeting loop chooses.
target_result scripted;
// The targeting mode last requested, or -1 while the hook has not been called.
int asked_mode = -1;

// Takes the place of the interactive loop: it notes the mode, ignores the other arguments and
// hands back the scripted choice, valid or not.
void choose_scripted(target_result& out, int mode, int, bool, bool, const char*) {
    asked_mode = mode;
    out = scripted;
}

class spell_walkers : public wild_magic_level {
protected:
    void SetUp() override {
        // The base level has to be set up first; the hook and the script are then laid over it.
        wild_magic_level::SetUp();
        calls.clear();
        answer = 1;
        // The record leaves its flags to the loop that fills it.
        scripted = target_result();
        scripted.valid = scripted.is_target = scripted.is_self = scripted.stop_at_target = false;
        scripted.cancelled = scripted.chose_ray = false;
        scripted.target_x = scripted.target_y = scripted.unused = 0;
        asked_mode = -1;
        game_state.choose_target_hook = choose_scripted;
    }

    static std::vector<coord_def> cells_called() {
        std::vector<coord_def> cells;
        for (const call& c : calls)
            cells.push_back(c.cell);
        return cells;
    }
    // Comparing the size of this set with the expected count shows whether a cell was visited
    // twice, which the sum alone would hide.
    static std::set<coord_def> distinct_cells() {
        const std::vector<coord_def> cells = cells_called();
        return std::set<coord_def>(cells.begin(), cells.end());
    }
    static bool all_inside() {
        return std::all_of(calls.begin(), calls.end(),
                           [](const call& c) { return inside_array_margin(c.cell.x, c.cell.y, 0); });
    }
    // Goes through hex_pos so that the neighbour follows the grid's own hex geometry instead of a
    // fixed x and y offset.
    static coord_def step(const coord_def& from, const hex_vec& direction) { return (hex_pos(from) + direction).cell; }
};

TEST_F(spell_walkers, a_disc_visits_its_cells_inside_the_arrays) {
    // Radius 0 is the centre alone. Power and the extra argument must arrive unchanged.
    EXPECT_EQ(apply_within_radius(record, 55, 55, 30, 0, 4), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].cell, coord_def(55, 55));
    EXPECT_EQ(calls[0].power, 30);
    EXPECT_EQ(calls[0].extra, 4);

    calls.clear();
    // A hex disc of radius r holds 1 + 3r(r + 1) cells, so radius 8 gives 1 + 3 * 8 * 9 = 217.
    EXPECT_EQ(apply_within_radius(record, 55, 55, 30, 8, 0), 217);
    EXPECT_EQ(distinct_cells().size(), 217u);

    // At the array's corner most of the disc falls outside and is never handed over.
    for (const coord_def corner : {coord_def(0, 0), coord_def(111, 111), coord_def(0, 111), coord_def(111, 0)}) {
        SCOPED_TRACE(corner.x * 1000 + corner.y);
        calls.clear();
        const int sum = apply_within_radius(record, corner.x, corner.y, 1, 8, 0);
        // The corner cell itself lies inside the array, so the sum cannot be zero, yet it must
        // stay below the full 217.
        EXPECT_GT(sum, 0);
        EXPECT_LT(sum, 217);
        EXPECT_EQ(sum, static_cast<int>(calls.size()));
        EXPECT_TRUE(all_inside());
    }
}

TEST_F(spell_walkers, the_ring_starts_east_and_stays_on_the_map) {
    answer = 2;
    // Six neighbours answering 2 each add up to 12.
    EXPECT_EQ(apply_to_ring_around(record, 55, 55, 10), 12);
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].cell, step(coord_def(55, 55), hex_dir_east));
    for (const call& c : calls) {
        EXPECT_EQ(hex_distance(c.cell.x, c.cell.y, 55, 55), 1);
        EXPECT_EQ(c.extra, 0);
    }
    EXPECT_EQ(distinct_cells().size(), 6u);

    // On the array's edges the neighbours beyond it are left out.
    for (const coord_def edge : {coord_def(0, 0), coord_def(111, 111), coord_def(0, 55), coord_def(55, 111)}) {
        SCOPED_TRACE(edge.x * 1000 + edge.y);
        calls.clear();
        apply_to_ring_around(record, edge.x, edge.y, 10);
        EXPECT_LT(calls.size(), 6u);
        EXPECT_FALSE(calls.empty());
        EXPECT_TRUE(all_inside());
    }

    calls.clear();
    answer = 1;
    // The centre is handled first and the ring after it, 1 + 6 = 7 calls. Effects that depend on
    // the centre going first rely on this order.
    EXPECT_EQ(apply_to_square_and_ring(record, 55, 55, 10), 7);
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].cell, coord_def(55, 55));
}

TEST_F(spell_walkers, random_neighbours_take_the_occupied_cells) {
    // The last argument is how many cells to take, and the flag before the power leaves the centre
    // out. A count of 0 calls nothing.
    EXPECT_EQ(apply_to_random_neighbours(record, 55, 55, true, 10, 0), 0);
    EXPECT_TRUE(calls.empty());

    // Every cell, occupied or not, when the count covers the whole neighbourhood.
    EXPECT_EQ(apply_to_random_neighbours(record, 60, 60, true, 10, 8), 6);
    calls.clear();
    EXPECT_EQ(apply_to_random_neighbours(record, 60, 60, false, 10, 9), 7);

    // Around an empty cell away from the player there is nobody to pick.
    calls.clear();
    EXPECT_EQ(apply_to_random_neighbours(record, 70, 70, false, 10, 3), 0);

    // The player's own cell counts as occupied.
    calls.clear();
    // Three cells are asked for but one is occupied, so the count is an upper limit and not a
    // promise.
    EXPECT_EQ(apply_to_random_neighbours(record, 55, 55, false, 10, 3), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].cell, you.grid_pos);

    // With the centre excluded and count 1, one of two occupied neighbours, each in its turn.
    const coord_def east = step(you.grid_pos, hex_dir_east);
    const coord_def west = step(you.grid_pos, -hex_dir_east);
    make(0, MONS_GOBLIN, east);
    make(1, MONS_GOBLIN, west);
    std::set<coord_def> picked;
    // The pick is random, so it is repeated until both neighbours should have turned up. With even
    // odds, 40 rounds would miss one of them about twice in 2^40 runs.
    for (int i = 0; i < 40; ++i) {
        calls.clear();
        EXPECT_EQ(apply_to_random_neighbours(record, 55, 55, true, 10, 1), 1);
        ASSERT_EQ(calls.size(), 1u);
        picked.insert(calls[0].cell);
    }
    EXPECT_EQ(picked, (std::set<coord_def>{east, west}));

    // Near the array's corner nothing outside it is looked at.
    calls.clear();
    apply_to_random_neighbours(record, 0, 0, false, 10, 8);
    EXPECT_TRUE(all_inside());
}

TEST_F(spell_walkers, only_cells_in_view_are_walked) {
    // With an open view this is the same 217 cells as a disc of radius 8 around the player.
    EXPECT_EQ(apply_to_visible_squares(record, 5), 217);
    for (const call& c : calls)
        EXPECT_LE(hex_distance(c.cell.x, c.cell.y, 55, 55), 8);

    // A cell outside the sight window's answer is skipped; the player's own cell never is.
    current_level.view_objects.init(0);
    calls.clear();
    EXPECT_EQ(apply_to_visible_squares(record, 5), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].cell, you.grid_pos);
}

TEST_F(spell_walkers, the_chosen_neighbour_is_the_players_in_that_direction) {
    scripted.valid = true;
    scripted.direction = hex_dir_east;
    answer = 3;
    // The callback's own result comes back unchanged, and a chosen neighbour is passed on with 1
    // as its extra argument.
    EXPECT_EQ(apply_to_chosen_neighbour(record, 25), 3);
    EXPECT_EQ(asked_mode, 2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].cell, step(you.grid_pos, hex_dir_east));
    EXPECT_EQ(calls[0].power, 25);
    EXPECT_EQ(calls[0].extra, 1);
    EXPECT_TRUE(was_printed("Which direction? [ESC to cancel]"));
    EXPECT_EQ(printed_channel("Which direction? [ESC to cancel]"), MSGCH_PROMPT);

    forget_messages();
    answer = 0;
    // A callback that answers 0 did nothing, and the player is told so. The result stays 0, which
    // keeps it distinct from the -1 of a cancelled choice below.
    EXPECT_EQ(apply_to_chosen_neighbour(record, 25), 0);
    EXPECT_TRUE(newest_message_is("Nothing appears to happen."));

    forget_messages();
    calls.clear();
    scripted.valid = false;
    EXPECT_EQ(apply_to_chosen_neighbour(record, 25), -1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(newest_message_is("Okay, then."));

    // With no targeting loop to ask, the choice is cancelled.
    game_state.choose_target_hook = nullptr;
    // The missing hook must be checked for before it is called, since calling a null function
    // pointer would crash.
    EXPECT_EQ(apply_to_chosen_neighbour(record, 25), -1);
}

TEST_F(spell_walkers, an_aimed_spell_loads_its_beam) {
    scripted.valid = true;
    scripted.target_x = 58;
    scripted.target_y = 53;
    bolt beam;
    target_result target;
    EXPECT_TRUE(ask_spell_target(target, beam, 0, 1, true, nullptr));
    EXPECT_EQ(asked_mode, 0);
    EXPECT_EQ(beam.target(), coord_def(58, 53));
    // The beam starts at the player's cell although the script names only the target, so the
    // source is filled in by ask_spell_target.
    EXPECT_EQ(beam.source(), you.grid_pos);

    scripted.valid = false;
    bolt untouched;
    EXPECT_FALSE(ask_spell_target(target, untouched, 1, 1, true, nullptr));
    // A cancelled choice must leave the beam as it was built, with no half-loaded target.
    EXPECT_EQ(untouched.target(), coord_def(0, 0));
    EXPECT_TRUE(newest_message_is("Okay, then."));
}

TEST_F(spell_walkers, only_a_direction_skips_the_current_target) {
    make(0, MONS_GOBLIN, coord_def(57, 55));
    // This is an index into the monster table, so it points at the goblin just made in slot 0.
    you.previous_target = 0;
    scripted.valid = true;
    bolt beam;
    target_result target;
    // Mode 2 asks for a direction only, where a current target has no meaning, so nothing is
    // printed. Mode 0 below names the target before asking.
    ask_spell_target(target, beam, 2, 1, true, nullptr);
    EXPECT_TRUE(printed_messages().empty());
    ask_spell_target(target, beam, 0, 1, true, nullptr);
    ASSERT_FALSE(printed_messages().empty());
    // rfind with start position 0 can match only at the beginning, which makes this a test for the
    // prefix; the rest of the message is left open.
    EXPECT_EQ(printed_messages().front().rfind("Current target: ", 0), 0u);
}

}  // namespace

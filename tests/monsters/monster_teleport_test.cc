// The teleport of a monster: a free cell the monster can stand on, never the player's, with the
// grid kept with it; the delay, the messages and a mimic's new disguise.
#include <gtest/gtest.h>

#include "world/level_state.h"
#include "world/monster.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_teleport.h"
#include "world/player.h"
#include "../support/monster_level.h"
#include "../support/printed_messages.h"
#include "../support/view_level.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_state.h"
#include "options/option_values.h"
#include "ui/message_state.h"
#include "view/view_drawing.h"
#include "world/monster_type_ids.h"

namespace {

// Adds nothing to monster_level but a name for the suite.
class monster_teleport : public monster_level {};

// Twenty moves in a row, each starting where the last one ended. After each the grid must name
// slot 3 at the new cell and no monster at the old one.
TEST_F(monster_teleport, an_instant_teleport_moves_the_monster_and_its_grid_entry) {
    monsters& m = make(3, 0, you.grid_pos);  // standing under the player, as after an arrival
    for (int round = 0; round < 20; ++round) {
        const coord_def from = m.pos();
        teleport_monster(m, true, true);
        // Fatal, because with both cells equal the two grid checks below would contradict each
        // other and bury the real failure.
        ASSERT_NE(m.pos(), from);
        EXPECT_NE(m.pos(), you.grid_pos);
        EXPECT_EQ(current_level.monster_grid(m.pos()), 3);
        EXPECT_EQ(current_level.monster_grid(from), NO_MONSTER);
        EXPECT_TRUE(monster_can_stand_on(m, current_level.feature_grid(m.pos())));
    }
}

TEST_F(monster_teleport, only_a_free_standing_cell_is_taken) {
    // Rock everywhere but two floor cells: one holds another monster, so the other is the one.
    clear_level(1);
    const coord_def start(30, 30), taken(40, 40), free_cell(80, 20);
    // start is floor too, but the monster itself stands there; with slot 5 on taken, free_cell is
    // the one landing place left, so the test can name it exactly.
    for (const coord_def& cell : {start, taken, free_cell})
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feat_floor);
    make(5, 0, taken);
    monsters& m = make(6, 0, start);
    teleport_monster(m, true, true);
    EXPECT_EQ(m.pos(), free_cell);
    EXPECT_EQ(current_level.monster_grid(free_cell), 6);
    EXPECT_EQ(current_level.monster_grid(taken), 5);
}

// Two reasons for staying. First the monster's own cell is the sole floor in the rock, so an
// immediate teleport has nowhere to go. Then the whole level is floor, but the second argument is
// false, so the call may not move the monster itself.
TEST_F(monster_teleport, with_no_room_or_not_at_once_the_monster_stays) {
    clear_level(1);
    const coord_def start(30, 30);
    current_level.feature_grid(start) = static_cast<dungeon_feature_type>(feat_floor);
    monsters& m = make(2, 0, start);
    teleport_monster(m, true, true);
    EXPECT_EQ(m.pos(), start);
    EXPECT_EQ(current_level.monster_grid(start), 2);
    clear_level(feat_floor);
    monsters& later = make(2, 0, start);
    teleport_monster(later, false, true);
    EXPECT_EQ(later.pos(), start);
}

}  // namespace

// With the player's sight drawn: the messages, the delayed teleport and the mimic's disguise.
namespace {

class seen_teleport : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        // With prompts on, a run of messages could wait for a key, and no test here supplies one.
        current_options.show_more_prompts = false;
        draw_view_window(true, false);
    }

    static coord_def east(int n) { return (player_pos() + hex_dir_east * n).cell; }

    // Rock everywhere but the cells within radius of the centre, and the monster's own cell.
    static void floor_only_near(const coord_def& centre, int radius, const coord_def& start) {
        for (int x = 0; x < 112; ++x)
            for (int y = 0; y < 112; ++y) {
                // With radius 0 and start as the centre, a single floor cell remains. A start
                // outside the disc is an island: the monster can leave it, and it offers no second
                // landing place.
                const bool open = hex_distance(coord_def(x, y), centre) <= radius || coord_def(x, y) == start;
                current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(open ? feat_floor : feat_rock);
            }
        // Sight was drawn for the old terrain, so the view is drawn again before a test relies on
        // what the player sees.
        draw_view_window(true, false);
    }
};

// The first request stores ench_teleport with a degree of 3 or 4; the second finds it pending and
// removes it. Neither moves the orc.
TEST_F(seen_teleport, asking_twice_without_now_sets_then_cancels_the_pending_teleport) {
    monsters& m = make(0, MONS_ORC, east(3), BEH_SEEK);
    teleport_monster(m, false, false);
    EXPECT_TRUE(was_printed("The orc looks slightly unstable."));
    const int degree = monster_get_enchantment(m, ench_teleport, 0).degree;
    EXPECT_TRUE(degree == 3 || degree == 4) << degree;
    teleport_monster(m, false, false);
    EXPECT_TRUE(was_printed("The orc seems more stable."));
    EXPECT_FALSE(monster_has_enchantment(m, ench_teleport));
    EXPECT_EQ(m.pos(), east(3));
}

TEST_F(seen_teleport, the_pending_teleport_happens_once_its_time_runs_out) {
    monsters& m = make(0, MONS_ORC, east(3), BEH_SEEK);
    teleport_monster(m, false, true);
    ASSERT_TRUE(monster_has_enchantment(m, ench_teleport));
    int actions = 0;
    // The move happens inside monster_expire_enchantments, so the loop watches the position. The
    // cap of 1000 turns a teleport that never comes into a failed check instead of an endless
    // loop.
    while (m.pos() == east(3) && actions < 1000) {
        monster_expire_enchantments(m);
        ++actions;
    }
    EXPECT_GT(actions, 1) << "not at once";
    EXPECT_NE(m.pos(), east(3));
    EXPECT_FALSE(monster_has_enchantment(m, ench_teleport));
    EXPECT_EQ(current_level.monster_grid(m.pos()), 0);
}

TEST_F(seen_teleport, a_full_level_leaves_the_monster_in_place_without_a_word) {
    const coord_def start = east(3);
    floor_only_near(start, 0, start);
    monsters& m = make(0, MONS_ORC, start, BEH_SEEK);
    messages.history.clear();
    teleport_monster(m, true, false);
    EXPECT_EQ(m.pos(), start);
    EXPECT_EQ(current_level.monster_grid(start), 0);
    EXPECT_TRUE(printed_messages().empty());
}

// Floor lies within 5 cells of the player, so both orcs arrive in view. The one from east(3) was
// seen before it left, so it vanishes with a line and "reappears"; the one from (100, 100) gets
// the other text and no vanishing line.
TEST_F(seen_teleport, arrivals_in_view_are_announced_by_where_the_monster_was_seen) {
    struct arrival_case {
        coord_def start;
        const char* text;
    };
    const coord_def far(100, 100);
    for (const arrival_case& row : {arrival_case{east(3), "The orc reappears nearby!"},
                                    arrival_case{far, "An orc appears out of thin air!"}}) {
        SCOPED_TRACE(row.text);
        SetUp();
        floor_only_near(you.grid_pos, 5, row.start);
        monsters& m = make(0, MONS_ORC, row.start, BEH_SEEK);
        teleport_monster(m, true, false);
        EXPECT_LE(hex_distance(m.pos(), you.grid_pos), 5);
        EXPECT_TRUE(was_printed(row.text));
        EXPECT_EQ(was_printed("The orc disappears!"), row.start != far);
        EXPECT_TRUE(m.flags & MF_SEEN);
    }
}

TEST_F(seen_teleport, a_teleported_mimic_takes_a_new_disguise_and_is_known_only_when_seen_arriving) {
    struct mimic_case {
        coord_def region;
        bool known_after;
    };
    for (const mimic_case& row : {mimic_case{you.grid_pos, true}, mimic_case{coord_def(95, 95), false}}) {
        SCOPED_TRACE(row.known_after);
        for (int seed = 0; seed < 4; ++seed) {
            SetUp();
            seed_rng(seed);
            const coord_def start = east(2);
            floor_only_near(row.region, 5, start);
            monsters& m = make(0, MONS_WEAPON_MIMIC, start, BEH_SEEK);
            // The flag starts as the opposite of the expected result, so the teleport has to set
            // it in one row and clear it in the other.
            m.flags |= row.known_after ? 0 : MF_KNOWN_MIMIC;
            teleport_monster(m, true, true);
            EXPECT_NE(m.pos(), start);
            // The disguise is checked as a range, which relies on the mimic types being numbered
            // together.
            EXPECT_GE(m.type, MONS_PILE_OF_GOLD_COINS);
            EXPECT_LE(m.type, MONS_POTION_MIMIC);
            EXPECT_EQ((m.flags & MF_KNOWN_MIMIC) != 0, row.known_after);
        }
    }
}

TEST_F(seen_teleport, a_netted_monster_is_freed_silently) {
    monsters& m = make(0, MONS_ORC, east(3), BEH_SEEK);
    // The enchantment is put on directly, with no net item on the floor, so this covers the
    // monster's release and not what becomes of a net.
    monster_add_enchantment(m, monster_enchantment(ench_held, 1, ench_source_other, 100));
    messages.history.clear();
    teleport_monster(m, true, true);
    EXPECT_FALSE(monster_has_enchantment(m, ench_held));
    EXPECT_TRUE(printed_messages().empty());
}

}  // namespace

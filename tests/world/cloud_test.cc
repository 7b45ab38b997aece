// The cloud table: placing by the replacement rules, the full table, ageing and spreading,
// the strengths offered to what stands in a cloud, and the list of lava and swamp water.
#include <gtest/gtest.h>

#include <set>

#include "../support/cloud_level.h"
#include "core/branch.h"
#include "world/cloud.h"
#include "world/killer_kind.h"
#include "world/player.h"

namespace {

// Feature numbers are written out here rather than taken from a header, so they have to match the
// features that the cloud code tests for.
constexpr int lava = 61;
constexpr int deep_water = 62;
constexpr int shallow_water = 65;
constexpr int rock_wall = 1;

using clouds = cloud_level;

// Every slot holds a cloud of the type and decay, on cells (10 + slot / 12, 10 + slot % 12).
void fill_table(int type, int decay) {
    // Twelve slots share each x and y stays within 10 to 21, so no two slots meet on a cell. Slot
    // 40, for example, lands on (13, 14). Cells such as (60, 60) and (50, 50) stay empty for the
    // tests to use. Owner 2 is given throughout.
    for (int slot = 0; slot < MAX_CLOUDS; ++slot)
        create_cloud(slot, type, 10 + slot / 12, 10 + slot % 12, decay, 2);
}

// Poison gases at 21 and 20 mark the edge of fading: a decay of 20 or less gives way whatever the
// type here. Steam, fumes, the smokes and mist give way even at 100, while flame, freezing vapour
// and pestilence hold their cell.
TEST_F(clouds, a_new_cloud_replaces_only_a_replaceable_or_fading_one) {
    struct row {
        int type;
        int decay;
        // Serves both as the expected return value of place_cloud and as the choice between the
        // two sets of checks below.
        bool replaced;
    };
    const row rows[] = {
        {CLOUD_POISON_GASES, 21, false}, {CLOUD_POISON_GASES, 20, true}, {CLOUD_FLAME, 100, false},
        {CLOUD_FREEZING_VAPOUR, 50, false}, {CLOUD_FOUL_PESTILENCE, 50, false}, {CLOUD_STEAM, 100, true},
        {CLOUD_NOXIOUS_FUMES, 100, true}, {CLOUD_GREY_SMOKE, 100, true}, {CLOUD_BLUE_SMOKE, 100, true},
        {CLOUD_PURPLE_SMOKE, 100, true}, {CLOUD_BLACK_SMOKE, 100, true}, {CLOUD_THIN_MIST, 100, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        SCOPED_TRACE(r.decay);
        clear_all_clouds();
        // Slot 7 is used while slots 0 to 6 are free, so finding 7 in the grid afterwards proves
        // the old slot was reused and not the first free one taken. Owner 2 differs from the new
        // cloud's owner 0 for the same reason.
        create_cloud(7, r.type, 30, 30, r.decay, 2);
        EXPECT_EQ(place_cloud(CLOUD_FLAME, 30, 30, 5, 0), r.replaced);
        const cloud_record* cloud = cloud_at(30, 30);
        ASSERT_NE(cloud, nullptr);
        if (r.replaced) {
            // The old cloud's slot is the one reused.
            EXPECT_EQ(current_level.cloud_grid[30][30], 7);
            EXPECT_EQ(cloud->type, CLOUD_FLAME);
            // A lifetime of 5 is stored as a decay of 50.
            EXPECT_EQ(cloud->decay, 50);
            EXPECT_EQ(cloud->owner, 0);
        } else {
            // A refused placement must leave the old record as it was, not merely keep some cloud
            // on the cell.
            EXPECT_EQ(cloud->type, r.type);
            EXPECT_EQ(cloud->decay, r.decay);
        }
        EXPECT_TRUE(cloud_table_is_consistent());
    }
}

TEST_F(clouds, a_cloud_takes_the_first_free_slot_with_ten_times_its_lifetime) {
    create_cloud(0, CLOUD_FLAME, 20, 20, 30, 2);
    EXPECT_TRUE(place_cloud(CLOUD_STEAM, 21, 20, 4, 1));
    EXPECT_EQ(current_level.cloud_grid[21][20], 1);
    EXPECT_EQ(current_level.cloud_table[1].decay, 40);
    EXPECT_EQ(current_level.cloud_count, 2);
    // Index 112 lies past the last column, since 109 is the last index two inside the arrays. The
    // call has to be refused before the grid is touched, and the count stays at 2.
    EXPECT_FALSE(place_cloud(CLOUD_STEAM, 112, 20, 4, 1));
    EXPECT_EQ(current_level.cloud_count, 2);
}

// With no free slot the table is searched in slot order. Slot 40 qualifies by its decay of 20 and
// slot 90 by its type, so 40 is taken and the mist in 90 survives.
TEST_F(clouds, a_full_table_gives_up_its_first_replaceable_cloud) {
    fill_table(CLOUD_FLAME, 100);
    current_level.cloud_table[40].decay = 20;
    current_level.cloud_table[90].type = CLOUD_THIN_MIST;
    EXPECT_TRUE(place_cloud(CLOUD_POISON_GASES, 60, 60, 3, 0));
    EXPECT_EQ(current_level.cloud_grid[60][60], 40);
    // The cell the victim stood on, (13, 14), must be cleared as well, or the grid would still
    // point at a slot that now belongs to (60, 60).
    EXPECT_EQ(cloud_at(10 + 40 / 12, 10 + 40 % 12), nullptr);
    EXPECT_EQ(current_level.cloud_table[90].type, CLOUD_THIN_MIST);
    // One cloud goes and one comes, so the count does not move.
    EXPECT_EQ(current_level.cloud_count, MAX_CLOUDS);
    EXPECT_TRUE(cloud_table_is_consistent());
}

// A decay of 30 is above the fading limit of 20 and flame is not a replaceable type, so the search
// finds nothing and the slot is drawn by lot.
TEST_F(clouds, a_full_table_of_young_flames_gives_up_a_random_slot) {
    fill_table(CLOUD_FLAME, 30);
    int expected = 0;
    {
        // The guard must end before place_cloud runs: it puts the generator back, so the draw
        // inside place_cloud repeats this one. The test therefore relies on random2(MAX_CLOUDS)
        // being the first draw place_cloud makes.
        const rng_state_guard same_draw;
        expected = random2(MAX_CLOUDS);
    }
    EXPECT_TRUE(place_cloud(CLOUD_FREEZING_VAPOUR, 60, 60, 3, 0));
    EXPECT_EQ(current_level.cloud_grid[60][60], expected);
    EXPECT_EQ(current_level.cloud_table[expected].type, CLOUD_FREEZING_VAPOUR);
    EXPECT_EQ(current_level.cloud_count, MAX_CLOUDS);
    EXPECT_TRUE(cloud_table_is_consistent());
}

// Steam would give way to place_cloud, but place_new_cloud refuses any occupied cell tried here.
// Indices 2 and 109 are the outermost accepted; 1 and 110 are refused.
TEST_F(clouds, a_new_cloud_needs_an_empty_cell_two_inside_the_arrays) {
    create_cloud(0, CLOUD_STEAM, 30, 30, 100, 2);
    EXPECT_FALSE(place_new_cloud(CLOUD_FLAME, 30, 30, 3, 0));
    EXPECT_EQ(current_level.cloud_table[0].type, CLOUD_STEAM);
    EXPECT_FALSE(place_new_cloud(CLOUD_FLAME, 1, 30, 3, 0));
    EXPECT_FALSE(place_new_cloud(CLOUD_FLAME, 30, 110, 3, 0));
    EXPECT_TRUE(place_new_cloud(CLOUD_FLAME, 2, 109, 3, 0));
    EXPECT_EQ(current_level.cloud_count, 2);
}

// The decay is not multiplied by ten as in place_cloud: 7 stays 7.
TEST_F(clouds, a_free_slot_takes_the_decay_as_given_and_a_full_table_changes_nothing) {
    EXPECT_TRUE(place_cloud_in_free_slot(CLOUD_BLACK_SMOKE, 40, 40, 7, 1));
    EXPECT_EQ(cloud_at(40, 40)->decay, 7);
    // A cell with a cloud keeps it: its slot would be lost from the grid.
    EXPECT_FALSE(place_cloud_in_free_slot(CLOUD_FLAME, 40, 40, 70, 1));
    EXPECT_EQ(cloud_at(40, 40)->type, CLOUD_BLACK_SMOKE);

    clear_all_clouds();
    // Grey smoke is a type place_cloud would replace, so the refusal below shows that this
    // function does not fall back on the replacement rules.
    fill_table(CLOUD_GREY_SMOKE, 50);
    EXPECT_FALSE(place_cloud_in_free_slot(CLOUD_FLAME, 60, 60, 70, 1));
    EXPECT_EQ(cloud_at(60, 60), nullptr);
    EXPECT_EQ(current_level.cloud_count, MAX_CLOUDS);
    EXPECT_TRUE(cloud_table_is_consistent());
}

TEST_F(clouds, deleting_a_free_slot_changes_nothing) {
    create_cloud(3, CLOUD_FLAME, 20, 20, 30, 2);
    // Slot 4 was never filled. The false result and the unchanged count guard against the count
    // being lowered for a cloud that does not exist.
    EXPECT_FALSE(delete_cloud(4));
    EXPECT_EQ(current_level.cloud_count, 1);
    EXPECT_TRUE(delete_cloud(3));
    EXPECT_EQ(current_level.cloud_count, 0);
    EXPECT_EQ(cloud_at(20, 20), nullptr);
}

TEST_F(clouds, steam_strength_falls_with_decay) {
    // Pairs of decay and expected strength. The strength is capped at 16 from decay 60 up, halves
    // to 8 at decay 30, and rests at 3 for decays of 10, 9 and 5.
    const int rows[][2] = {{200, 16}, {61, 16}, {60, 16}, {30, 8}, {10, 3}, {9, 3}, {5, 3}};
    for (const auto& [decay, strength] : rows) {
        SCOPED_TRACE(decay);
        EXPECT_EQ(steam_cloud_strength(cloud_record{20, 20, CLOUD_STEAM, decay, 2}), strength);
    }
}

TEST_F(clouds, the_players_clouds_kill_as_the_players_missiles) {
    // Owner 0 stands for the player. Owners 1 and 2 both count as monsters here.
    EXPECT_EQ(cloud_killer_kind(cloud_record{20, 20, CLOUD_FLAME, 30, 0}), kill_you_missile);
    EXPECT_EQ(cloud_killer_kind(cloud_record{20, 20, CLOUD_FLAME, 30, 1}), kill_mon_missile);
    EXPECT_EQ(cloud_killer_kind(cloud_record{20, 20, CLOUD_FLAME, 30, 2}), kill_mon_missile);
}

TEST_F(clouds, random_smoke_is_grey_blue_or_purple) {
    std::set<int> seen;
    for (int i = 0; i < 60; ++i)
        seen.insert(random_smoke_type());
    // Comparing whole sets checks two things at once: no other type turns up, and each of the
    // three does within the 60 draws.
    EXPECT_EQ(seen, (std::set<int>{CLOUD_GREY_SMOKE, CLOUD_BLUE_SMOKE, CLOUD_PURPLE_SMOKE}));
}

// Vapour over lava and flame over deep water lose four times the time passed: 200 - 4 * 10 = 160.
// The same types over other ground lose 10 and stand at 190.
TEST_F(clouds, clouds_age_by_the_time_taken_and_faster_over_the_wrong_liquid) {
    set_feature(30, 30, lava);
    set_feature(32, 30, deep_water);
    create_cloud(0, CLOUD_FREEZING_VAPOUR, 30, 30, 200, 2);
    create_cloud(1, CLOUD_FREEZING_VAPOUR, 31, 30, 200, 2);
    create_cloud(2, CLOUD_FLAME, 32, 30, 200, 2);
    // This cell, (30, 32), mirrors the deep water at (32, 30). Its flame must age at the plain
    // rate, so swapped coordinates in the feature lookup would show.
    create_cloud(3, CLOUD_FLAME, 30, 30 + 2, 200, 2);
    create_cloud(4, CLOUD_POISON_GASES, 34, 30, 15, 2);
    age_clouds(10, false);
    EXPECT_EQ(current_level.cloud_table[0].decay, 160);
    EXPECT_EQ(current_level.cloud_table[1].decay, 190);
    EXPECT_EQ(current_level.cloud_table[2].decay, 160);
    EXPECT_EQ(current_level.cloud_table[3].decay, 190);
    EXPECT_EQ(current_level.cloud_table[4].decay, 5);
    // Slowness doubles everything; a cloud at 0 goes.
    age_clouds(10, true);
    // Slowness turns 10 into 20 before the liquid's factor of four applies: 160 - 80 = 80. The
    // poison at 5 drops below zero and is removed, which brings the count from five to four.
    EXPECT_EQ(current_level.cloud_table[0].decay, 80);
    EXPECT_EQ(current_level.cloud_table[1].decay, 170);
    EXPECT_EQ(cloud_at(34, 30), nullptr);
    EXPECT_EQ(current_level.cloud_count, 4);
    EXPECT_TRUE(cloud_table_is_consistent());
}

// The form without arguments takes its time from you.time_taken: 100 - 15 = 85. Once DURATION_SLOW
// is above zero the same action costs 30, leaving 55.
TEST_F(clouds, the_world_turns_ageing_reads_the_players_action_and_slowness) {
    create_cloud(0, CLOUD_FLAME, 30, 30, 100, 2);
    you.time_taken = 15;
    age_clouds();
    EXPECT_EQ(current_level.cloud_table[0].decay, 85);
    you.duration[DURATION_SLOW] = 3;
    age_clouds();
    EXPECT_EQ(current_level.cloud_table[0].decay, 55);
}

// Ages only the cloud in slot 0 (no time passes) until it spreads; false when it never did.
bool age_until_it_spreads(int tries) {
    for (int i = 0; i < tries; ++i) {
        const int before = current_level.cloud_count;
        // The decay is watched as well as the count, because a spread into a full table adds no
        // cloud yet still costs the source. With zero time passing, nothing but spreading can
        // change it.
        const int decay = current_level.cloud_table[0].decay;
        age_clouds(0, false);
        if (current_level.cloud_count != before || current_level.cloud_table[0].decay != decay)
            return true;
    }
    return false;
}

// The helper stops at the first round that spreads, so a single batch of new clouds is measured.
// From decay 15 each gets 15 / 2 + 1 = 8, and the source pays 8 for each.
TEST_F(clouds, fading_smoke_gives_its_neighbours_half_its_decay_and_pays_eight_for_each) {
    for (const int type : {CLOUD_GREY_SMOKE, CLOUD_STEAM, CLOUD_BLACK_SMOKE}) {
        SCOPED_TRACE(type);
        clear_all_clouds();
        create_cloud(0, type, 40, 40, 15, 1);
        ASSERT_TRUE(age_until_it_spreads(200));
        int spread = 0;
        // Slot 0 holds the source, so counting starts at slot 1.
        for (int slot = 1; slot < MAX_CLOUDS; ++slot) {
            const cloud_record& cloud = current_level.cloud_table[slot];
            if (cloud.type == CLOUD_NONE)
                continue;
            ++spread;
            EXPECT_EQ(cloud.type, type);
            EXPECT_EQ(cloud.owner, 1);
            EXPECT_EQ(cloud.decay, 15 / 2 + 1);
            EXPECT_TRUE(cells_adjacent(cloud.x, cloud.y, 40, 40));
        }
        ASSERT_GE(spread, 1);
        // One new cloud leaves the source at 7. Two would leave -1, and a source at zero or less
        // is deleted.
        if (15 - 8 * spread > 0) {
            EXPECT_EQ(current_level.cloud_table[0].decay, 15 - 8 * spread);
        } else {
            EXPECT_EQ(cloud_at(40, 40), nullptr);
        }
        EXPECT_TRUE(cloud_table_is_consistent());
    }
}

// Grey smoke at 10 sits just under the limit, while blue smoke and mist have plenty of decay but
// are types that do not spread. Zero time keeps all three from ageing away during the hundred
// rounds.
TEST_F(clouds, only_smoke_and_steam_of_decay_eleven_or_more_spread) {
    create_cloud(0, CLOUD_GREY_SMOKE, 40, 40, 10, 1);
    create_cloud(1, CLOUD_BLUE_SMOKE, 50, 50, 100, 1);
    create_cloud(2, CLOUD_THIN_MIST, 60, 60, 100, 1);
    for (int i = 0; i < 100; ++i)
        age_clouds(0, false);
    EXPECT_EQ(current_level.cloud_count, 3);
}

TEST_F(clouds, smoke_spreads_into_no_wall_and_no_other_cloud) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            set_feature(40 + dx, 40 + dy, rock_wall);
    // Walls fill the block around the smoke, then its own cell and one neighbour are opened again.
    // The flame occupies that neighbour, so the smoke has nowhere to go.
    set_feature(40, 40, floor_feature);
    set_feature(41, 40, floor_feature);
    create_cloud(0, CLOUD_BLACK_SMOKE, 40, 40, 1000, 2);
    create_cloud(1, CLOUD_FLAME, 41, 40, 1000, 2);
    for (int i = 0; i < 100; ++i)
        age_clouds(0, false);
    EXPECT_EQ(current_level.cloud_count, 2);
    // An unchanged decay shows that blocked neighbours cost nothing, unlike the full table in the
    // next test.
    EXPECT_EQ(current_level.cloud_table[0].decay, 1000);
}

TEST_F(clouds, spreading_into_a_full_table_still_costs_the_cloud) {
    // The flames stand at 1000 so that none is fading. Slot 0 is then emptied and given to the
    // steam, because age_until_it_spreads watches that slot.
    fill_table(CLOUD_FLAME, 1000);
    delete_cloud(0);
    create_cloud(0, CLOUD_STEAM, 50, 50, 100, 2);
    ASSERT_TRUE(age_until_it_spreads(200));
    EXPECT_EQ(current_level.cloud_count, MAX_CLOUDS);
    const int spent = 100 - current_level.cloud_table[0].decay;
    EXPECT_GT(spent, 0);
    // The loss is a whole number of payments of 8, one for each attempt, though no slot was free
    // to hold a new cloud.
    EXPECT_EQ(spent % 8, 0);
}

// Lava at x = 1 and y = 110 falls outside the range 2 to 109 and is left out. Deep water is not
// listed in either branch, and shallow water counts in the swamp alone.
TEST_F(clouds, lava_and_swamp_water_two_inside_the_arrays_give_off_clouds) {
    set_feature(2, 2, lava);
    set_feature(1, 50, lava);
    set_feature(60, 109, lava);
    set_feature(60, 110, lava);
    set_feature(30, 30, shallow_water);
    set_feature(31, 30, deep_water);
    you.branch = BRANCH_DUNGEON;
    collect_lava_water();
    EXPECT_EQ(lava_water_cells, (std::vector<coord_def>{coord_def(2, 2), coord_def(60, 109)}));
    you.branch = BRANCH_SWAMP;
    collect_lava_water();
    // The second call rebuilds the list instead of adding to it, and the cells come in order of x,
    // which puts (30, 30) between the two lava cells.
    EXPECT_EQ(lava_water_cells, (std::vector<coord_def>{coord_def(2, 2), coord_def(30, 30), coord_def(60, 109)}));
}

// Any run of placing, deleting and ageing keeps one cloud per cell and the count right.
TEST_F(clouds, random_runs_keep_one_cloud_per_cell_and_the_count) {
    bool filled = false;
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        clear_all_clouds();
        for (int step = 0; step < 300; ++step) {
            // An area a little larger than the table, so that cells are met again and it fills.
            const int x = 20 + random2(15);
            const int y = 20 + random2(15);
            const int type = 1 + random2(11);
            // Half the steps use place_cloud, so the table tends to fill. Ageing gets two steps in
            // ten and may pass zero time, which still lets smoke spread.
            const int op = random2(10);
            if (op < 5)
                place_cloud(type, x, y, 1 + random2(20), random2(3));
            else if (op == 5)
                place_new_cloud(type, x, y, 1 + random2(20), random2(3));
            else if (op == 6)
                place_cloud_in_free_slot(type, x, y, 1 + random2(200), random2(3));
            else if (op == 7)
                delete_cloud(random2(MAX_CLOUDS));
            else
                age_clouds(random2(6), coinflip());
            // Checking after each step, and not at the end of a run, names the very operation that
            // broke the table.
            ASSERT_TRUE(cloud_table_is_consistent()) << "step " << step;
            ASSERT_LE(current_level.cloud_count, MAX_CLOUDS);
            // One full table in any of the ten runs is enough, so the flag is kept across runs.
            filled = filled || current_level.cloud_count == MAX_CLOUDS;
        }
    }
    // The runs reach the full table, where its own rules take over.
    EXPECT_TRUE(filled);
}

}  // namespace

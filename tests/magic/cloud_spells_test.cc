/*
 * Casts the cloud spells from a player at (55, 55) and reads the result from the level's cloud
 * grid and cloud table. Conjure flame takes its target from cells scripted beforehand, one for
 * each prompt, while the other spells get a beam that already holds source and target. Lifetimes
 * and spreads are random, so those tests run over several seeds and check bounds. Decay counts ten
 * to a turn: a cloud placed for 5 turns starts at 50.
 */
#include "magic/cloud_spells.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/bolt.h"
#include "spell_floor_level.h"
#include "world/cloud.h"
#include "world/monster_type_ids.h"

namespace {

const coord_def start(55, 55);
const coord_def near_cell(57, 55);
const char* const first_prompt = "You cast a flaming cloud spell! But where?";
const char* const later_prompt = "Where would you like to place the cloud?";

class cloud_spells : public spell_floor_level {
protected:
    // Null when the cell has no cloud, so tests check the pointer before reading a cloud that
    // might be missing.
    static const cloud_record* cloud_on(const coord_def& cell) {
        const int index = current_level.cloud_grid(cell);
        return index == NO_CLOUD ? nullptr : &current_level.cloud_table[index];
    }
    static int clouds_of(int type) {
        int n = 0;
        for (const cloud_record& cloud : current_level.cloud_table)
            n += cloud.type == type;
        return n;
    }
    static bolt aimed_at(const coord_def& cell) {
        bolt beam;
        beam.source_x = start.x;
        beam.source_y = start.y;
        beam.target_x = cell.x;
        beam.target_y = cell.y;
        return beam;
    }
};

TEST_F(cloud_spells, conjure_flame_asks_again_after_each_refusal_and_cancels_quietly) {
    const coord_def wall(53, 55);
    const coord_def behind_wall(52, 55);
    const coord_def goblin(55, 57);
    const coord_def poison(57, 56);
    // The wall must stand before the look, since the first refusal depends on it hiding the cell
    // at x 52 from the player at x 55.
    set_feature(hex_pos(wall), feat_rock);
    look();
    make(0, MONS_GOBLIN, goblin);
    ASSERT_TRUE(place_cloud(CLOUD_POISON_GASES, poison.x, poison.y, 10, 2));
    // The order decides the order of the messages: a hidden cell, the player's own cell, then a
    // wall, a monster and a cloud, which share one refusal.
    for (const coord_def& cell : {behind_wall, start, wall, goblin, poison})
        script_cell(cell);
    EXPECT_FALSE(cast_conjure_flame(100));
    EXPECT_TRUE(printed_in_order({"You can't see that place!", "You can't place the cloud here!",
                                  "There's already something there!", "There's already something there!",
                                  "There's already something there!", "Okay, then."}))
        << message_log();
    // Five refused cells make five prompts. The sixth finds the script used up, which cancels the
    // spell.
    ASSERT_EQ(scripted_target_prompts().size(), 6u);
    EXPECT_EQ(scripted_target_prompts().front(), first_prompt);
    EXPECT_EQ(scripted_target_prompts().back(), later_prompt);
    EXPECT_EQ(clouds_of(CLOUD_FLAME), 0);
    EXPECT_EQ(cloud_on(poison)->type, CLOUD_POISON_GASES);
}

TEST_F(cloud_spells, a_new_conjured_flame_lasts_at_most_twenty_three_turns) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        seed_rng(seed);
        script_cell(near_cell);
        EXPECT_TRUE(cast_conjure_flame(200));
        const cloud_record* flame = cloud_on(near_cell);
        ASSERT_NE(flame, nullptr);
        EXPECT_EQ(flame->type, CLOUD_FLAME);
        EXPECT_EQ(flame->owner, 0);
        EXPECT_GE(flame->decay, 50);
        // 230 is 23 turns at ten to a turn, and power 200 must not push it higher.
        EXPECT_LE(flame->decay, 230);
    }
}

TEST_F(cloud_spells, conjure_flame_on_a_flame_feeds_it_and_takes_it_over) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        seed_rng(seed);
        // The old flame belongs to owner 2, so finding owner 0 after the cast proves that it
        // changed hands.
        ASSERT_TRUE(place_cloud(CLOUD_FLAME, near_cell.x, near_cell.y, 5, 2));
        script_cell(near_cell);
        EXPECT_TRUE(cast_conjure_flame(100));
        EXPECT_TRUE(was_printed("The fire roars with new energy!"));
        const cloud_record* flame = cloud_on(near_cell);
        ASSERT_NE(flame, nullptr);
        EXPECT_EQ(flame->owner, 0);
        // 5 x (min(random2(100) / 2, 20) + 2) more: 10 to 110.
        EXPECT_GE(flame->decay, 50 + 10);
        EXPECT_LE(flame->decay, 50 + 110);
    }
}

TEST_F(cloud_spells, big_clouds_spread_eight_to_ten_cells_from_the_target) {
    for (int type : {CLOUD_FREEZING_VAPOUR, CLOUD_POISON_GASES}) {
        for (unsigned seed = 1; seed <= 5; ++seed) {
            SetUp();
            seed_rng(seed);
            EXPECT_TRUE(cast_big_cloud(60, type, 0, aimed_at(near_cell)));
            EXPECT_GE(clouds_of(type), 8);
            EXPECT_LE(clouds_of(type), 10);
            ASSERT_NE(cloud_on(near_cell), nullptr);
            // The table also holds free entries, marked CLOUD_NONE, whose owner means nothing.
            for (const cloud_record& cloud : current_level.cloud_table)
                if (cloud.type != CLOUD_NONE) {
                    EXPECT_EQ(cloud.owner, 0);
                }
        }
    }
}

TEST_F(cloud_spells, fire_storm_widens_only_above_power_seventy_six) {
    bool saw_three = false;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        for (int power : {76, 200}) {
            SetUp();
            seed_rng(seed);
            // The spell fills in this same beam, so its name, flavour and radius can be read after
            // the cast.
            bolt beam = aimed_at(coord_def(59, 55));
            EXPECT_TRUE(cast_fire_storm(power, beam));
            EXPECT_TRUE(was_printed("A raging storm of fire appears!"));
            EXPECT_EQ(beam.name, "great blast of fire");
            EXPECT_EQ(beam.flavour, flav_lava);
            if (power == 76) {
                EXPECT_EQ(beam.explosion_radius, 2);
            }
            // At power 76 the radius must be 2, so a 3 can come only from power 200. Not every
            // seed has to give it.
            saw_three = saw_three || beam.explosion_radius == 3;
        }
    }
    EXPECT_TRUE(saw_three);
}

TEST_F(cloud_spells, a_mephitic_ball_bursts_into_a_stinking_cloud_where_it_stops) {
    // The clouds are counted over the whole level because the ball may stop short of its target.
    bolt beam = aimed_at(coord_def(59, 55));
    EXPECT_TRUE(cast_mephitic_cloud(50, beam));
    EXPECT_GT(clouds_of(CLOUD_NOXIOUS_FUMES), 0) << message_log();
}

}  // namespace

// The cloud on the player's cell: its message by type, damage that grows with the time of
// the action, resistances, and the icy shield and flame ring.
#include "player/player_in_cloud.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/mutation_type.h"
#include "names/species.h"
#include "player/player_armour_class.h"
#include "player_fixture.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr int hit_points = 500;

// Puts the player at (20, 20) on a uniform level and measures what one cloud does there. Damage is
// read as the drop from hit_points, so a test must not change the player's hit points between the
// setup and the reading.
class player_in_cloud_test : public player_fixture {
protected:
    void SetUp() override {
        current_level.feature_grid.init(static_cast<dungeon_feature_type>(67));
        clear_all_clouds();
        you.grid_pos = coord_def(20, 20);
        you.hp = you.hp_max = hit_points;
        // Level 10 is the baseline here; the novice test lowers it to 1 to bring on the choking.
        you.experience_level = 10;
    }
    // SetUp overwrites the feature of the whole grid, while the base fixture clears just the
    // player's cell, so the level has to be reset here.
    void TearDown() override { reset_current_level(); }

    // Clearing first leaves this cloud as the sole one on the level, however many types a test
    // runs through.
    static void cloud_here(int type, int decay = 100) {
        clear_all_clouds();
        create_cloud(5, type, 20, 20, decay, 2);
    }

    // The hit points the cloud took for an action of that time, from the seed.
    int damage_from(int type, int time, unsigned seed) {
        cloud_here(type);
        you.hp = hit_points;
        you.time_taken = time;
        // Seeding directly before the call gives two runs with the same seed the same rolls, which
        // is what lets tests compare damage exactly. Hit points and action time are set afresh
        // too, but durations and mutations carry over from one call to the next.
        seed_rng(seed);
        player_in_cloud();
        return hit_points - you.hp;
    }

    // A seed whose cloud of the type hurts at normal speed, or 0.
    unsigned hurting_seed(int type) {
        // Some rolls do no harm, and a multiple of 0 would prove nothing about a factor. The 0
        // returned when seeds 1 to 99 all fail is therefore not a usable seed, and the caller must
        // check for it.
        for (unsigned seed = 1; seed < 100; ++seed)
            if (damage_from(type, 10, seed) > 0)
                return seed;
        return 0;
    }
};

TEST_F(player_in_cloud_test, each_type_engulfs_the_player_with_its_own_message) {
    struct row {
        int type;
        const char* message;
    };
    const row rows[] = {
        {CLOUD_FLAME, "You are engulfed in roaring flames!"},
        {CLOUD_NOXIOUS_FUMES, "You are engulfed in noxious fumes!"},
        {CLOUD_FREEZING_VAPOUR, "You are engulfed in freezing vapours!"},
        {CLOUD_POISON_GASES, "You are engulfed in poison gas!"},
        {CLOUD_GREY_SMOKE, "You are engulfed in a cloud of smoke!"},
        {CLOUD_BLUE_SMOKE, "You are engulfed in a cloud of smoke!"},
        {CLOUD_PURPLE_SMOKE, "You are engulfed in a cloud of smoke!"},
        {CLOUD_BLACK_SMOKE, "You are engulfed in a cloud of smoke!"},
        {CLOUD_STEAM, "You are engulfed in a cloud of scalding steam!"},
        {CLOUD_FOUL_PESTILENCE, "You are engulfed in a dark miasma."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        forget_printed();
        damage_from(r.type, 10, 7);
        ASSERT_FALSE(printed().empty());
        // Just the first message is compared, since a type may print more after it. The history is
        // emptied for each row, or the first row's message would stay in front.
        EXPECT_EQ(printed().front(), r.message);
    }
    forget_printed();
    // Thin mist is the silent case: no damage and no message.
    EXPECT_EQ(damage_from(CLOUD_THIN_MIST, 10, 7), 0);
    EXPECT_TRUE(printed().empty());
}

TEST_F(player_in_cloud_test, smoke_ends_an_icy_shield_and_does_no_harm) {
    you.duration[DURATION_ICY_SHIELD] = 8;
    EXPECT_EQ(damage_from(CLOUD_PURPLE_SMOKE, 10, 3), 0);
    EXPECT_EQ(you.duration[DURATION_ICY_SHIELD], 0);
    EXPECT_TRUE(you.redraw_armour_class);
    // The whole list is compared, which fixes the order, shield first, and rules out a third
    // message.
    EXPECT_EQ(printed(), (std::vector<std::string>{"Your icy shield dissipates!", "You are engulfed in a cloud of smoke!"}));
}

TEST_F(player_in_cloud_test, a_ring_of_flames_keeps_flame_off_but_not_the_shields_end) {
    you.duration[DURATION_FLAME_RING] = 5;
    you.duration[DURATION_ICY_SHIELD] = 8;
    // With the ring there is not even the engulfing message, yet the icy shield still ends, so the
    // shield must be handled before or apart from the ring's protection.
    EXPECT_EQ(damage_from(CLOUD_FLAME, 10, 3), 0);
    EXPECT_EQ(printed(), (std::vector<std::string>{"Your icy shield dissipates!"}));
}

TEST_F(player_in_cloud_test, fire_resistance_divides_the_flame_by_its_square_plus_one) {
    // The bounds and exact quotients below are stated for a player without armour.
    ASSERT_EQ(player_armour_class(), 0);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        const int plain = damage_from(CLOUD_FLAME, 10, seed);
        EXPECT_GE(plain, 10);
        EXPECT_LE(plain, 32);
        for (const int resistance : {1, 3}) {
            you.mutation[MUT_HEAT_RESISTANCE] = static_cast<unsigned char>(resistance);
            forget_printed();
            // Integer division rounds down: a plain hit of 32 becomes 32 / 2 = 16 at resistance 1
            // and 32 / 10 = 3 at resistance 3.
            EXPECT_EQ(damage_from(CLOUD_FLAME, 10, seed), plain / (resistance * resistance + 1));
            EXPECT_TRUE(printed_in_order({"You are engulfed in roaring flames!", "You resist."}));
        }
        // Without this the next seed's plain hit would already be reduced.
        you.mutation[MUT_HEAT_RESISTANCE] = 0;
    }
}

TEST_F(player_in_cloud_test, a_vulnerable_player_burns_more) {
    const int plain = damage_from(CLOUD_FLAME, 10, 11);
    you.species = SPECIES_MUMMY;
    // A mummy's fire resistance is -1. Both hits use seed 11, so the difference comes from the
    // species and not from the dice.
    EXPECT_GE(damage_from(CLOUD_FLAME, 10, 11) - plain, 3);
}

TEST_F(player_in_cloud_test, a_slow_action_doubles_the_damage_and_twice_over_for_fumes_and_steam) {
    struct row {
        int type;
        int factor;
    };
    for (const row r : {row{CLOUD_FLAME, 2}, row{CLOUD_FREEZING_VAPOUR, 2}, row{CLOUD_POISON_GASES, 2},
                        row{CLOUD_NOXIOUS_FUMES, 4}, row{CLOUD_STEAM, 4}}) {
        SCOPED_TRACE(r.type);
        const unsigned seed = hurting_seed(r.type);
        ASSERT_NE(seed, 0u);
        const int normal = damage_from(r.type, 10, seed);
        // A normal hit of 5 becomes 10 for a factor of 2 and 20 for a factor of 4. An action that
        // takes no time costs nothing.
        EXPECT_EQ(damage_from(r.type, 20, seed), r.factor * normal);
        EXPECT_EQ(damage_from(r.type, 0, seed), 0);
    }
}

TEST_F(player_in_cloud_test, poison_resistance_leaves_only_the_message) {
    you.mutation[MUT_POISON_IMMUNITY] = 1;
    for (const int type : {CLOUD_NOXIOUS_FUMES, CLOUD_POISON_GASES}) {
        SCOPED_TRACE(type);
        forget_printed();
        EXPECT_EQ(damage_from(type, 10, 5), 0);
        // The one message left is the engulfing one, and the fumes don't confuse either.
        EXPECT_EQ(printed().size(), 1u);
        EXPECT_EQ(you.duration[DURATION_CONFUSED], 0);
    }
}

TEST_F(player_in_cloud_test, a_novice_chokes_on_noxious_fumes_even_in_no_time) {
    you.experience_level = 1;
    // The damage is ignored because a time of 0 gives none; the confusion doesn't depend on the
    // time.
    damage_from(CLOUD_NOXIOUS_FUMES, 0, 5);
    EXPECT_TRUE(printed_in_order({"You are engulfed in noxious fumes!", "You choke on the stench!"}));
    EXPECT_GE(you.duration[DURATION_CONFUSED], 2);
}

TEST_F(player_in_cloud_test, steam_resistance_shrugs_off_steam) {
    // Unlike flame, which resistance merely divides, steam is stopped completely at this level.
    you.mutation[MUT_HEAT_RESISTANCE] = 2;
    EXPECT_EQ(damage_from(CLOUD_STEAM, 10, 5), 0);
    EXPECT_TRUE(printed_in_order({"You are engulfed in a cloud of scalding steam!", "It doesn't seem to affect you."}));
}

TEST_F(player_in_cloud_test, thinning_steam_scalds_less) {
    // decay 5 rolls random2avg(3, 2): at most 2 at normal speed.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // The steps of damage_from are repeated here because it creates its cloud with the default
        // decay of 100.
        cloud_here(CLOUD_STEAM, 5);
        you.hp = hit_points;
        you.time_taken = 10;
        seed_rng(seed);
        player_in_cloud();
        EXPECT_LE(hit_points - you.hp, 2);
    }
}

TEST_F(player_in_cloud_test, the_miasma_hurts_and_slows_unless_negative_energy_is_resisted) {
    damage_from(CLOUD_FOUL_PESTILENCE, 10, 9);
    EXPECT_GT(you.duration[DURATION_SLOW], 0);
    // The helper doesn't reset durations, so the slowness from the first run must be removed by
    // hand before checking that none is added.
    you.duration[DURATION_SLOW] = 0;
    you.mutation[MUT_NEGATIVE_ENERGY_RESISTANCE] = 3;
    forget_printed();
    EXPECT_EQ(damage_from(CLOUD_FOUL_PESTILENCE, 10, 9), 0);
    EXPECT_EQ(you.duration[DURATION_SLOW], 0);
    EXPECT_EQ(printed().size(), 1u);
}

}  // namespace

/*
 * Checks the numbers behind shooting, mostly from tables of rows: the delay of a shot, the
 * percentage a shield adds, how the brands of launcher and ammunition combine, and the band of a
 * stat-scaled random value. The delay depends on the player's stats and skills as well as on the
 * items passed in, so the fixture resets the globals and sets fixed stats before each test.
 * SCOPED_TRACE names the table row when a check fails.
 */
#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "items/launcher_delay.h"
#include "items/missile_brands.h"
#include "items/stat_scaled_random.h"
#include "names/skill_names.h"
#include "core/random.h"
#include "../support/global_reset.h"
#include "../support/item_builder.h"
#include "world/item_record.h"
#include "world/player.h"

namespace {

class launcher_numbers : public testing::Test {
protected:
    void SetUp() override {
        reset_all_globals();
        you.species = 1;
        // The expected delays are worked out for Strength 15 and Dexterity 12; changing either
        // means working them out again.
        you.strength = 15;
        you.dex = 12;
    }
    void TearDown() override { reset_all_globals(); }
};

TEST_F(launcher_numbers, fire_delay_follows_speed_skill_stats_and_shield) {
    struct row {
        int launcher;
        // The speed brand takes a third off the finished delay: 81 becomes 54 for the blowgun.
        int brand;
        int skill;
        int shield;  // -1 none
        int shields_skill;
        // The shield scales the base before the skill share comes off: 110 at 150 percent is 165,
        // less 20 is 145, whereas scaling 90 would give 135. With Shields at 27 the penalty is 125
        // percent, so 137 less 20 gives 117.
        int delay;
    };
    // Bow: speed 11, strength share 2; blowgun: speed 10, share 0; skill 10 with Str 15 and
    // Dex 12 takes 20 off a bow and 19 off a blowgun.
    const row rows[] = {
        {WPN_BOW, 0, 0, -1, 0, 110},
        {WPN_BOW, 0, 10, -1, 0, 90},
        {WPN_BOW, 0, 27, -1, 0, 60},           // never below the bow's 60
        {WPN_BOW, 0, 10, ARM_SHIELD, 0, 145},  // two-handed: 150 percent
        {WPN_BOW, 0, 10, ARM_SHIELD, 27, 117},  // Shields wins 25 percent back
        {WPN_BLOWGUN, 0, 10, -1, 0, 81},
        {WPN_BLOWGUN, SPWPN_SPEED, 10, -1, 0, 54},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.launcher << " skill " << r.skill << " shield " << r.shield);
        item_record launcher = make_item(ICLASS_WEAPON, r.launcher);
        launcher.special = r.brand;
        // Skills persist between rows, so each row overwrites both the skill its launcher uses and
        // Shields.
        const int skill = r.launcher == WPN_BOW ? SKILL_BOWS : SKILL_DARTS;
        you.skills[skill] = static_cast<unsigned char>(r.skill);
        you.skills[SKILL_SHIELDS] = static_cast<unsigned char>(r.shields_skill);
        // Rows without a shield still build a record, with ARM_SHIELD as filler, but pass nullptr
        // in its place.
        item_record shield = make_item(ICLASS_ARMOUR, r.shield < 0 ? ARM_SHIELD : r.shield);
        EXPECT_EQ(launcher_fire_delay(launcher, r.shield < 0 ? nullptr : &shield), r.delay);
    }
}

TEST_F(launcher_numbers, shield_penalty_by_shield_and_hands) {
    const item_record bow = make_item(ICLASS_WEAPON, WPN_BOW);
    const item_record sling = make_item(ICLASS_WEAPON, WPN_SLING);
    const struct {
        int shield;
        int two_handed_percent;
        int one_handed_percent;
    } rows[] = {{ARM_BUCKLER, 125, 105}, {ARM_SHIELD, 150, 125}, {ARM_LARGE_SHIELD, 200, 150}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shield);
        const item_record shield = make_item(ICLASS_ARMOUR, r.shield);
        EXPECT_EQ(shield_fire_penalty(bow, &shield), r.two_handed_percent);
        EXPECT_EQ(shield_fire_penalty(sling, &shield), r.one_handed_percent);
    }
    // No shield gives 100 percent, which leaves a delay unchanged when applied.
    EXPECT_EQ(shield_fire_penalty(bow, nullptr), 100);
}

TEST_F(launcher_numbers, brands_of_launcher_and_ammunition_combine) {
    // A flame or ice brand on one side is enough to make the shot elemental, and the same element
    // on both sides still counts, but opposite elements cancel out. The brand stays unrevealed
    // where launcher and missile share it, as with flame on flame or venom on poisoned.
    const struct {
        int launcher;
        int missile;
        bool elemental;
        bool revealed;
    } rows[] = {
        {SPWPN_NORMAL, SPMSL_NORMAL, false, true},    {SPWPN_FLAME, SPMSL_NORMAL, true, true},
        {SPWPN_FROST, SPMSL_NORMAL, true, true},      {SPWPN_NORMAL, SPMSL_ICE, true, true},
        {SPWPN_FLAME, SPMSL_ICE, false, true},        {SPWPN_FROST, SPMSL_FLAME, false, true},
        {SPWPN_FLAME, SPMSL_FLAME, true, false},      {SPWPN_FROST, SPMSL_ICE, true, false},
        {SPWPN_VENOM, SPMSL_POISONED, false, false},  {SPWPN_VENOM, SPMSL_NORMAL, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.launcher << "/" << r.missile);
        EXPECT_EQ(shot_is_elemental(r.launcher, r.missile), r.elemental);
        EXPECT_EQ(missile_brand_revealed(r.launcher, r.missile), r.revealed);
    }
}

TEST_F(launcher_numbers, stat_scaling_stays_within_its_percent_band) {
    // A fixed seed makes the 200 draws below repeat exactly from run to run.
    seed_rng(5);
    // At the base the value comes back without a draw.
    EXPECT_EQ(stat_scaled_random(40, 13, 13, 160, 90), 40);
    for (int i = 0; i < 200; ++i) {
        // A stat of 40 against 13 is 307 percent, clamped to the ceiling of 160, so the result
        // lies between the unscaled 100 and 160.
        const int high = stat_scaled_random(100, 40, 13, 160, 90);
        EXPECT_GE(high, 100);
        EXPECT_LE(high, 160);
        // Dexterity 3 against 13 is 61 percent, clamped to the 90 percent floor.
        const int low = stat_scaled_random(100, 3, 13, 160, 90);
        EXPECT_GE(low, 90);
        EXPECT_LE(low, 100);
    }
}

}  // namespace

/*
 * Checks the rules that can be worked out from a bolt record alone: its defaults, damage dice, hit
 * roll, range cost, wall behaviour, blame and missile skill. No level is drawn and no bolt is
 * fired; each test sets just the fields it needs and calls the function directly. The fixture
 * resets the global state around each test and seeds the generator with a fixed number, so checks
 * on random results repeat exactly.
 */
#include "combat/bolt.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "../support/global_reset.h"
#include "names/skill_names.h"
#include "world/player.h"

namespace {

class bolt_record : public testing::Test {
protected:
    void SetUp() override {
        reset_all_globals();
        // Seeded after the reset, so the reset cannot disturb the sequence the test relies on.
        seed_rng(77);
    }
    void TearDown() override { reset_all_globals(); }
};

TEST_F(bolt_record, an_unfilled_bolt_is_a_plain_star_of_nobody) {
    const bolt beam;
    EXPECT_EQ(beam.flavour, flav_plain);
    EXPECT_EQ(beam.glyph, '*');
    EXPECT_EQ(beam.colour, 0);
    EXPECT_EQ(beam.damage.count, 0);
    EXPECT_EQ(beam.damage.sides, 0);
    EXPECT_EQ(beam.thrower, 6);
    EXPECT_EQ(beam.source_monster, 201);
    EXPECT_TRUE(beam.god_notices);
    // The resting cell starts defined, on the default source cell, and reads as unset.
    EXPECT_EQ(beam.pos, beam.source());
    // With nobody set as thrower, the foe index is the default source_monster unchanged. The cloud
    // owner of 2 differs from the 0 and 1 that the blame test expects for thrower 3 and for an
    // anonymous ally.
    EXPECT_EQ(bolt_foe_index(beam), 201);
    EXPECT_EQ(bolt_cloud_owner(beam), 2);
}

TEST_F(bolt_record, damage_dice_from_a_maximum) {
    // Asking for no dice still gives one, which carries the whole maximum as its sides.
    EXPECT_EQ(dice_for_max_damage(0, 9).count, 1);
    EXPECT_EQ(dice_for_max_damage(0, 9).sides, 9);
    // Five dice cannot share a maximum of 3, so the count drops to 3 and each die keeps one side.
    EXPECT_EQ(dice_for_max_damage(5, 3).count, 3);
    EXPECT_EQ(dice_for_max_damage(5, 3).sides, 1);
    int fours = 0;
    for (int i = 0; i < 300; ++i) {
        // Ten does not divide by three: each die gets 3 sides, and the remainder of 1 adds a
        // fourth side one time in three. That keeps the average maximum at ten.
        const dice_spec d = dice_for_max_damage(3, 10);
        ASSERT_EQ(d.count, 3);
        ASSERT_TRUE(d.sides == 3 || d.sides == 4) << d.sides;
        fours += d.sides == 4;
    }
    // One time in three.
    EXPECT_GT(fours, 60);
    EXPECT_LT(fours, 140);
}

TEST_F(bolt_record, the_hit_roll) {
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(bolt_hits(bolt_never_misses, 1000));
        // A to-hit of 0 against an evasion of 0 still hits, so equal values favour the attacker.
        EXPECT_TRUE(bolt_hits(0, 0));
    }
}

TEST_F(bolt_record, a_returning_weapon_flies_back_silently) {
    bolt beam;
    beam.source_x = 10, beam.source_y = 11, beam.target_x = 20, beam.target_y = 21;
    // An x of 0 marks the resting cell as unset whatever y holds, so the way back starts from the
    // target instead.
    beam.pos = coord_def(0, 5);
    setup_returning_bolt(beam);
    EXPECT_EQ(beam.source(), coord_def(20, 21));
    EXPECT_EQ(beam.target(), coord_def(10, 11));
    EXPECT_TRUE(beam.silent_flight);
    EXPECT_TRUE(beam.aimed_at_spot);

    bolt rested;
    rested.source_x = 10, rested.source_y = 11, rested.target_x = 20, rested.target_y = 21;
    // Here the weapon came to rest short of its target, so it must return from this cell and not
    // from the target.
    rested.pos = coord_def(15, 16);
    setup_returning_bolt(rested);
    EXPECT_EQ(rested.source(), coord_def(15, 16));
    EXPECT_EQ(rested.target(), coord_def(10, 11));
}

TEST_F(bolt_record, range_used_on_reaching_a_creature) {
    bolt lightning;
    lightning.is_beam = true;
    lightning.flavour = flav_electricity;
    EXPECT_EQ(bolt_range_cost_on_hit(lightning), 0);
    bolt fire;
    fire.is_beam = true;
    fire.flavour = flav_fire;
    fire.name = "bolt of fire";
    for (int i = 0; i < 40; ++i) {
        // The cost is random, so repeated draws check that it stays within 2 to 5; they do not
        // show that each value occurs.
        const int cost = bolt_range_cost_on_hit(fire);
        ASSERT_GE(cost, 2);
        ASSERT_LE(cost, 5);
    }
    bolt dart;
    EXPECT_EQ(bolt_range_cost_on_hit(dart), bolt_stop);
    bolt dig;
    dig.name = "0";
    dig.is_beam = true;
    dig.flavour = flav_digging;
    EXPECT_EQ(bolt_range_cost_on_hit(dig), 0);
    // Only the flavour changes from the check above, so it alone decides whether this bolt passes
    // a creature or ends there.
    dig.flavour = flav_slow;
    EXPECT_EQ(bolt_range_cost_on_hit(dig), bolt_stop);
}

TEST_F(bolt_record, walls_bounce_and_block_by_flavour) {
    bolt beam;
    beam.flavour = flav_electricity;
    EXPECT_TRUE(bolt_bounces_off(beam, 1));
    EXPECT_FALSE(bolt_bounces_off(beam, 4));
    EXPECT_FALSE(bolt_is_blockable(beam));
    beam.flavour = flav_fire;
    EXPECT_TRUE(bolt_bounces_off(beam, 6));
    EXPECT_FALSE(bolt_bounces_off(beam, 1));
    EXPECT_TRUE(bolt_affects_wall(beam, 8));
    // The same flavour and wall bounced at the top of this test; the name alone now prevents it.
    beam.name = "0";
    beam.flavour = flav_electricity;
    EXPECT_FALSE(bolt_bounces_off(beam, 1));
}

TEST_F(bolt_record, killer_kinds_and_blame) {
    bolt beam;
    beam.thrower = 3;
    EXPECT_EQ(bolt_killer_kind(beam), 3);
    EXPECT_EQ(bolt_foe_index(beam), 202);
    EXPECT_EQ(bolt_agent_index(beam), 0);
    EXPECT_EQ(bolt_source_name(beam), "self");
    EXPECT_EQ(bolt_cloud_owner(beam), 0);
    // Some flavours override the thrower: it is still 3, yet paralysis reports 1 and banishment 7.
    beam.flavour = flav_paralysis;
    EXPECT_EQ(bolt_killer_kind(beam), 1);
    beam.flavour = flav_banish;
    EXPECT_EQ(bolt_killer_kind(beam), 7);
    // Back to a flavour without a killer kind of its own, or the new thrower below would not show
    // in the result.
    beam.flavour = flav_fire;
    beam.thrower = 4;
    beam.source_monster = 7;
    EXPECT_EQ(bolt_killer_kind(beam), 4);
    EXPECT_EQ(bolt_foe_index(beam), 7);
    EXPECT_EQ(bolt_agent_index(beam), 7);
    // The thrower is still 4; the special source value is enough to change the cloud's owner.
    beam.source_monster = bolt_anonymous_ally;
    EXPECT_EQ(bolt_cloud_owner(beam), 1);
}

TEST_F(bolt_record, missile_skills_by_name) {
    you.skills[SKILL_DARTS] = 3;
    you.skills[SKILL_THROWING] = 2;
    you.skills[SKILL_BOWS] = 5;
    // The function is given nothing but the missile's name, so the name has to pick the skill, and
    // a prefix such as "poisoned" must not hide the dart.
    EXPECT_EQ(missile_skill_bonus("poisoned dart"), 5);
    EXPECT_EQ(missile_skill_bonus("arrow"), 10);
    EXPECT_EQ(missile_skill_bonus("large rock"), 4);
}

}  // namespace

/*
 * Sends bolts at the player and checks misses, damage, shield blocks, burnt or frozen belongings,
 * enchantments and poison. The fixture puts an orc three cells east in slot 0, and monster_bolt
 * takes its source cell and blame from that slot. Effects left to chance are tried repeatedly,
 * either until the first success or over a fixed number of shots that are counted. Some tests skip
 * the flight and call bolt_affect_player directly. Tests that fire many damaging bolts first raise
 * the player's hit points to 500 so that the player outlasts them.
 */
#include "combat/bolt_player_hits.h"

#include <gtest/gtest.h>

#include "bolt_level.h"
#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "items/item_kinds.h"
#include "names/skill_names.h"
#include "player/player_armour_class.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

class bolt_player_hits : public bolt_level {
protected:
    void SetUp() override {
        bolt_level::SetUp();
        // The orc must stand in slot 0 before any monster_bolt(0, ...) call, which reads the
        // bolt's starting cell from that record.
        make(0, mons_orc, east(3), BEH_SEEK);
    }
};

TEST_F(bolt_player_hits, a_missed_player_hears_the_bolts_name) {
    bolt beam = monster_bolt(0, flav_magic, "iron bolt", dice_spec(3, 4));
    // Zero replaces the value that never misses, and the high dexterity below makes dodging
    // likelier still.
    beam.to_hit = 0;
    you.dex = 30;
    const int hp = you.hp;
    bool missed = false;
    for (int i = 0; i < 10 && !missed; ++i) {
        fire_bolt(beam, nullptr);
        missed = was_printed("The iron bolt misses you.");
    }
    EXPECT_TRUE(missed);
    // Compared with the hit points before the first shot, so a bolt that hurt the player on the
    // way to the first miss would fail the test too.
    EXPECT_EQ(you.hp, hp);
}

TEST_F(bolt_player_hits, a_hit_hurts_by_the_roll_less_armour) {
    bolt beam = monster_bolt(0, flav_magic, "magic dart", dice_spec(2, 4));
    fire_bolt(beam, nullptr);
    EXPECT_TRUE(was_printed("The magic dart hits you!"));
    // Two four-sided dice give 2 to 8, so 60 hit points end between 52 and 58. The upper bound
    // leaves no room for armour to soak up part of the lowest roll.
    EXPECT_GE(you.hp, 60 - 8);
    EXPECT_LE(you.hp, 60 - 2);
}

// A worn shield stops some missiles thrown at the player, never a beam, and nothing without one.
TEST_F(bolt_player_hits, a_shield_blocks_missiles_but_not_beams) {
    you.hp = you.hp_max = 500;
    you.inventory[0].item_class = ICLASS_ARMOUR;
    you.inventory[0].kind = ARM_LARGE_SHIELD;
    you.inventory[0].quantity = 1;
    // Equipment slots hold an inventory index, so 0 means the shield just placed in the first
    // inventory entry, and -1 further down means nothing is worn.
    you.equipment[EQ_SHIELD] = 0;
    you.skills[SKILL_SHIELDS] = 27;
    // Counts blocks as the rise in you.shield_blocks over twenty shots, so the total left by an
    // earlier call does not matter.
    const auto blocks_in = [](bool is_beam) {
        int blocks = 0;
        for (int i = 0; i < 20; ++i) {
            bolt beam = monster_bolt(0, flav_magic, "iron bolt", dice_spec(1, 1));
            beam.is_beam = is_beam;
            beam.to_hit = 5;
            const int before = you.shield_blocks;
            fire_bolt(beam, nullptr);
            blocks += you.shield_blocks - before;
        }
        return blocks;
    };
    EXPECT_GT(blocks_in(false), 0);
    EXPECT_TRUE(was_printed("You block the iron bolt."));
    EXPECT_EQ(blocks_in(true), 0);
    // Only the equipment slot is emptied. The shield stays in the inventory and the skill stays at
    // 27, so the lack of blocks must come from not wearing it.
    you.equipment[EQ_SHIELD] = -1;
    EXPECT_EQ(blocks_in(false), 0);
}

TEST_F(bolt_player_hits, an_explosion_never_misses_and_engulfs) {
    bolt ball = monster_bolt(0, flav_magic, "orb of energy", dice_spec(1, 1));
    ball.is_explosion = true;
    // Set by hand because the bolt never goes through fire_bolt here. With to_hit at 0, the
    // certain hit has to come from the explosion and not from the roll.
    ball.in_explosion_phase = true;
    ball.to_hit = 0;
    EXPECT_EQ(bolt_affect_player(ball), bolt_stop);
    EXPECT_TRUE(was_printed("The orb of energy engulfs you!"));

}

TEST_F(bolt_player_hits, fire_burns_carried_scrolls_and_cold_freezes_potions) {
    item_record& scrolls = you.inventory[0];
    scrolls.item_class = ICLASS_SCROLL;
    scrolls.quantity = 30;
    item_record& potions = you.inventory[1];
    potions.item_class = ICLASS_POTION;
    potions.kind = 1;
    potions.quantity = 30;
    you.hp = you.hp_max = 500;
    // Losses are a matter of chance, so the stacks are large and each kind of bolt strikes six
    // times. The checks ask only that something was lost, not how much.
    for (int i = 0; i < 6; ++i) {
        bolt fire = monster_bolt(0, flav_fire, "bolt of fire", dice_spec(1, 1));
        fire.is_beam = true;
        fire_bolt(fire, nullptr);
        bolt cold = monster_bolt(0, flav_cold, "bolt of cold", dice_spec(1, 1));
        cold.is_beam = true;
        fire_bolt(cold, nullptr);
    }
    EXPECT_LT(scrolls.quantity, 30);
    EXPECT_LT(potions.quantity, 30);
    // How many burn at once is random, and the wording differs between one scroll and several, so
    // either form is accepted. The potions below work the same way.
    EXPECT_TRUE(was_printed("Some of the scrolls you are carrying catch fire!") ||
                was_printed("A scroll you are carrying catches fire!"));
    EXPECT_TRUE(was_printed("Some of the potions you are carrying freeze and shatter!") ||
                was_printed("A potion you are carrying freezes and shatters!"));
}

TEST_F(bolt_player_hits, enchantments_reach_the_player_through_their_potions) {
    bolt slow = monster_bolt(0, flav_slow, "0", dice_spec(0, 0));
    slow.power = 1;
    bool slowed = false;
    // The player can resist, so the bolt is repeated until it takes hold, at most twenty times.
    for (int i = 0; i < 20 && !slowed; ++i) {
        fire_bolt(slow, nullptr);
        slowed = you.duration[DURATION_SLOW] > 0;
    }
    EXPECT_TRUE(slowed);
    EXPECT_TRUE(was_printed("You feel yourself slow down."));

    bolt sleep = monster_bolt(0, flav_sleep, "0", dice_spec(0, 0));
    sleep.power = 0;
    bool nibbled = false;
    // Sleep has no effect of its own on the player and ends in this fallback message. It too may
    // be resisted, hence the repeated tries.
    for (int i = 0; i < 20 && !nibbled; ++i) {
        bolt_affect_player(sleep);
        nibbled = was_printed("Software bugs nibble your toes!");
    }
    EXPECT_TRUE(nibbled);

    bolt dispel = monster_bolt(0, flav_dispel_undead, "0", dice_spec(2, 2));
    dispel.power = 0;
    bool unaffected = false;
    for (int i = 0; i < 20 && !unaffected; ++i) {
        bolt_affect_player(dispel);
        unaffected = was_printed("You are unaffected.");
    }
    EXPECT_TRUE(unaffected);
}

// A needle that never misses poisons even without damage, nine times in ten less three in a
// hundred per point of the player's armour: never through heavy armour.
TEST_F(bolt_player_hits, a_harmless_poisoned_needle_poisons_past_light_armour_only) {
    const auto poisonings = [] {
        int poisoned = 0;
        for (int i = 0; i < 20; ++i) {
            // Cleared before each needle, or poison left by one would be counted again for the
            // next.
            you.duration[DURATION_POISONED] = 0;
            bolt needle = monster_bolt(0, flav_missile, "poisoned needle", dice_spec(0, 0));
            needle.power = bolt_never_misses;
            bolt_affect_player(needle);
            poisoned += you.duration[DURATION_POISONED] > 0 ? 1 : 0;
        }
        return poisoned;
    };
    you.hp = you.hp_max = 500;
    // Without armour the chance is nine in ten, about 18 of 20 needles, so asking for more than 10
    // leaves a wide margin for luck.
    EXPECT_GT(poisonings(), 10);
    you.inventory[0].item_class = ICLASS_ARMOUR;
    you.inventory[0].kind = ARM_PLATE_MAIL;
    you.inventory[0].quantity = 1;
    you.inventory[0].plus = 30;
    you.equipment[EQ_BODY_ARMOUR] = 0;
    you.skills[SKILL_ARMOUR] = 27;
    // Thirty is exactly where the chance runs out: 90 - 3 * 30 = 0 percent, while 29 would still
    // leave 3. The check for zero poisonings below is only sound once this holds.
    ASSERT_GE(player_armour_class(), 30);
    EXPECT_EQ(poisonings(), 0);
    you.duration[DURATION_POISONED] = 0;
}

}  // namespace

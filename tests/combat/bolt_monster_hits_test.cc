/*
 * Fires the player's bolts at monsters on a headless level and checks the damage, enchantments,
 * deaths and messages that follow. Most tests place a monster two cells east in slot 0, aim
 * player_bolt at it, send it off with fire_bolt, then read the monster's record and the message
 * log. Where a return value matters, bolt_damage_monster or bolt_affect_monster is called directly
 * instead. A second fixture makes the player a follower of Beogh and checks when a struck orc is
 * offered conversion, which depends on its being asleep and surviving.
 */
#include "combat/bolt_monster_hits.h"

#include <gtest/gtest.h>

#include <string>

#include "bolt_level.h"
#include "../support/beogh_follower.h"
#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "combat/monster_enchantment_bolts.h"
#include "ui/message_state.h"
#include "monsters/monster_enchantments.h"
#include "names/god_names.h"
#include "names/species.h"
#include "religion/orc_conversion.h"
#include "core/random.h"
#include "world/level_state.h"
#include "world/monster.h"

namespace {

class bolt_monster_hits : public bolt_level {};

// One pairing of monster and flavour. The factor is kept as a fraction so that a half or one and a
// half stays in whole numbers.
struct resistance_row {
    int type;
    int flavour;
    const char* name;
    const char* said;  // after "The <monster>"; empty for no message
    int num, den;      // damage after armour x num / den
};

TEST_F(bolt_monster_hits, resistances_scale_the_damage_with_their_messages) {
    const resistance_row rows[] = {
        {mons_goblin, flav_fire, "bolt of fire", "", 1, 1},
        {mons_imp, flav_fire, "bolt of fire", " appears unharmed.", 0, 1},
        {mons_red_devil, flav_cold, "bolt of cold", " is frozen!", 15, 10},
        {mons_red_devil, flav_hellfire, "hellfire", " appears unharmed.", 0, 1},
        {mons_imp, flav_lava, "bolt of magma", " partially resists.", 1, 2},
        {mons_goblin, flav_holy, "golden flame", " appears unharmed.", 0, 1},
        {mons_orc, flav_holy, "golden flame", "", 1, 1},
        {mons_necrophage, flav_holy, "golden flame", " writhes in agony!", 3, 2},
        {mons_red_devil, flav_holy, "golden flame", " writhes in agony!", 3, 2},
        {mons_necrophage, flav_negative, "bolt of negative energy", " appears unharmed.", 0, 1},
    };
    for (const resistance_row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " on type " + std::to_string(row.type));
        reset_message_state();
        monsters& m = make(0, row.type, east(2), BEH_SEEK);
        // 500 hit points are far more than the largest damage in the table, 60, so no row can end
        // in a death.
        m.hit_points = m.max_hit_points = 500;
        bolt beam = player_bolt(m.pos(), row.flavour, row.name, dice_spec(1, 1));
        // Multiplying first keeps the fraction: 40 * 15 / 10 is 60 and 40 * 1 / 2 is 20, whereas
        // 15 / 10 on its own would already have been cut to 1 and 1 / 2 to 0.
        const int expected = 40 * row.num / row.den;
        // The call with false comes first, while the log is still empty, because it must return
        // the same damage as the call with true but print nothing.
        EXPECT_EQ(bolt_damage_monster(m, beam, 40, false), expected);
        EXPECT_TRUE(printed_messages().empty());
        EXPECT_EQ(bolt_damage_monster(m, beam, 40, true), expected);
        const std::string said = *row.said ? m.name(0) + row.said : "";
        EXPECT_EQ(was_printed(said), *row.said != 0) << said;
    }
}

TEST_F(bolt_monster_hits, a_hit_says_so_and_a_kill_goes_to_the_thrower) {
    monsters& m = make(0, mons_goblin, east(2), BEH_SEEK);
    m.hit_points = 200;
    bolt beam = player_bolt(m.pos(), flav_magic, "magic dart", dice_spec(1, 3));
    fire_bolt(beam, nullptr);
    EXPECT_TRUE(was_printed("The magic dart hits the goblin."));
    EXPECT_LT(m.hit_points, 200);
    // The dart rolls one three-sided die, so 200 hit points drop to somewhere from 197 to 199.
    EXPECT_GE(m.hit_points, 197);

    // With one hit point left, even the lowest roll of 1 kills, so the outcome does not hang on
    // the dice.
    m.hit_points = 1;
    bolt killer = player_bolt(m.pos(), flav_magic, "magic dart", dice_spec(1, 3));
    fire_bolt(killer, nullptr);
    EXPECT_FALSE(m.is_alive());
    // The player's missile credit: the player's own kill message.
    EXPECT_TRUE(was_printed("You kill the goblin!"));
}

TEST_F(bolt_monster_hits, a_poor_shot_misses_by_name) {
    monsters& m = make(0, mons_goblin, east(2), BEH_SEEK);
    m.evasion = 200;
    bolt beam = player_bolt(m.pos(), flav_magic, "stone arrow", dice_spec(1, 3));
    // player_bolt hands out bolts that never miss. This has to be lowered, or the evasion of 200
    // would count for nothing.
    beam.to_hit = 1;
    fire_bolt(beam, nullptr);
    EXPECT_TRUE(was_printed("The stone arrow misses the goblin."));
}

TEST_F(bolt_monster_hits, sticky_flame_and_poison_stay_on_a_survivor) {
    monsters& m = make(0, mons_goblin, east(2), BEH_SEEK);
    // The flame does at most 10 points, so the goblin outlives it and can still carry the
    // enchantments checked below.
    m.hit_points = 300;
    bolt flame = player_bolt(m.pos(), flav_fire, "sticky flame", dice_spec(2, 5));
    fire_bolt(flame, nullptr);
    EXPECT_TRUE(monster_has_enchantment(m, ench_sticky_fire));
    EXPECT_TRUE(was_printed("The goblin is covered in liquid fire!"));
    bolt sting = player_bolt(m.pos(), flav_poison, "sting", dice_spec(0, 0));
    bool poisoned = false;
    // One sting need not poison, so up to ten are fired, stopping at the first that takes hold.
    // Their dice are 0d0, so the poison does not depend on any damage being done.
    for (int i = 0; i < 10 && !poisoned; ++i) {
        fire_bolt(sting, nullptr);
        poisoned = monster_has_enchantment(m, ench_poison);
    }
    EXPECT_TRUE(poisoned);
    EXPECT_TRUE(was_printed("The goblin is poisoned."));
}

TEST_F(bolt_monster_hits, a_net_catches_the_monster_it_hits) {
    monsters& m = make(0, mons_goblin, east(2), BEH_SEEK);
    m.hit_points = 300;
    // The net rolls no damage at all; being held must follow from the hit alone.
    bolt net = player_bolt(m.pos(), flav_missile, "throwing net", dice_spec(0, 0));
    fire_bolt(net, nullptr);
    EXPECT_TRUE(monster_has_enchantment(m, ench_held));
    EXPECT_TRUE(was_printed("The goblin is caught in the net!"));
}

TEST_F(bolt_monster_hits, disintegration_crumbles_a_statue) {
    monsters& statue = make(0, 437, east(2), BEH_SEEK);
    bolt beam = player_bolt(statue.pos(), flav_disintegrate, "0", dice_spec(1, 4));
    // Called without a flight so that its return value can be compared: the bolt must stop at the
    // statue it destroys.
    EXPECT_EQ(bolt_affect_monster(beam, statue), bolt_stop);
    EXPECT_FALSE(statue.is_alive());
    EXPECT_TRUE(was_printed("The statue screams as its substance crumbles away!"));
    EXPECT_TRUE(beam.obvious_effect);
}

}  // namespace

namespace {

// A hill orc of Beogh shooting at an orc two cells east; its hit dice make the offer's roll
// go either way.
class bolt_on_a_sleeping_orc : public bolt_level {
protected:
    // The base setup assigns species, level and hit points, so the follower's setup comes second
    // and has the last word on whatever it changes.
    void SetUp() override {
        bolt_level::SetUp();
        become_beogh_follower(200, 27);
    }
    // Wipes slot 0 before filling it, so the reaction flag and attitude of an earlier orc cannot
    // leak into the next trial. Since the slot is reused, a reference from an earlier call then
    // names the new orc.
    monsters& orc(int behaviour, int hit_points) {
        current_level.mons[0] = monsters();
        monsters& m = make(0, mons_orc, east(2), behaviour);
        m.hit_points = m.max_hit_points = hit_points;
        m.hit_dice = 10;
        return m;
    }
    // Fires a fresh dart that never misses and does 1 to 3 points: an orc with 500 hit points
    // survives it and one with a single hit point does not.
    static void shoot(const monsters& m) {
        bolt dart = player_bolt(m.pos(), flav_magic, "magic dart", dice_spec(1, 3));
        fire_bolt(dart, nullptr);
    }
};

TEST_F(bolt_on_a_sleeping_orc, a_sleeping_orc_hit_is_offered_and_joins_on_a_passing_roll) {
    int joined = 0;
    int stayed = 0;
    // Fixed seeds make the forty rolls the same on each run, while still varied enough for both
    // outcomes to turn up.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        monsters& m = orc(BEH_SLEEP, 500);
        seed_rng(seed);
        shoot(m);
        // The offer hangs on a hit that the orc survives, so the trial is pointless unless the
        // dart has drawn blood.
        ASSERT_LT(m.hit_points, 500);
        EXPECT_TRUE(m.flags & MF_ORC_REACTION_TRIED);
        (m.attitude == ATT_FRIENDLY ? joined : stayed) += 1;
        // Woken by the hit, it is not offered again by the next one.
        const int attitude = m.attitude;
        // Made hostile again even if it joined, since a second offer that succeeded would show
        // only as a change from hostile to friendly.
        m.attitude = ATT_HOSTILE;
        shoot(m);
        EXPECT_EQ(m.attitude, ATT_HOSTILE);
        m.attitude = static_cast<unsigned char>(attitude);
    }
    // Both outcomes must occur over the forty seeds; a roll that always passed or always failed
    // would leave one count at zero.
    EXPECT_GT(joined, 0);
    EXPECT_GT(stayed, 0);
}

TEST_F(bolt_on_a_sleeping_orc, an_awake_orc_and_a_killed_one_are_not_offered) {
    monsters& awake = orc(BEH_SEEK, 500);
    shoot(awake);
    EXPECT_FALSE(awake.flags & MF_ORC_REACTION_TRIED);
    // Still asleep, but the dart takes its only hit point, so this hit has to end in the ordinary
    // kill message.
    monsters& killed = orc(BEH_SLEEP, 1);
    killed.hit_dice = 2;
    shoot(killed);
    EXPECT_FALSE(killed.is_alive());
    EXPECT_TRUE(was_printed("You kill the orc!"));
}

}  // namespace

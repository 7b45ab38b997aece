/*
 * Tests the spells that hurt one creature next to the player, drain life, or strike an aimed cell.
 * The touch spells ask for a direction and read it from queued keys, while vampiric draining,
 * airstrike and smiting are handed a finished target. Most checks compare hit points before and
 * after a cast and allow a range, because the damage is rolled. Where a single roll would prove
 * too little, the test repeats the cast over a row of seeds.
 */
#include "magic/touch_spells.h"

#include <gtest/gtest.h>

#include <functional>

#include "../support/monsters_in_view.h"
#include "../support/printed_messages.h"
#include "../support/target_builder.h"
#include "monsters/hurt_monster_by_index.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_senses.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"

namespace {

class touch_spells : public monsters_in_view {
protected:
    void SetUp() override {
        monsters_in_view::SetUp();
        you.hp = you.hp_max = 60;
    }
    static coord_def east() { return (hex_pos(you.grid_pos) + hex_dir_east).cell; }
    // A natural monster of the first type that passes the test, east of the player.
    monsters& first_natural_east(const std::function<bool(int)>& wanted) {
        // Tries the type numbers in order and passes over creatures that are not natural, are
        // unique or fail the caller's test. The chosen monster goes into slot 1, so a later call
        // replaces the earlier one. It gets 500 hit points to outlast the weak touches used here.
        for (int type = 0; type < 400; ++type) {
            if (monster_type_holiness(type) != MH_NATURAL || !wanted(type) || monster_type_is_unique(type))
                continue;
            monsters& m = make(1, type, east(), BEH_WANDER);
            m.hit_points = m.max_hit_points = 500;
            return m;
        }
        // ADD_FAILURE records the failure without leaving the function, so a valid monster still
        // has to be returned for the reference.
        ADD_FAILURE() << "no such type";
        return make(1, MONS_GOBLIN, east(), BEH_WANDER);
    }
    // Builds the target that a direction prompt would otherwise supply, so the spell can be cast
    // without queued keys. A zero direction stands for the player's own cell.
    static target_result towards(const hex_vec& direction) {
        target_result t;
        t.valid = true;
        t.is_self = direction == hex_zero;
        t.direction = direction;
        return t;
    }
};

TEST_F(touch_spells, a_touch_asks_for_a_direction_and_names_what_it_hits) {
    struct row {
        int flavour;
        const char* line;
    };
    const row rows[] = {{touch_burn, "You burn the goblin."}, {touch_freeze, "You freeze the goblin."},
                        {touch_crush, "You crush the goblin."}, {touch_arc, "You zap the goblin."}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.line);
        // Without this, the prompt and lines from earlier flavours would still be in the log when
        // the order of messages is checked.
        messages.history.clear();
        monsters& goblin = make(1, MONS_GOBLIN, east(), BEH_WANDER);
        goblin.hit_points = goblin.max_hit_points = 100;
        host().push_text("l");
        EXPECT_EQ(cast_touch_spell(100, r.flavour), 1);
        EXPECT_TRUE(printed_in_order({"Which direction?", r.line}));
        // Power is capped at 25: one die of 11 sides.
        EXPECT_GE(goblin.hit_points, 89);
        EXPECT_LE(goblin.hit_points, 100);
        // The goblin starts out wandering. Being touched must rouse it, whether it then attacks or
        // runs.
        EXPECT_EQ(goblin.behaviour == BEH_SEEK || goblin.behaviour == BEH_FLEE, true);
    }
}

// The results separate two kinds of refusal: 0 when the chosen cell is empty, and -1 when the
// player cancels or picks their own cell.
TEST_F(touch_spells, a_touch_refuses_nobody_oneself_and_a_cancel) {
    host().push_text("l");
    EXPECT_EQ(cast_touch_spell(10, touch_burn), 0);
    EXPECT_TRUE(was_printed("There isn't anything close enough!"));
    host().push_key(27);
    EXPECT_EQ(cast_touch_spell(10, touch_burn), -1);
    EXPECT_TRUE(was_printed("Okay, then."));
    host().push_text(".");
    EXPECT_EQ(cast_touch_spell(10, touch_burn), -1);
    EXPECT_TRUE(was_printed("Why would you want to do that?"));
}

TEST_F(touch_spells, a_touch_kills_through_the_shared_hurt) {
    monsters& goblin = make(1, MONS_GOBLIN, east(), BEH_WANDER);
    goblin.hit_points = 1;
    host().push_text("l");
    EXPECT_EQ(cast_touch_spell(25, touch_crush), 1);
    EXPECT_FALSE(goblin.is_alive());
    // A death has to clear the map cell as well as the monster, or the cell would keep pointing at
    // a dead slot.
    EXPECT_EQ(current_level.monster_grid(east()), NO_MONSTER);
}

TEST_F(touch_spells, fire_immunity_only_alerts_and_cold_takes_energy_by_resistance) {
    // The flag test yields a bit mask, and any nonzero value converts to true for the bool that
    // the search expects.
    monsters& immune = first_natural_east([](int type) { return monster_type_resist_flags(type) & mr_res_fire; });
    const int before = immune.hit_points;
    host().push_text("l");
    cast_touch_spell(25, touch_burn);
    EXPECT_EQ(immune.hit_points, before);

    // A cold-vulnerable survivor loses energy, a cold-resistant one keeps it.
    int vulnerable_loss = 0;
    // The energy loss is random, so a single cast might take nothing. The losses of twenty seeded
    // casts are added up, and the sum has to be above zero.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seed_rng(seed);
        monsters& vulnerable =
            first_natural_east([](int type) { return monster_type_resist_flags(type) & mr_vul_cold; });
        // Confirms that the flag found on the type really reaches the monster as a resistance of
        // -1 before the energy loss is blamed on it.
        ASSERT_EQ(monster_res_cold(vulnerable), -1);
        vulnerable.energy = 100;
        host().push_text("l");
        cast_touch_spell(25, touch_freeze);
        vulnerable_loss += 100 - vulnerable.energy;
    }
    EXPECT_GT(vulnerable_loss, 0);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        seed_rng(seed);
        monsters& resistant =
            first_natural_east([](int type) { return monster_type_resist_flags(type) & mr_res_cold; });
        resistant.energy = 100;
        host().push_text("l");
        cast_touch_spell(25, touch_freeze);
        // Checked inside the loop and not on a sum, because a resistant monster may not lose
        // energy under any of these seeds.
        EXPECT_EQ(resistant.energy, 100);
    }
}

TEST_F(touch_spells, vampiric_draining_heals_from_the_living_and_lashes_back_from_the_dead) {
    monsters& goblin = make(1, MONS_GOBLIN, east(), BEH_WANDER);
    goblin.hit_points = goblin.max_hit_points = 100;
    // At full health nothing happens.
    cast_vampiric_draining(50, towards(hex_dir_east));
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    EXPECT_EQ(goblin.hit_points, 100);

    // Below the maximum there is room to heal, so the same cast now takes effect. Half of the
    // damage, rounded down, goes to the player: 9 points drained would raise 20 to 24.
    you.hp = 20;
    cast_vampiric_draining(50, towards(hex_dir_east));
    EXPECT_TRUE(was_printed("You feel life coursing from the goblin into your body!"));
    const int drained = 100 - goblin.hit_points;
    EXPECT_GE(drained, 3);
    EXPECT_EQ(you.hp, 20 + drained / 2);

    // Negating the direction aims west, where no monster stands.
    cast_vampiric_draining(50, towards(-hex_dir_east));
    EXPECT_TRUE(was_printed("There isn't anything there!"));

    for (unsigned seed = 1; seed <= 10; ++seed) {
        seed_rng(seed);
        // Hit points go back to 60 before each cast so that the loss is counted from the same
        // start. This is full health, which stopped the draining of the goblin, yet the phantom's
        // backlash still comes.
        you.hp = 60;
        make(1, MONS_PHANTOM, east(), BEH_WANDER);
        cast_vampiric_draining(50, towards(hex_dir_east));
        EXPECT_TRUE(was_printed("Aaaarggghhhhh!"));
        EXPECT_GE(60 - you.hp, 10);
        EXPECT_LE(60 - you.hp, 48);
    }
}

TEST_F(touch_spells, draining_everything_in_view_takes_from_the_living_only) {
    monsters& goblin = make(1, MONS_GOBLIN, coord_def(58, 55), BEH_WANDER);
    goblin.hit_points = goblin.max_hit_points = 100;
    monsters& phantom = make(2, MONS_PHANTOM, coord_def(53, 55), BEH_WANDER);
    // Kept for comparison: the phantom is in view like the goblin but must not lose anything.
    const int phantom_hp = phantom.hit_points;
    you.hp = 10;
    drain_life(20);
    EXPECT_TRUE(printed_in_order({"You draw life from your surroundings.", "You draw life from the goblin.",
                                  "You feel life flooding into your body."}));
    const int taken = 100 - goblin.hit_points;
    EXPECT_GE(taken, 3);
    // The player gains half of what was taken, at most 40, and never rises above 60. If 9 points
    // were taken, the player would end at 14.
    EXPECT_EQ(you.hp, std::min(60, 10 + std::min(taken / 2, 40)));
    EXPECT_EQ(phantom.hit_points, phantom_hp);
}

TEST_F(touch_spells, airstrike_and_smiting_strike_the_aimed_cell) {
    const coord_def cell(60, 55);
    monsters& goblin = make(1, MONS_GOBLIN, cell, BEH_WANDER);
    goblin.hit_points = goblin.max_hit_points = 200;
    // With no armour, the checked ranges show the spell's own damage.
    goblin.armour_class = 0;
    EXPECT_TRUE(cast_airstrike(0, target_on_cell(cell)));
    EXPECT_TRUE(was_printed("The air twists around and strikes the goblin!"));
    EXPECT_GE(200 - goblin.hit_points, 8);
    EXPECT_LE(200 - goblin.hit_points, 11);

    // Refilled so that the smiting is measured alone, without the airstrike's damage.
    goblin.hit_points = 200;
    EXPECT_TRUE(cast_smiting(0, target_on_cell(cell)));
    EXPECT_TRUE(was_printed("You smite the goblin!"));
    EXPECT_EQ(200 - goblin.hit_points, 7);  // power 0 does exactly 7

    target_result self = target_on_cell(you.grid_pos);
    self.is_self = true;
    messages.history.clear();
    EXPECT_FALSE(cast_smiting(100, self));
    EXPECT_FALSE(cast_airstrike(100, target_on_cell(coord_def(61, 57))));
    // The history was cleared just before, so the exact list shows one fizzle for aiming at
    // oneself and one for an empty cell.
    EXPECT_EQ(printed_messages(), (std::vector<std::string>{"The spell fizzles.", "The spell fizzles."}));

    goblin.hit_points = 1;
    cast_smiting(0, target_on_cell(cell));
    EXPECT_FALSE(goblin.is_alive());
}

TEST_F(touch_spells, airstrike_hits_fliers_harder) {
    const coord_def cell(60, 55);
    // Makes a fresh monster in slot 1 and sets the seed after that, so that random draws made
    // while creating it cannot shift those of the spell. Two types given the same seed therefore
    // meet the same damage rolls.
    auto damage_to = [&](int type, unsigned seed) {
        monsters& m = make(1, type, cell, BEH_WANDER);
        m.hit_points = m.max_hit_points = 500;
        m.armour_class = 0;
        seed_rng(seed);
        cast_airstrike(100, target_on_cell(cell));
        return 500 - m.hit_points;
    };
    // Rounding down costs each flier at most half a point, which is one point once the sums are
    // doubled. A walker's 7 becomes 10 for the flier, so 20 stands against 21. Over 40 seeds the
    // gap can reach 40, which is the slack in the check below.
    long ground = 0, air = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        ground += damage_to(MONS_GOBLIN, seed);
        air += damage_to(MONS_GIANT_BAT, seed);
    }
    // The same draws: each flier's damage is 3/2 of the walker's, rounded down.
    EXPECT_GE(air * 2, ground * 3 - 40);
    EXPECT_LE(air * 2, ground * 3);
}

// Tries the values just outside both ends of the slot range, and then a valid slot that no monster
// uses.
TEST_F(touch_spells, the_shared_hurt_does_nothing_for_a_bad_slot) {
    EXPECT_FALSE(hurt_monster_by_index(-1, 10));
    EXPECT_FALSE(hurt_monster_by_index(MAX_MONSTERS, 10));
    EXPECT_FALSE(hurt_monster_by_index(0, 10));  // a free slot
}

}  // namespace

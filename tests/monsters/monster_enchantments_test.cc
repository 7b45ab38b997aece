/*
 * Puts enchantments on monsters and checks how the records merge, act, wear off and undo their
 * effects. monster_add_enchantment creates a record or merges into the one of that kind,
 * monster_enchantment_timeouts runs one action's effects and wear, and
 * monster_catch_up_enchantments applies several steps at once. Speed is changed when slow or haste
 * begins and must be given back when it ends, so many tests read the speed after the record.
 * Poison, surfacing and tearing a net involve chance, so those tests count over many trials or
 * loop up to a limit.
 */
#include "monsters/monster_enchantments.h"

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "../support/monster_level.h"
#include "items/item_kinds.h"
#include "monsters/monster_enchantment_timeouts.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_slot.h"
#include "world/monster_type_ids.h"
#include "ui/message.h"

namespace {

class enchantments : public monster_level {};

// A duration of 0 leaves it to monster_add_enchantment to work one out; any other value is taken
// as given. The two ways also differ in whether the maximum duration is set.
monster_enchantment ench(int kind, int degree, int duration = 0) {
    return monster_enchantment(kind, degree, ench_source_other, duration);
}

}  // namespace

TEST_F(enchantments, a_second_haste_merges_into_one_capped_record) {
    monsters& m = make(0, MONS_ORC);
    ASSERT_TRUE(monster_add_enchantment(m, ench(ench_haste, 3)));
    const int first = monster_get_enchantment(m, ench_haste, 0).duration;
    ASSERT_TRUE(monster_add_enchantment(m, ench(ench_haste, 2)));
    const monster_enchantment haste = monster_get_enchantment(m, ench_haste, 0);
    EXPECT_EQ(m.enchantments.size(), 1u);
    // The degrees 3 and 2 would sum to 5, but haste is held at 4.
    EXPECT_EQ(haste.degree, 4);
    // The second haste adds a computed duration of its own, and a computed duration is at least
    // 15.
    EXPECT_GE(haste.duration, first + 15);
    EXPECT_EQ(haste.maximum_duration, haste.duration);
    EXPECT_EQ(m.speed, 20);  // doubled once, by the new record only
}

TEST_F(enchantments, abjuration_stops_at_six_and_sickness_never) {
    monsters& m = make(0, MONS_ORC);
    // Four times 2 is 8, which abjuration cuts to 6, while four times 5 gives sickness its full
    // 20.
    for (int i = 0; i < 4; ++i) {
        monster_add_enchantment(m, ench(ench_abjuration, 2, 100));
        monster_add_enchantment(m, ench(ench_sick, 5, 100));
    }
    EXPECT_EQ(monster_get_enchantment(m, ench_abjuration, 0).degree, 6);
    EXPECT_EQ(monster_get_enchantment(m, ench_sick, 0).degree, 20);
    // A given duration is kept as summed, and leaves the maximum alone.
    EXPECT_EQ(monster_get_enchantment(m, ench_sick, 0).duration, 400);
    EXPECT_EQ(monster_get_enchantment(m, ench_sick, 0).maximum_duration, 0);
}

TEST_F(enchantments, slow_and_haste_change_speed_and_change_it_back) {
    struct speed_case {
        int kind, speed, during;
    };
    // At speed 10 the change is a halving or doubling, but at 120 slow takes off 10 and haste adds
    // 20. Removal must pick the matching way back, or the monster would end at another speed than
    // it began with.
    const speed_case cases[] = {{ench_slow, 10, 5}, {ench_slow, 120, 110}, {ench_haste, 10, 20}, {ench_haste, 120, 140}};
    for (const speed_case& c : cases) {
        SCOPED_TRACE(testing::Message() << monster_enchantment_name(c.kind) << " at " << c.speed);
        monsters& m = make(0, MONS_ORC);
        m.speed = c.speed;
        monster_add_enchantment(m, ench(c.kind, 1, 50));
        EXPECT_EQ(m.speed, c.during);
        EXPECT_TRUE(monster_remove_enchantment(m, c.kind, true));
        EXPECT_EQ(m.speed, c.speed);
        // Nothing is left to remove, so the second call reports false.
        EXPECT_FALSE(monster_remove_enchantment(m, c.kind, true));
    }
}

TEST_F(enchantments, computed_durations_are_at_least_fifteen_and_never_divide_by_zero) {
    // Speed 0 with a last action of 0 too: nothing may divide by either.
    you.time_taken = 0;
    monsters& still = make(0, MONS_FUNGUS);
    still.speed = 0;
    monsters& quick = make(1, MONS_ORC);
    quick.speed = 130;
    quick.hit_dice = 27;
    // Every kind from ench_slow up is tried on both monsters with degrees 0, 1 and 6, so a formula
    // added for a new kind is covered without a change here.
    for (int kind = ench_slow; kind < NUM_ENCHANTMENTS; ++kind) {
        SCOPED_TRACE(monster_enchantment_name(kind));
        for (monsters* m : {&still, &quick})
            for (int degree : {0, 1, 6})
                EXPECT_GE(enchantment_duration(ench(kind, degree), *m, nullptr), 15);
    }
    monster_add_enchantment(still, ench(ench_fear, 1));
    EXPECT_FALSE(monster_decay_enchantment(still, monster_get_enchantment(still, ench_fear, 0), true));
    // No result is checked: the call only has to come back without dividing by the zero speed or
    // the zero time taken.
    monster_enchantment_timeouts(still);
}

TEST_F(enchantments, weak_poison_hurts_about_every_other_action) {
    int harmless = 0;
    for (int trial = 0; trial < 400; ++trial) {
        monsters& m = make(0, MONS_ORC);
        m.hit_points = m.max_hit_points = 100;
        // The long duration keeps the poison from running out during the single action that is
        // measured, and 100 hit points keep the orc alive so that the loss can be read off.
        monster_add_enchantment(m, ench(ench_poison, 1, 5000));
        monster_enchantment_timeouts(m);
        const int damage = 100 - m.hit_points;
        ASSERT_GE(damage, 0);
        ASSERT_LE(damage, 2);
        harmless += damage == 0;
    }
    // One harmless action in two gives 200 of 400, with a deviation of 10, so the limits stand
    // five deviations away on either side.
    EXPECT_GT(harmless, 150);
    EXPECT_LT(harmless, 250);
}

TEST_F(enchantments, deadly_poison_kills_and_frees_the_slot) {
    monsters& m = make(0, MONS_ORC);
    m.hit_points = 1;
    // Degree 4 is used because poison of degree 1 may do no damage on an action, and the orc has
    // to die on this one.
    monster_add_enchantment(m, monster_enchantment(ench_poison, 4, ench_source_player, 5000));
    monster_enchantment_timeouts(m);
    EXPECT_EQ(m.type, -1);
    // The cell where make puts a monster by default. A number left in the grid would point to a
    // slot that holds nothing.
    EXPECT_EQ(current_level.monster_grid[57][55], NO_MONSTER);
}

TEST_F(enchantments, an_ended_berserk_leaves_fatigue_and_slowness_of_one_duration) {
    monsters& m = make(0, MONS_ORC);
    monster_add_enchantment(m, ench(ench_haste, 0, 500));
    // The orc uses 10 units an action, so 5 run out at once, while the haste has 500 left. That
    // the haste is gone too is therefore the work of the ending berserk.
    monster_add_enchantment(m, ench(ench_berserk, 0, 5));
    monster_enchantment_timeouts(m);
    EXPECT_FALSE(monster_has_enchantment(m, ench_berserk));
    EXPECT_FALSE(monster_has_enchantment(m, ench_haste));
    const monster_enchantment fatigue = monster_get_enchantment(m, ench_fatigue, 0);
    const monster_enchantment slow = monster_get_enchantment(m, ench_slow, 0);
    EXPECT_EQ(fatigue.duration, slow.duration);
    EXPECT_GE(fatigue.duration, 70);
    EXPECT_LE(fatigue.duration, 130);
    // Ending the haste brings the speed back to 10 and the new slowness halves it.
    EXPECT_EQ(m.speed, 5);
}

TEST_F(enchantments, a_degree_is_lost_once_the_duration_falls_behind) {
    monsters& m = make(0, MONS_ORC);
    ASSERT_EQ(m.speed, 10);  // 10 units an action, no rounding draw
    m.enchantments[ench_fear] = monster_enchantment(ench_fear, 2, ench_source_other, 40);
    // The record is written directly to get a chosen gap: 40 units left of 100 with two degrees.
    // The decay then takes one degree and lowers the maximum to 40, but leaves the duration itself
    // alone.
    m.enchantments[ench_fear].maximum_duration = 100;
    EXPECT_FALSE(monster_decay_enchantment(m, m.enchantments[ench_fear], true));
    const monster_enchantment fear = monster_get_enchantment(m, ench_fear, 0);
    EXPECT_EQ(fear.degree, 1);
    EXPECT_EQ(fear.duration, 40);
    EXPECT_EQ(fear.maximum_duration, 40);

    // Without degree decay only the duration runs down, and running out removes it.
    EXPECT_FALSE(monster_decay_enchantment(m, fear, false));
    // One action costs 10 units, 40 to 30. Lessening by exactly the 30 that remain counts as
    // running out and removes the record.
    EXPECT_EQ(monster_get_enchantment(m, ench_fear, 0).duration, 30);
    EXPECT_TRUE(monster_lessen_enchantment(m, monster_get_enchantment(m, ench_fear, 0), 30));
    EXPECT_FALSE(monster_has_enchantment(m, ench_fear));
}

TEST_F(enchantments, look_ups_take_the_first_kind_of_a_range) {
    monsters& m = make(0, MONS_ORC);
    // The empty kind is refused and leaves no record.
    EXPECT_FALSE(monster_add_enchantment(m, ench(ench_none, 1, 10)));
    monster_add_enchantment(m, ench(ench_rot, 2, 10));
    monster_add_enchantment(m, ench(ench_confusion, 1, 10));
    // Rot was added first, yet confusion is found: the order of the kinds decides, not the order
    // of adding.
    EXPECT_EQ(monster_get_enchantment(m, ench_slow, ench_bug).kind, ench_confusion);
    // A second bound of 0 asks for the one kind alone. When it is missing, the answer is a record
    // of kind ench_none.
    EXPECT_EQ(monster_get_enchantment(m, ench_slow, 0).kind, ench_none);
    EXPECT_TRUE(monster_has_enchantment_in_range(m, ench_poison, ench_summon));
    EXPECT_FALSE(monster_has_enchantment_in_range(m, ench_invisible, 0));
    // An update changes only a record that exists, so slow is not added. For rot it replaces the
    // values outright: 3 and 99, not the sums 5 and 109.
    monster_update_enchantment(m, ench(ench_slow, 3, 99));
    EXPECT_FALSE(monster_has_enchantment(m, ench_slow));
    monster_update_enchantment(m, ench(ench_rot, 3, 99));
    EXPECT_EQ(monster_get_enchantment(m, ench_rot, 0), ench(ench_rot, 3, 99));
}

TEST_F(enchantments, charm_turns_the_monster_to_the_player_and_counts_as_friendly) {
    monsters& m = make(0, MONS_ORC);
    // The foe is cleared first, so the player as foe can only come from the charm.
    m.foe = NO_MONSTER;
    monster_add_enchantment(m, ench(ench_charm, 1, 100));
    EXPECT_EQ(m.foe, FOE_PLAYER);
    EXPECT_EQ(m.behaviour, BEH_SEEK);
    EXPECT_EQ(m.target_x, 55);
    EXPECT_TRUE(monster_is_friendly(m));
    EXPECT_TRUE(monsters_aligned(0, FOE_PLAYER));
    EXPECT_EQ(m.kill_category(), 2);
}

TEST_F(enchantments, a_submerged_air_elemental_under_a_cloud_stays_and_does_not_heal) {
    monsters& m = make(0, MONS_AIR_ELEMENTAL);
    m.hit_points = 5;
    m.max_hit_points = 10;
    monster_add_enchantment(m, ench(ench_submerged, 0, 1000));
    current_level.cloud_grid[m.x][m.y] = 0;
    for (int i = 0; i < 30; ++i)
        monster_enchantment_timeouts(m);
    EXPECT_TRUE(monster_has_enchantment(m, ench_submerged));
    EXPECT_EQ(m.hit_points, 5);

    current_level.cloud_grid[m.x][m.y] = NO_CLOUD;
    // Surfacing is left to chance, so the loop stops as soon as it happens and gives up after 200
    // actions.
    for (int i = 0; i < 200 && monster_has_enchantment(m, ench_submerged); ++i)
        monster_enchantment_timeouts(m);
    EXPECT_FALSE(monster_has_enchantment(m, ench_submerged));
    EXPECT_GT(m.hit_points, 5);
}

TEST_F(enchantments, a_submerged_monster_under_the_player_stays_down_until_the_cell_is_free) {
    for (const int type : {MONS_VAPOUR, MONS_AIR_ELEMENTAL}) {
        SCOPED_TRACE(type);
        monsters& m = make(0, type, you.grid_pos);
        monster_add_enchantment(m, ench(ench_submerged, 0, 1000));
        for (int i = 0; i < 100; ++i)
            monster_enchantment_timeouts(m);
        EXPECT_TRUE(monster_has_enchantment(m, ench_submerged));

        you.grid_pos = coord_def(50, 55);
        for (int i = 0; i < 200 && monster_has_enchantment(m, ench_submerged); ++i)
            monster_enchantment_timeouts(m);
        EXPECT_FALSE(monster_has_enchantment(m, ench_submerged));
        // The next type needs the same start: the player back on the cell, the slot reset and the
        // grid entry cleared by hand.
        you.grid_pos = coord_def(55, 55);
        monster_reset(m);
        current_level.monster_grid(you.grid_pos) = NO_MONSTER;
    }
}

TEST_F(enchantments, the_end_of_summoning_takes_the_monster_away) {
    monsters& m = make(0, MONS_GIANT_ANT);
    monster_add_enchantment(m, ench(ench_abjuration, 1, 5));
    monster_enchantment_timeouts(m);
    EXPECT_EQ(m.type, -1);
}

TEST_F(enchantments, catching_up_wears_degrees_and_clears_the_short_states) {
    monsters& m = make(0, MONS_ORC);
    monster_add_enchantment(m, ench(ench_slow, 3, 100));
    monster_add_enchantment(m, ench(ench_haste, 0, 100));
    monster_add_enchantment(m, ench(ench_berserk, 0, 100));
    monster_add_enchantment(m, ench(ench_summon, 0, 100));
    monster_add_enchantment(m, ench(ench_held, 0, 100));
    // Two steps take slow from degree 3 to 1 and end berserk, haste and held outright, while
    // summon stays. Zero steps change nothing, and five are more than the one degree left, so slow
    // goes and the speed returns to 10.
    monster_catch_up_enchantments(m, 2);
    EXPECT_EQ(monster_get_enchantment(m, ench_slow, 0).degree, 1);
    EXPECT_FALSE(monster_has_enchantment(m, ench_berserk));
    EXPECT_FALSE(monster_has_enchantment(m, ench_haste));
    EXPECT_FALSE(monster_has_enchantment(m, ench_held));
    EXPECT_TRUE(monster_has_enchantment(m, ench_summon));
    monster_catch_up_enchantments(m, 0);
    EXPECT_TRUE(monster_has_enchantment(m, ench_slow));
    monster_catch_up_enchantments(m, 5);
    EXPECT_FALSE(monster_has_enchantment(m, ench_slow));
    EXPECT_EQ(m.speed, 10);
}

namespace {

class enchantment_messages : public monster_level, public headless_console {};

}  // namespace

TEST_F(enchantment_messages, endings_are_told_only_of_a_monster_in_sight) {
    monsters& m = make(0, MONS_ORC);
    monster_add_enchantment(m, ench(ench_rot, 1, 5));
    monster_enchantment_timeouts(m);
    EXPECT_NE(message_history_text(3).find("The orc is no longer rotting."), std::string::npos);

    monster_add_enchantment(m, ench(ench_poison, 1, 5));
    // The orc is taken out of sight only after it has been poisoned, so the silence below concerns
    // the ending alone.
    current_level.view_objects.init(0);
    monster_remove_enchantment(m, ench_poison, false);
    EXPECT_EQ(message_history_text(3).find("healthy"), std::string::npos);
}

namespace {

// A throwing net holding whatever stands on the cell.
int lay_net(const coord_def& cell) {
    item_record& net = current_level.items[0];
    net.item_class = ICLASS_MISSILE;
    net.kind = MI_THROWING_NET;
    net.quantity = 1;
    net.plus2 = 1;
    net.x = static_cast<short>(cell.x);
    net.y = static_cast<short>(cell.y);
    // The cell is pointed straight at item 0, and whatever it listed before is forgotten. The 0
    // returned below is that item's index, not a status.
    current_level.item_grid(cell) = 0;
    return 0;
}

}  // namespace

TEST_F(enchantments, a_held_monster_tears_the_net_apart_or_goes_free_without_one) {
    monsters& m = make(0, MONS_ORC);
    monster_add_enchantment(m, ench(ench_held, 0, 100000));
    monster_enchantment_timeouts(m);
    EXPECT_FALSE(monster_has_enchantment(m, ench_held));  // no net on the cell

    const int net = lay_net(m.pos());
    monster_add_enchantment(m, ench(ench_held, 0, 100000));
    int actions = 0;
    // The huge duration can't run out in 500 actions, so the orc gets free by destroying the net;
    // the limit stops the loop if it never does.
    while (monster_has_enchantment(m, ench_held) && actions < 500) {
        ++actions;
        monster_enchantment_timeouts(m);
    }
    EXPECT_FALSE(monster_has_enchantment(m, ench_held));
    EXPECT_GT(actions, 3);  // the net takes at least eight points of damage
    EXPECT_FALSE(item_record_in_use(current_level.items[net]));
    EXPECT_EQ(current_level.item_grid(m.pos()), NO_ITEM);
}

TEST_F(enchantments, berserk_sickness_and_rot_on_a_natural_monster) {
    monsters& m = make(0, MONS_ORC);
    m.hit_points = m.max_hit_points = 20;
    monster_add_enchantment(m, ench(ench_slow, 1, 100));
    m.become_berserk(false);
    EXPECT_FALSE(monster_has_enchantment(m, ench_slow));
    EXPECT_TRUE(monster_has_enchantment(m, ench_berserk));
    EXPECT_TRUE(monster_has_enchantment(m, ench_haste));
    // Berserk raises the maximum by half, 20 to 30. The speed of 20 shows that the slowness was
    // undone first: 10 doubled, not 5.
    EXPECT_EQ(m.max_hit_points, 30);
    EXPECT_EQ(m.speed, 20);
    const int berserk = monster_get_enchantment(m, ench_berserk, 0).duration;
    EXPECT_EQ((berserk - 160) % 10, 0);
    EXPECT_EQ(monster_get_enchantment(m, ench_haste, 0).duration, berserk);  // 10 (r + 16) = 160 + 10 r

    // One point is too little to sicken the orc; ten points give a duration of 50.
    EXPECT_FALSE(m.sicken(1));
    EXPECT_TRUE(m.sicken(10));
    EXPECT_EQ(monster_get_enchantment(m, ench_sick, 0).duration, 50);

    m.rot(&m, 6, 2);
    EXPECT_EQ(m.max_hit_points, 26);
    EXPECT_EQ(m.hit_points, 26);
    EXPECT_EQ(monster_get_enchantment(m, ench_rot, 0).degree, 4);

    // Type 25 is an undead zombie, here of an orc, and neither sickness nor berserk takes hold on
    // it. It stands in slot 1 on its own cell, apart from the orc.
    monsters& zombie = make(1, 25, coord_def(58, 55), MONS_ORC);
    EXPECT_FALSE(zombie.sicken(10));
    zombie.become_berserk(false);
    EXPECT_FALSE(monster_has_enchantment(zombie, ench_berserk));
}

/*
 * Tests the spells that move creatures, items or blows through space: swapping, bending,
 * dispersal, blinking, pulling items, twisting, striking from afar and throwing through a portal.
 * Prompts are answered by scripted directions, cells or keys queued before the cast. Many outcomes
 * hang on a magic resistance roll, so tests run over several seeds and either work out the roll
 * beforehand or read the outcome from the message. Calling SetUp again inside a test gives each
 * round a fresh level, player and message log.
 */
#include "magic/translocation_spells.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/item_builder.h"
#include "combat/bolt.h"
#include "core/game_state.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "magic/strike_spells.h"
#include "monsters/monster_senses.h"
#include "monsters/near_space.h"
#include "spell_floor_level.h"
#include "world/monster_type_ids.h"
#include "world/sight.h"

namespace {

const coord_def start(55, 55);
const coord_def east(56, 55);

class translocation_spells : public spell_floor_level {
protected:
    // The monster's resistance to the power under the seed, as the spell will roll it first.
    static bool resists_under(unsigned seed, const monsters& monster, int power) {
        // Rolls the resistance once and then sets the same seed again, so the spell meets the
        // identical roll. This works as long as the spell makes that roll before any other random
        // draw and with the same power. The monster must already exist, since making it later
        // could use up draws.
        seed_rng(seed);
        const bool resisted = monster_resists_magic(monster, power);
        seed_rng(seed);
        return resisted;
    }
    // Taken from the item data, so the expected amounts below follow the rock's mass if it
    // changes.
    static int rock_mass() { return item_unit_mass(make_item(ICLASS_MISSILE, MI_LARGE_ROCK)); }
    // A power that pulls about units large rocks (30 to 50 x power / mass of them).
    static int pull_power_for_units(int units) { return std::max(1, units * rock_mass() / 30); }
    // The item is a copy, so the caller's record keeps its own quantity. A failed ASSERT in here
    // leaves this helper but not the test that called it.
    static void lay_item(const coord_def& cell, item_record item, int quantity) {
        item.quantity = static_cast<short>(quantity);
        ASSERT_TRUE(copy_item_to_grid(item, cell.x, cell.y, quantity, false));
    }
};

TEST_F(translocation_spells, swap_exchanges_places_with_a_monster_that_fails_to_resist) {
    int swapped = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Puts the player back on the start cell and drops the messages of the previous seed,
        // which would otherwise satisfy was_printed.
        SetUp();
        monsters& goblin = make(0, MONS_GOBLIN, east, BEH_WANDER);
        const bool resisted = resists_under(seed, goblin, 60);
        script_direction(hex_dir_east);
        // The cast reports 1 whether or not the goblin resists, so the position and the message
        // have to tell the two cases apart.
        EXPECT_EQ(cast_swap(60), 1);
        if (resisted) {
            EXPECT_TRUE(was_printed("The goblin resists."));
            EXPECT_EQ(you.grid_pos, start);
        } else {
            ++swapped;
            EXPECT_EQ(you.grid_pos, east);
            EXPECT_EQ(coord_def(goblin.x, goblin.y), start);
            // The 0 is the goblin's slot number and does not mean an empty cell.
            EXPECT_EQ(current_level.monster_grid(start), 0);
        }
    }
    // Guards against a run in which the goblin resisted under all twelve seeds and no swap was
    // ever checked.
    EXPECT_GT(swapped, 0);
}

TEST_F(translocation_spells, swap_is_withstood_by_blink_frogs_and_the_magic_immune) {
    struct row {
        int type;
        const char* message;
    };
    // Even power 200 does not move these two, and each has its own message: the frog resists,
    // while the plant is not affected at all.
    const row rows[] = {{MONS_BLINK_FROG, "The blink frog resists."}, {MONS_PLANT, "The plant is unaffected."}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.message);
        SetUp();
        make(0, r.type, east);
        script_direction(hex_dir_east);
        EXPECT_EQ(cast_swap(200), 1);
        EXPECT_TRUE(was_printed(r.message)) << message_log();
        EXPECT_EQ(you.grid_pos, start);
    }
}

TEST_F(translocation_spells, swap_and_bend_at_an_empty_cell_or_cancelled) {
    script_direction(hex_dir_east);
    EXPECT_EQ(cast_swap(50), 0);
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    // No direction is scripted for this cast or the next, and both end as cancels. The swap tells
    // that by -1 and the bend by false.
    EXPECT_EQ(cast_swap(50), -1);
    EXPECT_FALSE(cast_bend(50));
    EXPECT_TRUE(printed_in_order({"Okay, then.", "Okay, then."}));
}

TEST_F(translocation_spells, bend_lets_a_blink_frog_bask_and_heal_up_to_its_maximum) {
    monsters& frog = make(0, MONS_BLINK_FROG, east);
    script_direction(hex_dir_east);
    EXPECT_TRUE(cast_bend(100));
    EXPECT_TRUE(was_printed("The blink frog basks in the translocular energy."));
    // The frog was already at full health, so the healing must not lift it above its maximum.
    EXPECT_EQ(frog.hit_points, frog.max_hit_points);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        seed_rng(seed);
        // Reduced to one hit point so that the healed amount can be seen. The smallest gain is 1,
        // giving 2. The largest is 1 + 25 + 14 = 40, giving 41 unless the frog's maximum is lower.
        frog.hit_points = 1;
        script_direction(hex_dir_east);
        EXPECT_TRUE(cast_bend(100));
        // 1 + random2(26) + random2(15) at most.
        EXPECT_GE(frog.hit_points, 2);
        EXPECT_LE(frog.hit_points, std::min(frog.max_hit_points, 1 + 40));
    }
}

TEST_F(translocation_spells, bend_hurts_by_its_message_or_moves_the_monster_harmlessly) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        monsters& ogre = make(0, MONS_OGRE, east);
        // Far more than the largest loss of 18, so the ogre survives and the full damage can be
        // read from its hit points.
        ogre.hit_points = ogre.max_hit_points = 500;
        // The result has two meanings: the damage done when space bends or warps, and a plain 1
        // when the ogre is moved unharmed. The message shows which case took place.
        const int result = bend_space_at(east.x, east.y, 100, 1);
        const int lost = 500 - ogre.hit_points;
        if (was_printed("Space bends around the ogre.")) {
            EXPECT_EQ(result, lost);
            EXPECT_GE(lost, 1);
            EXPECT_LE(lost, 1 + 6 + 2);
        } else if (was_printed("Space warps horribly around the ogre!")) {
            EXPECT_EQ(result, lost);
            EXPECT_GE(lost, 3);
            EXPECT_LE(lost, 3 + 11 + 4);
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(lost, 0);
        }
    }
}

TEST_F(translocation_spells, dispersal_shimmers_when_nobody_stands_next_to_the_player) {
    cast_dispersal(100);
    EXPECT_TRUE(only_message_is("There is a brief shimmering in the air around you."));
    // only_message_is needs a log holding nothing else, so the shimmering has to be gone before
    // the frog is tried.
    SetUp();
    make(0, MONS_BLINK_FROG, east);
    cast_dispersal(100);
    EXPECT_TRUE(only_message_is("The blink frog resists."));
}

TEST_F(translocation_spells, dispersal_teleports_a_neighbour_that_fails_to_resist) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        monsters& goblin = make(0, MONS_GOBLIN, east);
        const bool resisted = resists_under(seed, goblin, 100);
        cast_dispersal(100);
        if (!resisted) {
            // The goblin's destination is random, so the test asks no more than that it has left
            // its cell.
            EXPECT_NE(coord_def(goblin.x, goblin.y), east);
        } else {
            // A successful resistance roll still has two endings, full and partial, and the
            // prediction does not tell which one follows.
            EXPECT_TRUE(was_printed("The goblin resists.") || was_printed("The goblin partially resists."));
        }
    }
}

TEST_F(translocation_spells, a_semi_controlled_blink_of_power_zero_takes_its_one_near_cell) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        seed_rng(seed);
        // Repeats the spell's own draws in the same order: first the distance, from 2 to 7, then a
        // landing cell near the point aimed at. A distance of 4 from 55,55 aims at 59,55. The seed
        // is then set again so that the cast makes the same choices, which is why a changed order
        // of draws in the spell would break this test.
        const int distance = 2 + random2(6);
        const coord_def aim = (hex_pos(start) + hex_dir_east * distance).cell;
        coord_def expected;
        ASSERT_TRUE(random_near_space(aim.x, aim.y, expected.x, expected.y, false, true));
        seed_rng(seed);
        script_direction(hex_dir_east);
        EXPECT_TRUE(cast_semi_controlled_blink(0));
        EXPECT_EQ(you.grid_pos, expected);
    }
}

TEST_F(translocation_spells, a_semi_controlled_blink_with_nowhere_to_land_leaves_the_player) {
    // Rock everywhere but under the player leaves no cell to land on. The cast still returns true,
    // so it counts as made although the player stays put.
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_rock));
    set_feature(player_pos(), feat_floor);
    // Sight is worked out again after the walls have changed, so the spell does not go by the old
    // open view.
    look();
    script_direction(hex_dir_east);
    EXPECT_TRUE(cast_semi_controlled_blink(100));
    EXPECT_EQ(you.grid_pos, start);
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
}

TEST_F(translocation_spells, apportation_refuses_with_one_message_each) {
    struct row {
        const char* name;
        int expected;
        const char* message;
    };
    const coord_def far(58, 55);
    // -1 marks the cases where the player backs out or picks their own cell, and 0 a cast that was
    // made and failed.
    const row rows[] = {
        {"cancelled", -1, "Okay, then."},
        {"own cell", -1, "That's just silly."},
        {"over lava", 0, "That would be silly while over this terrain!"},
        {"unseen", 0, "You cannot see there!"},
        {"empty", 0, "There are no items there."},
        {"a creature", 0, "This spell does not work on creatures."},
        {"too heavy", 0, "The mass is resisting your pull."},
    };
    // The name of a row picks its setup. The lava, unseen and creature rows lay no item on the far
    // cell, yet must not end as empty ones. That fixes the order of the checks: terrain, sight and
    // creatures come before the search for items.
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        const std::string name = r.name;
        // The cancelled row matches neither branch, so nothing is scripted and the prompt ends in
        // a cancel.
        if (name == "own cell")
            script_cell(start);
        else if (name != "cancelled")
            script_cell(far);
        if (name == "over lava")
            set_feature(player_pos(), 61);
        if (name == "unseen") {
            // The wall stands between the player and the aimed cell, and look() must follow to
            // take that cell out of sight.
            set_feature(hex_pos(coord_def(57, 55)), feat_rock);
            look();
        }
        if (name == "a creature")
            make(0, MONS_GOBLIN, far);
        if (name == "too heavy")
            lay_item(far, make_item(ICLASS_WEAPON, WPN_LONG_SWORD), 1);
        // At power 0 the pull is zero, so even a single sword is too heavy.
        EXPECT_EQ(cast_apportation(name == "too heavy" ? 0 : 50), r.expected);
        EXPECT_TRUE(was_printed(r.message)) << message_log();
    }
}

TEST_F(translocation_spells, apportation_pulls_the_top_item_or_what_the_pull_can_hold) {
    const coord_def far(58, 55);
    lay_item(far, make_item(ICLASS_MISSILE, MI_ARROW), 5);
    script_cell(far);
    EXPECT_EQ(cast_apportation(50), 1);
    EXPECT_TRUE(printed_in_order({"Yoink!", "You pull the items to yourself."}));
    ASSERT_NE(current_level.item_grid(start), NO_ITEM);
    // The grid gives the index of the top item on a cell, and the stack itself is read from the
    // item table.
    EXPECT_EQ(current_level.items[current_level.item_grid(start)].quantity, 5);
    EXPECT_EQ(current_level.item_grid(far), NO_ITEM);

    // A large stack of large rocks outweighs a weak pull: only some arrive.
    SetUp();
    lay_item(far, make_item(ICLASS_MISSILE, MI_LARGE_ROCK), 50);
    // The power is chosen so that roughly five rocks can be moved. If a rock weighed 600, the
    // power would be 5 * 600 / 30 = 100 and the pull 3000 to 4999, which carries 5 to 8 rocks.
    const int power = pull_power_for_units(5);
    script_cell(far);
    EXPECT_EQ(cast_apportation(power), 1);
    EXPECT_TRUE(was_printed("You feel that some mass got lost in the cosmic void."));
    const int arrived = current_level.items[current_level.item_grid(start)].quantity;
    EXPECT_GE(arrived, 30 * power / rock_mass());
    EXPECT_LE(arrived, (50 * power - 1) / rock_mass());
    EXPECT_LT(arrived, 50);
    // The rocks that did not arrive are lost; they do not stay behind on the far cell.
    EXPECT_EQ(current_level.item_grid(far), NO_ITEM);
}

TEST_F(translocation_spells, a_partial_pull_keeps_the_stack_already_under_the_player) {
    const coord_def far(58, 55);
    lay_item(start, make_item(ICLASS_MISSILE, MI_LARGE_ROCK), 7);
    lay_item(far, make_item(ICLASS_MISSILE, MI_LARGE_ROCK), 50);
    const int power = pull_power_for_units(5);
    script_cell(far);
    EXPECT_EQ(cast_apportation(power), 1);
    int total = 0;
    // Follows the links of the cell until NO_ITEM, so the total comes out right whether the
    // arriving rocks join the old stack or lie beside it as one of their own.
    for (int i = current_level.item_grid(start); i != NO_ITEM; i = current_level.items[i].link)
        total += current_level.items[i].quantity;
    EXPECT_GE(total, 7 + 30 * power / rock_mass());
    EXPECT_LE(total, 7 + (50 * power - 1) / rock_mass());
}

TEST_F(translocation_spells, twist_and_the_distant_blow_need_a_monster_on_the_cell) {
    using cast = void (*)(int);
    // Both spells take just a power and share the refusal, so one loop covers them. The player's
    // own cell is refused in the same words as an empty one.
    for (cast spell : {cast_twist, cast_remote_strike}) {
        SetUp();
        script_cell(start);
        spell(20);
        EXPECT_TRUE(was_printed("There is no monster there!"));
        SetUp();
        script_cell(coord_def(57, 55));
        spell(20);
        EXPECT_TRUE(was_printed("There is no monster there!"));
    }
}

TEST_F(translocation_spells, twist_does_a_little_damage_to_a_monster_that_fails_to_resist) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        monsters& ogre = make(0, MONS_OGRE, coord_def(57, 55));
        ogre.hit_points = ogre.max_hit_points = 500;
        // Seeded after the ogre is made, so the seed governs the spell's rolls and not the
        // monster's creation.
        seed_rng(seed);
        script_cell(coord_def(57, 55));
        cast_twist(200);
        const int lost = 500 - ogre.hit_points;
        if (was_printed("The ogre resists.")) {
            EXPECT_EQ(lost, 0);
        } else {
            // Power capped at 25: 1 + random2(8).
            EXPECT_GE(lost, 1);
            // random2(8) gives 0 to 7, so the damage runs from 1 to 8 despite the power of 200.
            EXPECT_LE(lost, 8);
        }
    }
}

TEST_F(translocation_spells, the_distant_blow_scales_the_time_by_the_weapon) {
    // The hit points are raised so that the ogre can take a blow from a great mace.
    make(0, MONS_OGRE, coord_def(57, 55)).hit_points = 500;
    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_GREAT_MACE));
    you.equipment[EQ_WEAPON] = 0;
    // Starting from 10 makes the scaled time equal to the weapon's own table value, which the
    // check reads from the item.
    you.time_taken = 10;
    script_cell(coord_def(57, 55));
    cast_remote_strike(50);
    EXPECT_EQ(you.time_taken, item_table_property(you.inventory[0], 2));
}

TEST_F(translocation_spells, portaled_projectile_refuses_walls_cancels_and_heavy_items) {
    bolt beam;
    beam.target_x = 57;
    beam.target_y = 55;
    // The wall is refused before an item is asked for: no key has been queued yet, and the refusal
    // is the single message in the log.
    set_feature(hex_pos(coord_def(57, 55)), feat_rock);
    EXPECT_FALSE(cast_portaled_projectile(50, beam));
    EXPECT_TRUE(only_message_is("You can't shoot at gazebos."));

    set_feature(hex_pos(coord_def(57, 55)), feat_floor);
    put_in_pack(0, make_item(ICLASS_MISSILE, MI_LARGE_ROCK));
    // Key 27 now answers the question of which item to throw, once the open cell has passed the
    // first check.
    host().push_char(27);
    EXPECT_FALSE(cast_portaled_projectile(50, beam));
    EXPECT_TRUE(was_printed("Okay, then."));

    messages.history.clear();
    // The letter 'a' picks pack slot 0.
    host().push_char('a');
    // True means that the cast was made, not that something flew. Power 0 cannot push the rock,
    // which therefore stays in the pack.
    EXPECT_TRUE(cast_portaled_projectile(0, beam));
    EXPECT_TRUE(was_printed("The mass resists your push."));
    EXPECT_EQ(you.inventory[0].quantity, 1);
}

TEST_F(translocation_spells, portaled_projectile_throws_a_light_missile_at_the_aimed_cell) {
    monsters& ogre = make(0, MONS_OGRE, coord_def(58, 55));
    ogre.hit_points = ogre.max_hit_points = 500;
    put_in_pack(0, make_item(ICLASS_MISSILE, MI_DART)).quantity = 3;
    bolt beam;
    // The source is filled in as well as the target, because this time the throw goes ahead and
    // the missile needs a path from the player to the ogre.
    beam.source_x = start.x;
    beam.source_y = start.y;
    beam.target_x = 58;
    beam.target_y = 55;
    host().push_char('a');
    EXPECT_TRUE(cast_portaled_projectile(50, beam));
    // One dart of three has left the pack. The count is compared and not the ogre's hit points, so
    // the check holds whether or not the dart hits.
    EXPECT_EQ(you.inventory[0].quantity, 2) << message_log();
}

}  // namespace


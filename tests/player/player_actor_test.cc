/*
 * Exercises the player through the interface shared with monsters, and through the player
 * functions that this interface leans on. The tests set fields of the global `you` and read the
 * answers either from it or through an actor reference to the same object, so a write on one side
 * shows on the other. Several answers are derived from more than one field, such as flight from
 * levitation and an amulet. For this reason many tests change one field at a time and clear it
 * before the next.
 */
#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "player/hunger.h"
#include "player/player_burden.h"
#include "player/player_berserk.h"
#include "player/player_shield.h"
#include "names/skill_names.h"
#include "world/player.h"
#include "names/species.h"
#include "player_fixture.h"

namespace {

using player_actor = player_fixture;

TEST_F(player_actor, answers_as_the_player) {
    const actor& a = you;
    EXPECT_EQ(a.actor_kind(), ACTOR_KIND_PLAYER);
    EXPECT_EQ(a.monster_type_id(), -1);
    EXPECT_EQ(a.kill_category(), KC_YOU);
    EXPECT_TRUE(a.is_alive());
    you.religion = 7;
    EXPECT_EQ(a.worshipped_god(), 7);
    you.set_position(coord_def(12, 34));
    EXPECT_EQ(a.position(), coord_def(12, 34));
    EXPECT_EQ(you.grid_pos, coord_def(12, 34));
    you.hp = 9;
    you.hp_max = 20;
    EXPECT_EQ(a.current_hp(), 9);
    EXPECT_EQ(a.maximum_hp(), 20);
    you.shield_blocks = 3;
    // Three blocks already made this turn give 45, or 15 for each.
    EXPECT_EQ(a.repeat_block_penalty(), 45);
    EXPECT_EQ(a.shield_bypass(7), 24);
    // The player is addressed as "you", so the verb comes back without an ending.
    EXPECT_EQ(a.conjugate_verb("hit"), "hit");
    EXPECT_EQ(a.holiness(), MH_NATURAL);
    you.undead_state = 1;
    EXPECT_EQ(a.holiness(), MH_UNDEAD);
}

// The level picks case and form together, so 0 gives "You" and 5 gives "your". A level outside the
// known ones, such as 12, gives an empty string.
TEST_F(player_actor, names_and_pronouns_by_level_and_kind) {
    const struct {
        int level;
        const char* name;
    } names[] = {{0, "You"}, {1, "you"}, {2, "You"}, {3, "you"}, {4, "Your"},
                 {5, "your"}, {6, "you"}, {7, "your"}, {12, ""}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.level);
        EXPECT_EQ(you.name(n.level), n.name);
    }
    const char* pronouns[] = {"You", "you", "Your", "your", "yourself"};
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_EQ(you.pronoun(kind), pronouns[kind]);
}

TEST_F(player_actor, every_attack_uses_the_wielded_weapon_and_no_shield_blocks_at_minus_100) {
    EXPECT_EQ(you.weapon(0), nullptr);
    you.inventory[3].item_class = ICLASS_WEAPON;
    you.inventory[3].quantity = 1;
    you.equipment[EQ_WEAPON] = 3;
    // The equipment slot holds an inventory index, and the result points at the inventory item
    // itself rather than at a copy. Later attacks get the same weapon.
    EXPECT_EQ(you.weapon(0), &you.inventory[3]);
    EXPECT_EQ(you.weapon(1), you.weapon(0));
    EXPECT_EQ(you.shield(), nullptr);
    // NUM_EQUIP is no real slot; it gives null instead of reading past the table.
    EXPECT_EQ(you.equipped_item(NUM_EQUIP), nullptr);
    EXPECT_EQ(you.shield_block_value(), -100);
}

TEST_F(player_actor, flight_and_the_base_airborne_rule) {
    you.strength = 10;
    EXPECT_EQ(you.flight_mode(), FL_NONE);
    EXPECT_FALSE(you.is_airborne());
    EXPECT_EQ(carrying_capacity(BS_OVERLOADED), 4500);
    you.duration[DURATION_LEVITATION] = 5;
    EXPECT_EQ(you.flight_mode(), FL_LEVITATE);
    EXPECT_EQ(carrying_capacity(BS_OVERLOADED), 5500) << "airborne carries 1000 more";
    // Paralysis does not bring down a creature that is levitating.
    you.duration[DURATION_PARALYSED] = 3;
    EXPECT_TRUE(you.is_airborne()) << "a levitating paralysed creature stays up";
    you.duration[DURATION_CONTROLLED_FLIGHT] = 5;
    EXPECT_EQ(you.flight_mode(), FL_FLY);
    // The spell is ended first, so that the amulet alone must turn levitation into flight.
    you.duration[DURATION_CONTROLLED_FLIGHT] = 0;
    you.inventory[0].item_class = ICLASS_JEWELLERY;
    you.inventory[0].kind = AMU_CONTROLLED_FLIGHT;
    you.inventory[0].quantity = 1;
    you.equipment[EQ_AMULET] = 0;
    EXPECT_EQ(you.flight_mode(), FL_FLY);
    // Control without lift is not flight: with levitation gone, the amulet that is still worn has
    // nothing to steer.
    you.duration[DURATION_LEVITATION] = 0;
    EXPECT_EQ(you.flight_mode(), FL_NONE) << "the amulet alone does not lift";
}

TEST_F(player_actor, incapacity_invisibility_and_the_holy_aura) {
    EXPECT_FALSE(you.is_incapacitated());
    // Being held and being confused are tried one after the other, each enough on its own to
    // incapacitate.
    you.attribute[ATTR_HELD] = 1;
    EXPECT_TRUE(you.is_caught());
    EXPECT_TRUE(you.is_incapacitated());
    you.attribute[ATTR_HELD] = 0;
    you.duration[DURATION_CONFUSED] = 2;
    EXPECT_TRUE(you.is_incapacitated());

    you.duration[DURATION_INVISIBLE] = 10;
    EXPECT_TRUE(you.is_invisible());
    // An amount of 5 already glows, although the contamination tests still put it at level 0; the
    // invisibility duration keeps running but has no effect.
    you.magic_contamination = 5;
    EXPECT_TRUE(you.is_glowing());
    EXPECT_FALSE(you.is_invisible()) << "glowing cancels invisibility";

    you.piety = 80;
    EXPECT_EQ(you.holy_aura_strength(), 0);
    // Piety of 80 gives no aura by itself; while this effect lasts, the strength equals the piety.
    you.duration[DURATION_REPEL_UNDEAD] = 4;
    EXPECT_EQ(you.holy_aura_strength(), 80);
    you.attribute[ATTR_TRANSFORMATION] = 4;
    EXPECT_TRUE(you.made_of_ice());
}

// The same water separates the two answers by species, and levitation takes the merfolk out of it
// again. On the other ground the merfolk does not swim.
TEST_F(player_actor, water_makes_a_merfolk_swim_and_others_flounder) {
    stand_on(62);
    you.species = SPECIES_HUMAN;
    EXPECT_TRUE(you.is_floundering());
    EXPECT_FALSE(you.is_swimming());
    you.species = SPECIES_MERFOLK;
    EXPECT_TRUE(you.is_swimming());
    EXPECT_FALSE(you.is_floundering());
    you.duration[DURATION_LEVITATION] = 3;
    EXPECT_FALSE(you.is_swimming()) << "airborne is out of the water";
    you.duration[DURATION_LEVITATION] = 0;
    stand_on(67);
    EXPECT_FALSE(you.is_swimming());
}

// The sign is the reverse of adding nutrition: hunger of 100 takes 6000 down to 5900, and -300
// raises that to 6200.
TEST_F(player_actor, change_hunger_uses_up_positive_and_adds_negative_amounts) {
    EXPECT_EQ(you.current_hunger_state(), HS_SATISFIED);
    you.change_hunger(100, true);
    EXPECT_EQ(you.nutrition, 5900);
    you.change_hunger(-300, true);
    EXPECT_EQ(you.nutrition, 6200);
}

TEST_F(player_actor, rot_sickness_paralysis_and_harm_through_the_interface) {
    actor& a = you;
    you.hp = you.hp_max = 20;
    you.base_hp2 = 5020;
    // The last argument is immediate loss: base_hp ends 2 below 5000 and the maximum follows from
    // 20 to 18. The 3 is only stored as pending rot.
    a.rot(nullptr, 3, 2);
    EXPECT_EQ(you.rotting, 3);
    EXPECT_EQ(you.base_hp, 4998);
    EXPECT_EQ(you.hp_max, 18);
    EXPECT_EQ(printed()[0], "You feel your flesh start to rot away!");
    you.rotting = 40;
    a.rot(nullptr, 5, 0);
    EXPECT_EQ(you.rotting, 40) << "no more than 40 pending";

    EXPECT_FALSE(a.sicken(0));
    EXPECT_TRUE(a.sicken(205));
    // 205 + 10 is cut to 210, and the call still reports true; false is kept for an amount of 0 or
    // a body that cannot fall sick.
    EXPECT_TRUE(a.sicken(10));
    EXPECT_EQ(you.disease, 210);
    you.undead_state = 2;
    EXPECT_FALSE(a.sicken(5));
    a.rot(nullptr, 5, 5);
    EXPECT_EQ(you.hp_max, 18) << "the undead do not rot";
    you.undead_state = 0;

    forget_printed();
    // The request for 20 is stored as 13. The second, shorter paralysis neither adds to that nor
    // cuts it, and has its own message.
    a.paralyse(20);
    EXPECT_EQ(you.duration[DURATION_PARALYSED], 13);
    a.paralyse(2);
    EXPECT_EQ(you.duration[DURATION_PARALYSED], 13);
    EXPECT_EQ(printed()[0], "You suddenly lose the ability to move!");
    EXPECT_EQ(printed()[1], "You still haven't the ability to move!");

    you.hp = 18;
    a.take_damage(&you, 5);
    EXPECT_EQ(you.hp, 13);
    // Healing stops at the maximum, which rot has lowered to 18.
    a.heal(100, false);
    EXPECT_EQ(you.hp, 18);
    a.banish("a test");
    EXPECT_TRUE(you.banished);
    EXPECT_EQ(you.banished_by, "a test");
}

}  // namespace

namespace {

TEST_F(player_actor, the_shield_class_comes_from_the_shield_or_the_spells_that_make_one) {
    EXPECT_EQ(player_shield_class(), 0);
    you.duration[DURATION_MAGIC_SHIELD] = 5;
    you.skills[SKILL_EVOCATIONS] = 12;
    EXPECT_EQ(player_shield_class(), 4);
    you.duration[DURATION_ICY_SHIELD] = 5;
    you.skills[SKILL_ICE_MAGIC] = 6;
    // The icy shield lifts the class from 4 to 7, and the flame ring takes exactly that gain away
    // again, leaving the magic shield.
    EXPECT_EQ(player_shield_class(), 7);
    you.duration[DURATION_FLAME_RING] = 5;
    EXPECT_EQ(player_shield_class(), 4) << "the flame ring melts the icy shield";

    // The spell durations set above are still running during these rows, so the numbers are those
    // of a worn shield with the spells present.
    const struct {
        int kind, shields, plus, shield_class;
    } rows[] = {{ARM_SHIELD, 0, 0, 5}, {ARM_BUCKLER, 10, 1, 5}, {ARM_LARGE_SHIELD, 20, -2, 12}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        you.inventory[4].item_class = ICLASS_ARMOUR;
        you.inventory[4].kind = static_cast<unsigned char>(row.kind);
        you.inventory[4].plus = static_cast<short>(row.plus);
        you.inventory[4].quantity = 1;
        you.equipment[EQ_SHIELD] = 4;
        you.skills[SKILL_SHIELDS] = static_cast<unsigned char>(row.shields);
        EXPECT_EQ(player_shield_class(), row.shield_class);
        const int block = you.shield_block_value();
        // The block value is not fixed, so it is checked as a range: for the large shield with
        // class 12 it lies from -1 to 31.
        EXPECT_GE(block, -1);
        EXPECT_LT(block, row.shield_class + 20);
    }
}

TEST_F(player_actor, floundering_fumbles_with_its_message_and_dry_land_never_does) {
    // Dexterity is set very low for the one call that has to fumble; on dry land 20 calls in a row
    // must not.
    you.dex = 3;
    stand_on(62);
    you.species = SPECIES_HUMAN;
    EXPECT_TRUE(you.fumbles_attack(true));
    ASSERT_FALSE(printed().empty());
    EXPECT_EQ(printed().back(), "Unstable footing causes you to fumble your attack.");
    stand_on(67);
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(you.fumbles_attack(true));
}

// Both elves share one monster kind, and the merfolk stands for the same kind as the human.
TEST_F(player_actor, elves_and_hill_orcs_stand_for_their_monster_kinds) {
    const struct {
        int species, monster;
    } rows[] = {{SPECIES_HIGH_ELF, 147}, {SPECIES_SLUDGE_ELF, 147}, {SPECIES_HILL_ORC, 14}, {SPECIES_HUMAN, 114},
                {SPECIES_MERFOLK, 114}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.species);
        you.species = row.species;
        EXPECT_EQ(you.as_monster_species(), row.monster);
    }
}

TEST_F(player_actor, unarmed_blows_crush_or_claw_and_take_the_brand_of_the_form) {
    EXPECT_EQ(you.damage_type(0), 0x1000);
    EXPECT_EQ(you.damage_brand(0), 0);
    you.attribute[ATTR_TRANSFORMATION] = 2;  // blade hands
    EXPECT_EQ(you.damage_type(0), 0x2000);
    you.attribute[ATTR_TRANSFORMATION] = 1;  // spider
    EXPECT_EQ(you.damage_brand(0), SPWPN_VENOM);
    // The spider form is still active, so this shows that the confusing touch takes precedence
    // over the venom of the form.
    you.duration[DURATION_CONFUSING_TOUCH] = 3;
    EXPECT_EQ(you.damage_brand(0), 19);
}

// The first call shows that nothing forbids berserk to begin with, so the refusals below come from
// the row's own cause. The row with -1 sets no duration and tests the undead body alone.
TEST_F(player_actor, berserk_refusals_say_why_only_when_asked) {
    EXPECT_TRUE(player_can_berserk(true));
    const struct {
        int duration;
        int undead;
        const char* why;
    } rows[] = {{DURATION_BERSERK, 0, "You're already berserk!"},
                {DURATION_EXHAUSTED, 0, "You're too exhausted to go berserk."},
                {-1, 1, "You cannot raise a blood rage in your lifeless body."}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        // Clears the cause of the previous row, so that one reason applies at a time.
        you.duration.init(0);
        if (row.duration >= 0)
            you.duration[row.duration] = 5;
        you.undead_state = row.undead;
        forget_printed();
        EXPECT_FALSE(player_can_berserk(false));
        EXPECT_TRUE(printed().empty());
        EXPECT_FALSE(you.berserk_possible());
        EXPECT_FALSE(player_can_berserk(true));
        // Exactly one line after all the calls of the row: the two silent refusals, including the
        // one through berserk_possible, printed nothing.
        ASSERT_EQ(printed().size(), 1u);
        EXPECT_EQ(printed()[0], row.why);
    }
}

}  // namespace

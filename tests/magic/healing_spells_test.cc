/*
 * Runs the healing, poison cure, death's door, revivification, stat restoring and sublimation
 * spells on a player with known hit points and magic, then checks totals, return values and
 * messages. Spells that roll dice are repeated over fixed seeds and held to the lowest and highest
 * result. Healing asks for a target, so a test queues one with aim before it casts, or queues none
 * to stand for a cancelled prompt. Several loops call SetUp again so that a case does not inherit
 * the hit points, monsters or messages of the one before.
 */
#include "magic/healing_spells.h"

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "items/item_kinds.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "player/hit_points.h"
#include "player/stat_restore.h"
#include "spell_floor_level.h"
#include "world/monster_type_ids.h"

namespace {

class healing_spells : public spell_floor_level {
protected:
    void SetUp() override {
        spell_floor_level::SetUp();
        // These come after the base SetUp so that they win over its values. Having 10 of 60 hit
        // points and 5 of 20 magic points leaves room for gains, and later bounds are written from
        // them, such as 5 + 7.
        you.hp_max = 60;
        you.hp = 10;
        you.max_magic_points = 20;
        you.magic_points = 5;
    }
    static coord_def east_cell() { return (hex_pos(you.grid_pos) + hex_dir_east).cell; }
    // A zero vector aims at the player's own cell, and hex_dir_east at the cell that east_cell
    // returns.
    static void aim(const hex_vec& direction) {
        scripted_targets().push_back(scripted_target((hex_pos(you.grid_pos) + direction).cell, direction));
    }
};

TEST_F(healing_spells, greater_healing_on_self_heals_base_plus_two_dice_less_two) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SetUp();
        // The fixture's maximum of 60 would clip the larger rolls, since 10 + 73 is 83. With 200
        // the whole range can show.
        you.hp_max = 200;
        seed_rng(seed);
        aim(hex_vec());
        EXPECT_EQ(cast_healing(25), 1);
        EXPECT_GE(you.hp, 10 + 25);
        // With a base of 25, two dice showing 1 give 25 + 2 - 2 = 25, and two dice showing 25 give
        // 25 + 50 - 2 = 73.
        EXPECT_LE(you.hp, 10 + 73);
        EXPECT_EQ(you.hp_max, 200);
        EXPECT_TRUE(was_printed("You are healed."));
    }
}

TEST_F(healing_spells, healing_by_direction_outcomes) {
    struct row {
        const char* name;
        bool cancel;
        int monster_hp;  // -1 no monster east
        // 0 means cancelled, -1 means nobody was there, and 1 means the spell reached the goblin,
        // even one with nothing to heal.
        int result;
        const char* said;
    };
    const row rows[] = {
        {"cancelled", true, -1, 0, "Okay, then."},
        {"empty cell", false, -1, -1, "There isn't anything there!"},
        {"full health", false, 0, 1, "Nothing appears to happen."},
        {"wounded", false, 1, 1, "The goblin is completely healed."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        if (r.monster_hp >= 0) {
            monsters& goblin = make(0, MONS_GOBLIN, east_cell(), BEH_WANDER);
            goblin.max_hit_points = 20;
            // In the table 0 stands for an unhurt goblin and 1 for one a single point short of its
            // 20, so that the smallest heal completes it.
            goblin.hit_points = r.monster_hp == 0 ? 20 : 19;
        }
        // A cancelled row queues no target, so the prompt has nothing to return.
        if (!r.cancel)
            aim(hex_dir_east);
        EXPECT_EQ(cast_healing(5), r.result);
        EXPECT_TRUE(was_printed(r.said)) << message_log();
        EXPECT_EQ(you.hp, 10);
    }
}

TEST_F(healing_spells, a_badly_hurt_monster_shows_its_wounds_after_healing) {
    monsters& goblin = make(0, MONS_GOBLIN, east_cell(), BEH_WANDER);
    goblin.max_hit_points = 200;
    goblin.hit_points = 1;
    aim(hex_dir_east);
    EXPECT_EQ(heal_in_direction(3), 1);
    // 1 + 3 is 4 out of 200, far from full, so the message about complete healing must stay away.
    EXPECT_EQ(goblin.hit_points, 4);
    EXPECT_TRUE(was_printed("You heal the goblin.")) << message_log();
    EXPECT_FALSE(was_printed("The goblin is completely healed."));
}

TEST_F(healing_spells, cure_poison_lowers_poison_or_does_nothing) {
    cast_cure_poison(10);
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    you.duration[DURATION_POISONED] = 100;
    cast_cure_poison(10);
    EXPECT_LT(you.duration[DURATION_POISONED], 100);
    // The cure may take at most 9 + 2 + 2 = 13 points, which leaves 87 or more of the 100. The
    // check above demands that at least one point goes.
    EXPECT_GE(you.duration[DURATION_POISONED], 100 - 9 - 2 - 2);
}

TEST_F(healing_spells, deaths_door_holds_the_hit_points_and_keeps_its_duration_bounded) {
    you.skills[SKILL_NECROMANCY] = 14;
    you.religion = GOD_KIKUBAAQUDGHA;
    you.piety = 150;
    EXPECT_EQ(deaths_door_hit_points(), 17);
    you.penance[GOD_KIKUBAAQUDGHA] = 1;
    // Skill and piety stay as they were, so penance alone costs the 10 points between 17 and 7.
    EXPECT_EQ(deaths_door_hit_points(), 7);
    you.penance[GOD_KIKUBAAQUDGHA] = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // A timer still running from the previous seed would make the spell refuse, as the next
        // test shows.
        you.duration[DURATION_DEATHS_DOOR] = 0;
        you.hp = 40;
        seed_rng(seed);
        cast_deaths_door(200);
        // The spell sets the hit points and does not merely raise them: 40 comes down to 17.
        EXPECT_EQ(you.hp, 17);
        EXPECT_GE(you.duration[DURATION_DEATHS_DOOR], 10);
        EXPECT_LE(you.duration[DURATION_DEATHS_DOOR], 27);
    }
    // The computed 17 is now above the maximum, so the result has to stop at 12.
    you.hp_max = 12;
    you.duration[DURATION_DEATHS_DOOR] = 0;
    cast_deaths_door(0);
    EXPECT_EQ(you.hp, 12);
}

TEST_F(healing_spells, deaths_door_refusals_change_nothing) {
    you.duration[DURATION_DEATHS_DOOR] = 5;
    cast_deaths_door(50);
    EXPECT_TRUE(was_printed("Your appeal for an extension has been denied."));
    EXPECT_EQ(you.hp, 10);
    // With the timer cleared, being undead is the one reason left to refuse, and the zero read at
    // the end shows that no new timer was started.
    you.duration[DURATION_DEATHS_DOOR] = 0;
    you.undead_state = 1;
    cast_deaths_door(50);
    EXPECT_TRUE(was_printed("You're already dead!"));
    EXPECT_EQ(you.duration[DURATION_DEATHS_DOOR], 0);
}

TEST_F(healing_spells, revivification_trades_maximum_for_full_health) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        set_hit_points(21, true);
        you.hp = 3;
        seed_rng(seed);
        // Odd seeds cast at power 0 and even ones at 200, so both powers face the same bounds.
        // From a maximum of 21 the loss lies between 2 and 11.
        ASSERT_TRUE(cast_revivification(seed % 2 ? 0 : 200));
        EXPECT_GE(you.hp_max, 10);
        EXPECT_LE(you.hp_max, 19);
        EXPECT_EQ(you.hp, you.hp_max);
    }
    // At full health the spell refuses, so it costs no maximum for nothing.
    you.hp = you.hp_max;
    EXPECT_FALSE(cast_revivification(100));
    // A maximum of 21 was accepted above and 20 is refused, even though 5 hit points leave plenty
    // to heal.
    you.hp_max = 20;
    you.hp = 5;
    EXPECT_FALSE(cast_revivification(100));
    EXPECT_TRUE(was_printed("You lack the resilience to cast this spell."));
    EXPECT_EQ(you.hp, 5);
}

TEST_F(healing_spells, restore_stat_cases) {
    struct row {
        // 0, 1 and 2 pick strength, dexterity and intelligence in that order, and 4 restores all
        // three.
        int stat;
        bool quiet;
        bool changed;
        int strength, dexterity, intelligence;
        const char* said;  // null: nothing printed
    };
    const row rows[] = {
        {0, false, true, 10, 5, 5, "You feel your strength returning."},
        {1, false, true, 5, 10, 5, "You feel your dexterity returning."},
        {2, false, true, 5, 5, 10, "You feel your intelligence returning."},
        {4, true, true, 10, 10, 10, nullptr},
        {4, false, true, 10, 10, 10, "You feel your intelligence returning."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.stat);
        SetUp();
        // All three start at 5 of 10, so in a row 10 means restored in full and 5 means left
        // alone.
        you.strength = you.dex = you.intel = 5;
        you.max_strength = you.max_dex = you.max_intel = 10;
        EXPECT_EQ(restore_stat(r.stat, r.quiet), r.changed);
        EXPECT_EQ(you.strength, r.strength);
        EXPECT_EQ(you.dex, r.dexterity);
        EXPECT_EQ(you.intel, r.intelligence);
        if (r.said) {
            EXPECT_TRUE(was_printed(r.said));
        } else {
            EXPECT_TRUE(printed_messages().empty());
        }
    }
    SetUp();
    // With no stat below its maximum, even the random choice has nothing to pick, and both calls
    // return false without a word.
    you.strength = you.max_strength = 10;
    you.dex = you.max_dex = 10;
    you.intel = you.max_intel = 10;
    EXPECT_FALSE(restore_stat(RESTORE_ALL_STATS, false));
    EXPECT_FALSE(restore_stat(RESTORE_RANDOM_STAT, false));
    EXPECT_TRUE(printed_messages().empty());
}

TEST_F(healing_spells, sublimation_at_power_zero_gives_one_point_for_up_to_four_hit_points) {
    you.hp = 30;
    cast_sublimation_of_blood(0);
    EXPECT_EQ(you.magic_points, 6);
    EXPECT_EQ(you.hp, 26);
    EXPECT_TRUE(was_printed("You draw magical energy from your own body!"));
}

TEST_F(healing_spells, sublimation_never_drops_below_one_hit_point_and_refuses_when_weak) {
    // From 3 hit points at most two can be paid before the floor of 1 is reached.
    you.hp = 3;
    you.magic_points = 0;
    cast_sublimation_of_blood(200);
    EXPECT_GE(you.hp, 1);
    EXPECT_GE(you.magic_points, 1);
    // Two hit points are too few to begin with, while 3 were enough above. The magic is saved
    // first because the failed attempt must leave it unchanged.
    you.hp = 2;
    const int magic = you.magic_points;
    cast_sublimation_of_blood(200);
    EXPECT_TRUE(was_printed("Your attempt to draw power from your own body fails."));
    EXPECT_EQ(you.magic_points, magic);
    you.hp = 30;
    you.duration[DURATION_DEATHS_DOOR] = 3;
    cast_sublimation_of_blood(200);
    EXPECT_TRUE(was_printed("A conflicting enchantment prevents the spell from coming into effect."));
    EXPECT_EQ(you.hp, 30);
}

TEST_F(healing_spells, sublimation_of_a_wielded_chunk_takes_one_chunk) {
    item_record& chunks = put_in_pack(0, make_item(ICLASS_FOOD, 21));
    chunks.quantity = 3;
    // The chunks have to be wielded for the spell to use them. It then takes one chunk and leaves
    // the player's own 10 hit points alone.
    you.equipment[EQ_WEAPON] = 0;
    cast_sublimation_of_blood(10);
    EXPECT_EQ(you.inventory[0].quantity, 2);
    EXPECT_GE(you.magic_points, 5 + 7);
    // The highest gain ends at 18, below the maximum of 20, so the ceiling cannot hide a roll that
    // is too large.
    EXPECT_LE(you.magic_points, 5 + 13);
    EXPECT_EQ(you.hp, 10);
    EXPECT_TRUE(was_printed("The chunk of flesh you are holding crumbles to dust."));
}

}  // namespace

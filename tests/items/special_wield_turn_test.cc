// The fixed artefacts and the lantern of shadows each turn: their plusses, curses, torment, the
// rising dead and the shadows, through the one per-turn handler.
#include "items/special_wield_turn.h"

#include <gtest/gtest.h>

#include "deck_fixture.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/noisy_weapon.h"
#include "items/special_wield.h"
#include "monsters/monster_enchantments.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"

namespace {

// The rows fit two slopes and a cap. Up to 44 hit points the plus is hp / 5 - 4 in whole numbers,
// so 19 gives 3 - 4 = -1. From 45 on it is hp / 10, so 195 gives 19, and it stops at 20. The pair
// 44 and 45 sits on the change of slope, where both must give 4.
TEST(special_wield_plusses, the_sword_of_power_follows_hit_points_with_diminishing_returns) {
    const struct {
        int hp;
        int plus;
    } rows[] = {{0, -4}, {4, -4}, {19, -1}, {20, 0}, {40, 4}, {44, 4}, {45, 4}, {50, 5},
                {100, 10}, {195, 19}, {200, 20}, {1000, 20}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hp);
        EXPECT_EQ(sword_of_power_plus(r.hp), r.plus);
    }
}

// The first plus fits intelligence - 3 with a ceiling of 22, reached at 25. The second fits
// intelligence / 2 rounded down with a ceiling of 13, reached at 26, so rows 25 and 26 differ in
// the second alone. The other staff gains one plus for three full levels of skill: 2 gives 0, 3
// gives 1 and 27 gives 9.
TEST(special_wield_plusses, the_staves_follow_intelligence_and_poison_magic) {
    const struct {
        int intelligence;
        int plus;
        int plus2;
    } wucad[] = {{3, 0, 1}, {10, 7, 5}, {25, 22, 12}, {26, 22, 13}, {40, 22, 13}};
    for (const auto& r : wucad) {
        SCOPED_TRACE(r.intelligence);
        EXPECT_EQ(wucad_mu_plusses(r.intelligence).plus, r.plus);
        EXPECT_EQ(wucad_mu_plusses(r.intelligence).plus2, r.plus2);
    }
    EXPECT_EQ(olgreb_plus(0), 0);
    EXPECT_EQ(olgreb_plus(2), 0);
    EXPECT_EQ(olgreb_plus(3), 1);
    EXPECT_EQ(olgreb_plus(27), 9);
}

// The state's item wielded from slot 0, with all cells in view and a level of floor.
class wielded_artefact : public deck_fixture {
protected:
    // Sets the weapon slot and the wield state directly instead of going through the wield
    // command, so no wielding effects run first. The reference returned is to the carried record
    // itself, which lets a test see what the handler changes in it.
    item_record& wield(int state, const item_record& item) {
        item_record& held = carry(0, item);
        you.equipment[EQ_WEAPON] = 0;
        you.special_wield = static_cast<unsigned char>(state);
        return held;
    }
    item_record& wield_weapon(int state, int kind = WPN_LONG_SWORD) {
        return wield(state, loose_item(ICLASS_WEAPON, kind, {.flags = IFLAG_FULLY_KNOWN}));
    }
    // Counts turns from 1 and returns the first one after which done holds, so 0 can mean that it
    // never did. The predicate is a plain function pointer, so a lambda passed here cannot capture
    // and has to read global state.
    static int turns_until(int most, bool (*done)()) {
        for (int turn = 1; turn <= most; ++turn) {
            noisy_weapon_speech();
            if (done())
                return turn;
        }
        return 0;
    }
    static int count_monsters(int type) {
        int count = 0;
        for (const monsters& m : current_level.mons)
            count += m.type == type;
        return count;
    }
};

// One sword record serves all three artefacts, since changing the wield state alone picks another
// rule. Each expected value follows from the formulas: 12 hit points give 12 / 5 - 4 = -2,
// intelligence 30 is past both ceilings and gives 22 and 13, and skill 14 gives 14 / 3 = 4.
TEST_F(wielded_artefact, the_plus_setting_artefacts_set_both_plusses_each_turn) {
    item_record& sword = wield_weapon(SPECIAL_WIELD_SWORD_OF_POWER);
    you.hp = 12;
    noisy_weapon_speech();
    EXPECT_EQ(sword.plus, -2);
    EXPECT_EQ(sword.plus2, -2);

    you.special_wield = SPECIAL_WIELD_STAFF_OF_WUCAD_MU;
    you.intel = 30;
    noisy_weapon_speech();
    EXPECT_EQ(sword.plus, 22);
    EXPECT_EQ(sword.plus2, 13);

    you.special_wield = SPECIAL_WIELD_STAFF_OF_OLGREB;
    you.skills[SKILL_POISON_MAGIC] = 14;
    noisy_weapon_speech();
    EXPECT_EQ(sword.plus, 4);
    EXPECT_EQ(sword.plus2, 4);
}

TEST_F(wielded_artefact, the_mace_wanders_one_step_at_a_time_within_its_bounds) {
    // The plusses start on the two bounds, 16 and -4, so a step that overshoots would show early.
    // The mace also starts cursed, and the check inside the loop wants the curse gone after the
    // first turn.
    item_record& mace = wield(SPECIAL_WIELD_MACE_OF_VARIABILITY,
                              loose_item(ICLASS_WEAPON, WPN_MACE, {.flags = IFLAG_CURSED, .plus = 16, .plus2 = -4}));
    bool reached_top = false;
    bool reached_bottom = false;
    bool stayed = false;
    for (int turn = 0; turn < 3000; ++turn) {
        // This has to be a copy: the handler changes the mace in place, and a reference would
        // compare the record with itself.
        const item_record before = mace;
        noisy_weapon_speech();
        ASSERT_FALSE(item_is_cursed(mace));
        for (const auto& [now, was] : {std::pair{mace.plus, before.plus}, std::pair{mace.plus2, before.plus2}}) {
            ASSERT_GE(now, -4);
            ASSERT_LE(now, 16);
            ASSERT_LE(std::abs(now - was), 1);
            reached_top |= now == 16;
            reached_bottom |= now == -4;
        }
        // A turn counts as still only when neither plus moved.
        stayed |= mace.plus == before.plus && mace.plus2 == before.plus2;
        ASSERT_GE(mace.colour, 1);
        ASSERT_LE(mace.colour, 15);
    }
    EXPECT_TRUE(reached_top && reached_bottom && stayed);
}

TEST_F(wielded_artefact, the_scythe_curses_the_pack_but_never_turns_potions) {
    wield_weapon(SPECIAL_WIELD_SCYTHE_OF_CURSES, WPN_SCYTHE);
    item_record& armour = carry(1, loose_item(ICLASS_ARMOUR, 0));
    item_record& potion = carry(2, loose_item(ICLASS_POTION, 0));
    seed_rng(4);
    int turns = 0;
    // Stops at the first curse on the armour, so turns holds how long that took; the limit of 1000
    // keeps a handler that never curses from looping for ever.
    while (turns < 1000 && !item_is_cursed(armour)) {
        noisy_weapon_speech();
        ++turns;
    }
    EXPECT_TRUE(item_is_cursed(armour));
    // About one turn in thirty falls on some item; the scythe itself is the other choice.
    EXPECT_LT(turns, 300);
    EXPECT_EQ(potion.kind, 0);
}

TEST_F(wielded_artefact, the_sceptre_torments_about_one_turn_in_two_hundred_and_displeases_zin) {
    wield_weapon(SPECIAL_WIELD_SCEPTRE_OF_TORMENT, WPN_MACE);
    you.religion = GOD_ZIN;
    you.piety = 100;
    you.hp_max = 60;
    seed_rng(6);
    int torments = 0;
    for (int turn = 0; turn < 4000; ++turn) {
        // Hit points are refilled before each turn, so any loss seen below belongs to this turn
        // and the player is not worn down over the run.
        you.hp = 60;
        noisy_weapon_speech();
        torments += you.hp < 60;
    }
    // At one in 200, 4000 turns give about 20 torments. The bounds leave wide room for chance on
    // either side.
    EXPECT_GT(torments, 8);
    EXPECT_LT(torments, 40);
    EXPECT_GT(you.penance[GOD_ZIN], 0);
}

TEST_F(wielded_artefact, zonguldrok_raises_the_dead_in_view_against_the_player) {
    wield_weapon(SPECIAL_WIELD_SWORD_OF_ZONGULDROK);
    you.religion = GOD_ZIN;
    you.piety = 100;
    // For a corpse, plus holds the type of the monster it came from.
    item_record corpse = loose_item(ICLASS_CORPSE, CORPSE_BODY, {.plus = MONS_GOBLIN});
    corpse.special = 200;
    ASSERT_TRUE(copy_item_to_grid(corpse, 42, 40, 1, false));
    seed_rng(2);
    // The corpse leaving its cell is the sign that it was raised, so the loop ends there and the
    // checks below see the monster just risen.
    const int turn = turns_until(100, [] { return current_level.item_grid[42][40] == NO_ITEM; });
    EXPECT_GT(turn, 0);
    EXPECT_TRUE(was_printed("The dead are walking!"));
    // A type of -1 marks an empty monster slot, so this ends on the last slot in use, or stays
    // null when nothing rose.
    const monsters* risen = nullptr;
    for (const monsters& m : current_level.mons)
        if (m.type != -1)
            risen = &m;
    ASSERT_NE(risen, nullptr);
    EXPECT_EQ(risen->attitude, ATT_HOSTILE);
    EXPECT_EQ(risen->foe, FOE_PLAYER);
    EXPECT_GT(you.penance[GOD_ZIN], 0);
}

TEST_F(wielded_artefact, the_lantern_brings_friendly_short_lived_shadows) {
    wield(SPECIAL_WIELD_SHADOW, loose_item(ICLASS_MISC, MISC_LANTERN_OF_SHADOWS));
    seed_rng(9);
    for (int turn = 0; turn < 80; ++turn)
        noisy_weapon_speech();
    // Without a necromancy boost one turn in eight brings one.
    const int shadows = count_monsters(MONS_SHADOW);
    // One in eight over 80 turns makes about 10, and the bounds allow for chance around that.
    EXPECT_GT(shadows, 3);
    EXPECT_LT(shadows, 22);
    for (const monsters& m : current_level.mons) {
        if (m.type != MONS_SHADOW)
            continue;
        EXPECT_EQ(m.attitude, ATT_FRIENDLY);
        EXPECT_TRUE(monster_has_enchantment(m, ench_abjuration));
    }
}

}  // namespace

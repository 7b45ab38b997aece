// The special acts of some monster types: goading allies into a rage, an orc leader's battle
// cry, and the magical statues' mind attack and glowing eyes.
#include "monsters/monster_special_acts.h"

#include <gtest/gtest.h>

#include "../support/printed_messages.h"
#include "../support/view_level.h"
#include "monsters/monster_enchantments.h"
#include "options/option_values.h"
#include "ui/message_channel.h"
#include "ui/message_state.h"
#include "view/view_drawing.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

class monster_special_acts : public view_level {
protected:
    void SetUp() override { fresh_level(1234); }

    // Tests that loop over seeds call this on every pass, so that monsters, enchantments and
    // messages of one seed do not reach the next.
    void fresh_level(unsigned seed) {
        view_level::SetUp();
        // With prompts on, a full message area could wait for a key that no test supplies.
        current_options.show_more_prompts = false;
        you.hp = you.hp_max = 500;
        draw_view_window(true, false);
        // Seeding comes last, so that whatever the set-up draws does not shift the sequence a test
        // runs on.
        seed_rng(seed);
    }

    static coord_def east(int n) { return (player_pos() + hex_dir_east * n).cell; }
    static coord_def beside(const coord_def& cell, int dx, int dy) { return coord_def(cell.x + dx, cell.y + dy); }

    static monsters& seeker(int slot, int type, const coord_def& cell) {
        monsters& m = make(slot, type, cell, BEH_SEEK);
        // Goading compares distances to the foe, so a monster without one would never qualify; the
        // player is the foe unless a test changes it.
        m.foe = FOE_PLAYER;
        return m;
    }

    // Gives 0 for a monster without the enchantment, which lets a test compare affected and
    // unaffected monsters in the same way.
    static int blood_lust_degree(const monsters& m) {
        return monster_get_enchantment(m, ench_blood_lust, 0).degree;
    }
};

TEST_F(monster_special_acts, a_goaded_ally_nearer_its_foe_goes_berserk) {
    monsters& moth = seeker(0, MONS_MOTH_OF_WRATH, east(4));
    monsters& orc = seeker(1, MONS_ORC, east(2));
    // The orc is 2 steps from the player and the moth 4, so the orc counts as nearer to the foe.
    EXPECT_TRUE(goad(moth, orc));
    EXPECT_TRUE(monster_has_enchantment(orc, ench_berserk));
    EXPECT_TRUE(was_printed("The moth of wrath goads the orc on!"));

    // Farther from its foe than the goader is, or on the other side: no goading.
    monsters& far_orc = seeker(2, MONS_ORC, east(6));
    EXPECT_FALSE(goad(moth, far_orc));
    monsters& ally = seeker(3, MONS_ORC, east(1));
    // At distance 1 this orc would qualify by position, so only its attitude can rule it out.
    ally.attitude = ATT_FRIENDLY;
    EXPECT_FALSE(goad(moth, ally));
    monsters& idle = seeker(4, MONS_ORC, east(3));
    // Here too the distance of 3 is less than the moth's 4, which leaves the missing foe as the
    // only reason to refuse.
    idle.foe = NO_MONSTER;
    EXPECT_FALSE(goad(moth, idle));
    EXPECT_FALSE(monster_has_enchantment(far_orc, ench_berserk));
}

TEST_F(monster_special_acts, goading_around_skips_moths_and_the_far_and_ends_false_when_none_is_left) {
    monsters& moth = seeker(0, MONS_MOTH_OF_WRATH, east(3));
    // This moth is nearer the player than the goader is, so its type alone keeps it from being
    // goaded.
    const monsters& other_moth = seeker(1, MONS_MOTH_OF_WRATH, east(2));
    const monsters& distant = seeker(2, MONS_ORC, beside(east(3), 0, 5));
    EXPECT_FALSE(goad_nearby(moth));
    EXPECT_FALSE(monster_has_enchantment(other_moth, ench_berserk));
    EXPECT_FALSE(monster_has_enchantment(distant, ench_berserk));

    // Two orcs beside the player: the first is goaded; the loop stops there (true) unless the
    // 1 in 3 chance lets it go on to the second, and it is false only once both chances let it
    // run out.
    int went_on = 0;
    for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        fresh_level(seed);
        monsters& goader = seeker(0, MONS_MOTH_OF_WRATH, east(3));
        const monsters& first = seeker(1, MONS_ORC, east(1));
        const monsters& second = seeker(2, MONS_ORC, east(2));
        // With a 1 in 3 chance to go on after each orc, the second is reached in about 4 of 12
        // seeds, and about one run in nine ends false.
        const bool result = goad_nearby(goader);
        EXPECT_TRUE(monster_has_enchantment(first, ench_berserk));
        const bool second_goaded = monster_has_enchantment(second, ench_berserk);
        went_on += second_goaded;
        // Only this direction holds. A true result says nothing about the second orc, because the
        // loop may stop after either of them.
        if (!result) {
            EXPECT_TRUE(second_goaded);
        }
    }
    // Both outcomes must turn up among the seeds, or the loop's chance would not have been tested.
    EXPECT_GT(went_on, 0);
    EXPECT_LT(went_on, 12);
}

TEST_F(monster_special_acts, a_battle_cry_stirs_lesser_orcs_and_roars) {
    int cries = 0;
    for (int seed = 0; seed < 10; ++seed) {
        SCOPED_TRACE(seed);
        fresh_level(seed);
        monsters& warlord = seeker(0, MONS_ORC_WARLORD, east(3));
        // The cry stirs only orcs with fewer hit dice than the caller, so the value is set by hand
        // to match the warrior's below.
        warlord.hit_dice = 15;
        const monsters& orc = seeker(1, MONS_ORC, east(2));
        const monsters& goblin = seeker(2, MONS_GOBLIN, east(1));
        // The warrior stands right next to the warlord, so its equal hit dice and not distance
        // explain why it is left out.
        monsters& equal = seeker(3, MONS_ORC_WARRIOR, beside(east(3), 0, 1));
        equal.hit_dice = 15;
        EXPECT_FALSE(battle_cry(warlord)) << "the cry never uses up the action";
        const bool cried = was_printed("The orc warlord roars a battle-cry!");
        // Whether the warlord cries is random, so the message decides which degree to expect: 2
        // after a cry and 0 without one.
        EXPECT_EQ(blood_lust_degree(orc), cried ? 2 : 0);
        EXPECT_EQ(blood_lust_degree(goblin), 0);
        EXPECT_EQ(blood_lust_degree(equal), 0);
        if (cried) {
            ++cries;
            EXPECT_EQ(printed_channel("The orc warlord roars a battle-cry!"), MSGCH_SOUND);
        }
    }
    // If no seed led to a cry, the checks above would have passed without testing its effect.
    EXPECT_GT(cries, 0);
}

TEST_F(monster_special_acts, a_battle_cry_with_no_orc_to_rally_is_silent) {
    for (int seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        fresh_level(seed);
        monsters& warlord = seeker(0, MONS_ORC_WARLORD, east(3));
        // The sleeper is the only other monster: it is no orc, so there is nobody to rally, and it
        // would show any noise by waking.
        monsters& sleeper = seeker(1, MONS_GOBLIN, east(5));
        sleeper.behaviour = BEH_SLEEP;
        // Clearing the history first makes sure that any message found comes from the cry.
        messages.history.clear();
        EXPECT_FALSE(battle_cry(warlord));
        EXPECT_TRUE(printed_messages().empty());
        EXPECT_EQ(sleeper.behaviour, BEH_SLEEP) << "no noise woke it";
    }
}

TEST_F(monster_special_acts, a_second_cry_raises_blood_lust_to_the_higher_level) {
    monsters& orc = seeker(1, MONS_ORC, east(2));
    // The orc starts at degree 1 with a long duration, so the test can tell whether degree and
    // duration are each raised or kept on their own.
    monster_add_enchantment(orc, monster_enchantment(ench_blood_lust, 1, ench_source_other, 500));
    int raised = 0;
    // The cry happens by chance, so seeds are tried until one raises the degree. The level is not
    // rebuilt between them, because the orc must keep its first enchantment.
    for (int seed = 0; seed < 6 && raised == 0; ++seed) {
        seed_rng(seed);
        monsters& warlord = seeker(0, MONS_ORC_WARLORD, east(3));
        warlord.hit_dice = 15;
        battle_cry(warlord);
        raised = blood_lust_degree(orc) == 2;
    }
    ASSERT_EQ(raised, 1);
    // The orc ends with the cry's degree of 2 and at least its earlier duration of 500: the
    // stronger part of each is kept.
    EXPECT_GE(monster_get_enchantment(orc, ench_blood_lust, 0).duration, 500) << "the longer duration stays";
}

TEST_F(monster_special_acts, the_orange_statue_attacks_the_mind_on_its_chances) {
    int attacks = 0;
    for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        fresh_level(seed);
        monsters& statue = seeker(0, MONS_ORANGE_CRYSTAL_STATUE, east(3));
        const bool attacked = statue_mind_attack(statue);
        // The return value and the message must agree for every seed, whether the statue attacks
        // or not.
        EXPECT_EQ(was_printed("A hostile presence attacks your mind!"), attacked);
        if (attacked) {
            ++attacks;
            EXPECT_EQ(printed_channel("A hostile presence attacks your mind!"), MSGCH_WARN);
        }
    }
    // Twelve seeds have to show both an attack and a turn without one, which proves that a chance
    // is involved.
    EXPECT_GT(attacks, 0);
    EXPECT_LT(attacks, 12);
}

TEST_F(monster_special_acts, the_silver_statues_gaze_calls_a_demon_beside_the_player) {
    int gazes = 0;
    for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        fresh_level(seed);
        monsters& statue = seeker(0, MONS_SILVER_STATUE, east(4));
        const bool gazed = gaze(statue);
        int demons = 0;
        // The statue is in slot 0, so the search for newcomers begins at 1.
        for (int i = 1; i < MAX_MONSTERS; ++i) {
            const monsters& m = current_level.mons[i];
            // A type of -1 marks an empty slot.
            if (m.type == -1)
                continue;
            ++demons;
            EXPECT_LE(hex_distance(m.pos(), you.grid_pos), 2);
            EXPECT_EQ(m.attitude, ATT_HOSTILE);
            EXPECT_EQ(m.foe, FOE_PLAYER);
            EXPECT_EQ(monster_get_enchantment(m, ench_abjuration, 0).degree, 5);
        }
        // A gaze brings exactly one demon; a turn without a gaze must leave no other monster on
        // the level.
        EXPECT_EQ(demons, gazed ? 1 : 0);
        const auto said = printed_messages();
        if (gazed) {
            ++gazes;
            // The list must hold something before its first entry is read, so this check ends the
            // test if it is empty.
            ASSERT_FALSE(said.empty());
            // Searching from position 0 only accepts a match at the very start. The word after
            // "glow" is left open, and the full stop is checked apart.
            EXPECT_EQ(said[0].rfind("The silver statue's eyes glow ", 0), 0u) << said[0];
            EXPECT_EQ(said[0].back(), '.');
        } else {
            EXPECT_TRUE(said.empty());
        }
    }
    EXPECT_GT(gazes, 0);
}

}  // namespace

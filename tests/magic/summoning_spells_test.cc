/*
 * Casts the summoning spells on a test level and reads the outcome from the monster table: how
 * many came, of what type, on whose side and for how long. Length of stay is judged by the degree
 * of the abjuration enchantment on each creature. Since the spells draw random numbers, most tests
 * repeat over several seeds and assert limits that hold for each, or totals over all of them. The
 * level is cleared between casts, so that each count belongs to one spell.
 */
#include "magic/summoning_spells.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../support/monsters_in_view.h"
#include "../support/printed_messages.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "names/god_names.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"

namespace {

class summoning : public monsters_in_view {
protected:
    void SetUp() override {
        monsters_in_view::SetUp();
        // Known health and intelligence, and no pet target, give every test the same caster; the
        // tests on horrible things then set their own intelligence.
        you.hp = you.hp_max = 50;
        you.intel = you.max_intel = 12;
        you.pet_target = NO_MONSTER;
    }
    // The pointers lead into the level's monster table. They must not be used after
    // clear_monsters, which blanks the slots they point at.
    static std::vector<const monsters*> summoned() {
        std::vector<const monsters*> found;
        for (const monsters& m : current_level.mons)
            if (m.is_alive())
                found.push_back(&m);
        return found;
    }
    // The degree of ench_abjuration is what the summoning spells vary to set how long a creature
    // stays.
    static int summon_degree(const monsters& m) {
        return monster_get_enchantment(m, ench_abjuration, 0).degree;
    }
    // Clears table, grid and messages together. A leftover grid entry would make a cell look
    // occupied, and an old message could satisfy the next check.
    static void clear_monsters() {
        for (monsters& m : current_level.mons)
            m = monsters();
        current_level.monster_grid.init(NO_MONSTER);
        messages.history.clear();
    }
};

TEST_F(summoning, a_swarm_is_hostile_at_no_power_and_gods_gifts_whatever_the_power) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        clear_monsters();
        // Seeding by loop counter makes a failure repeatable: the traced seed is enough to replay
        // it.
        seed_rng(seed);
        EXPECT_TRUE(cast_summon_swarm(0, false, false));
        const auto swarm = summoned();
        EXPECT_EQ(swarm.size(), 2u);  // no power: the count does not grow
        for (const monsters* m : swarm) {
            EXPECT_EQ(m->attitude, ATT_HOSTILE);
            // Hostility alone is not enough; the creature must also have the player as its foe.
            EXPECT_EQ(m->foe, FOE_PLAYER);
            EXPECT_EQ(summon_degree(*m), 3);
        }
        clear_monsters();
        // The third argument marks the swarm as a god's gift, which makes it friendly even at
        // power 0. The generator is not reseeded, so this cast carries on from the random sequence
        // of the one before.
        EXPECT_TRUE(cast_summon_swarm(0, false, true));
        for (const monsters* m : summoned()) {
            EXPECT_EQ(m->attitude, ATT_FRIENDLY);
            EXPECT_TRUE(m->flags & MF_GOD_GIFT);
        }
    }
    // A strong casting brings friends, and never more than eight.
    int friends = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        clear_monsters();
        seed_rng(seed);
        cast_summon_swarm(200, false, false);
        const auto swarm = summoned();
        EXPECT_LE(swarm.size(), 8u);
        for (const monsters* m : swarm)
            friends += m->attitude == ATT_FRIENDLY;
    }
    // Friendliness at power 200 is still a matter of chance, so it is judged over all ten castings
    // together and not for each one.
    EXPECT_GT(friends, 10);
    clear_monsters();
    // The second argument makes the swarm hostile even at a power where friends were common.
    cast_summon_swarm(200, true, false);
    for (const monsters* m : summoned())
        EXPECT_EQ(m->attitude, ATT_HOSTILE);
}

TEST_F(summoning, one_creature_comes_with_its_message) {
    struct row {
        int type;
        const char* message;
    };
    const row rows[] = {
        {MONS_IMP, "A beastly little devil appears in a puff of flame."},
        {MONS_ANGEL, "You open a gate to the realm of Zin!"},
        {MONS_ICE_BEAST, "A chill wind blows around you."},
        {MONS_WHITE_IMP, "A beastly little devil appears in a puff of frigid air."},
        {MONS_SHADOW_IMP, "A shadowy apparition takes form in the air."},
        {MONS_DAEVA, "You are momentarily dazzled by a brilliant golden light."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.message);
        clear_monsters();
        const int slot = cast_summon_creature(100, r.type, false);
        // The function returns the creature's slot, or -1 if none could be placed, so this has to
        // stop the test before the value is used as an index.
        ASSERT_GE(slot, 0);
        const monsters& m = current_level.mons[slot];
        EXPECT_EQ(m.type, r.type);
        EXPECT_EQ(m.attitude, ATT_FRIENDLY);
        // The stay depends on power, and at 100 it has to fall between degrees 2 and 6.
        EXPECT_GE(summon_degree(m), 2);
        EXPECT_LE(summon_degree(m), 6);
        EXPECT_TRUE(was_printed(r.message));
    }
}

TEST_F(summoning, a_weakly_called_demon_turns_on_the_caster) {
    // Power 0 always draws 0, at most 3: the demon is hostile.
    const int slot = cast_summon_creature(0, MONS_RED_DEVIL, false);
    ASSERT_GE(slot, 0);
    EXPECT_TRUE(printed_in_order({"A demon appears!", "It doesn't look very happy."}));
    EXPECT_EQ(current_level.mons[slot].attitude, ATT_HOSTILE);
    // With no power the demon gets degree 2, the lower end of the range accepted for the stronger
    // castings above.
    EXPECT_EQ(summon_degree(current_level.mons[slot]), 2);
}

TEST_F(summoning, small_mammals_are_one_at_low_power_and_at_most_five) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        clear_monsters();
        seed_rng(seed);
        // At power 15 the number is fixed at one for every seed, while at 200 it varies between
        // one and five.
        cast_summon_small_mammals(15);
        EXPECT_EQ(summoned().size(), 1u);
        clear_monsters();
        cast_summon_small_mammals(200);
        const auto pack = summoned();
        EXPECT_GE(pack.size(), 1u);
        EXPECT_LE(pack.size(), 5u);
        // A set, because the spell chooses the species at random; any of these is right, and the
        // type is printed when another turns up.
        const std::set<int> small = {MONS_RAT, MONS_GIANT_BAT, MONS_QUOKKA, MONS_GREY_RAT, MONS_GREEN_RAT,
                                     MONS_ORANGE_RAT};
        for (const monsters* m : pack) {
            EXPECT_TRUE(small.count(m->type)) << m->type;
            EXPECT_EQ(m->attitude, ATT_FRIENDLY);
        }
    }
}

TEST_F(summoning, scorpions_and_wraiths_say_whether_they_came_friendly) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        clear_monsters();
        seed_rng(seed);
        cast_summon_scorpions(0);  // no power: every scorpion is angry
        const auto angry = summoned();
        ASSERT_FALSE(angry.empty());
        for (const monsters* m : angry)
            EXPECT_EQ(m->attitude, ATT_HOSTILE);
        EXPECT_TRUE(was_printed("A scorpion appears. It doesn't look very happy."));
    }
    clear_monsters();
    // Set to 0 beforehand, so that any disease found afterwards came from this cast.
    you.disease = 0;
    cast_summon_wraiths(0);
    EXPECT_TRUE(printed_in_order({"You call on the undead to aid you!", "You sense a hostile presence."}));
    EXPECT_GT(you.disease, 0);  // the living caster falls ill
    for (const monsters* m : summoned())
        EXPECT_EQ(summon_degree(*m), 5);

    // The undead caster does not.
    clear_monsters();
    you.disease = 0;
    // Any sickness from the call is tied to being alive, so with this state the same spell must
    // leave disease at 0.
    you.undead_state = 1;
    cast_summon_wraiths(200);
    EXPECT_EQ(you.disease, 0);
}

TEST_F(summoning, horrible_things_answer_unless_the_mind_has_nothing_left_to_give) {
    int unanswered = 0, answered = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        clear_monsters();
        seed_rng(seed);
        // With intelligence at 0 there is no point to lose, and only then can the call go
        // unanswered.
        you.intel = 0;  // nothing can be lost
        cast_summon_horrible_things(100);
        if (was_printed("Your call goes unanswered.")) {
            ++unanswered;
            EXPECT_TRUE(summoned().empty());
        } else {
            ++answered;
            ASSERT_FALSE(summoned().empty());
            for (const monsters* m : summoned()) {
                EXPECT_TRUE(m->type == MONS_LARGE_ABOMINATION || m->type == MONS_TENTACLED_MONSTROSITY);
                EXPECT_EQ(summon_degree(*m), 6);
            }
        }
    }
    // Both outcomes must occur among the 30 seeds, with wide margins: between 4 and 19 unanswered
    // calls pass. This leaves room for a change in the random sequence, but not for an outcome
    // that has vanished.
    EXPECT_GT(unanswered, 3);
    EXPECT_GT(answered, 10);

    // With a point to lose, the creatures come whether or not it is lost.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        clear_monsters();
        seed_rng(seed);
        // Restored for each seed, because the cast may take intelligence away and a run of losses
        // would change the case being tested.
        you.intel = 12;
        cast_summon_horrible_things(100);
        EXPECT_FALSE(was_printed("Your call goes unanswered."));
        EXPECT_FALSE(summoned().empty());
        EXPECT_TRUE(was_printed("Some Things answered your call!"));
    }
}

TEST_F(summoning, a_berserker_rages_and_stays_as_long_as_its_rage) {
    you.religion = GOD_TROG;
    // The values spread over the piety scale, so that the rule is checked for whichever creature
    // each level brings. All fit in the unsigned char that holds piety.
    for (const int piety : {50, 140, 170, 200}) {
        SCOPED_TRACE(piety);
        clear_monsters();
        you.piety = static_cast<unsigned char>(piety);
        summon_berserker();
        const auto allies = summoned();
        // Exactly one ally is required before the first element is used.
        ASSERT_EQ(allies.size(), 1u);
        const monsters& m = *allies[0];
        EXPECT_TRUE(m.flags & MF_GOD_GIFT);
        const monster_enchantment rage = monster_get_enchantment(m, ench_berserk, 0);
        const monster_enchantment stay = monster_get_enchantment(m, ench_abjuration, 0);
        // Confirms that the rage is really there. Without it, the comparison of durations below
        // could succeed on two empty enchantments.
        ASSERT_EQ(rage.kind, ench_berserk);
        EXPECT_EQ(stay.duration, rage.duration);
        // The maximum has to match as well, not just the time left, so that the stay is set up as
        // a copy of the rage.
        EXPECT_EQ(stay.maximum_duration, rage.duration);
    }
}

TEST_F(summoning, beasts_are_at_most_eight) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        clear_monsters();
        seed_rng(seed);
        // A power of 300 presses against the upper limit, which must still hold at eight.
        summon_beasts(300);
        const auto beasts = summoned();
        EXPECT_GE(beasts.size(), 1u);
        EXPECT_LE(beasts.size(), 8u);
        for (const monsters* m : beasts)
            EXPECT_EQ(summon_degree(*m), 4);
    }
}

TEST_F(summoning, with_no_free_cell_nothing_comes_and_nothing_breaks) {
    // Walls all round the player within the placement's reach.
    for (int x = 45; x <= 65; ++x)
        for (int y = 45; y <= 65; ++y)
            if (coord_def(x, y) != you.grid_pos)
                current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(feat_rock);
    // Each way of reporting failure is covered: false from the swarm and -1 from the single
    // creature. The three calls after them return nothing, so only the empty monster table shows
    // that they coped.
    EXPECT_FALSE(cast_summon_swarm(200, false, false));
    EXPECT_EQ(cast_summon_creature(200, MONS_ICE_BEAST, false), -1);
    cast_summon_small_mammals(200);
    summon_berserker();
    summon_beasts(100);
    EXPECT_TRUE(summoned().empty());
    EXPECT_TRUE(was_printed("You see a puff of smoke."));
}

}  // namespace

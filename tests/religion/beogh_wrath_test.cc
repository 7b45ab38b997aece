// Beogh's own wrath: followers who desert him and the player, and his anger at a destroyed idol.
#include "religion/divine_retribution.h"

#include <string>
#include <vector>

#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "monsters/monster_enchantments.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "religion/penance.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"
#include "wrath_level.h"

namespace {

// A bit in the monster's flags. It is what separates a follower, who may desert, from an orc who
// is merely friendly and stays.
constexpr unsigned converted_mark = 0x800;

// Lines up friendly orcs east of the player and sets up a worshipper they are ready to leave. The
// slot is the monster's index on the level, so orcs in one test need different slots as well as
// different distances. The reference returned stays tied to that monster, which lets a test read
// its attitude after the god has acted.
class beogh_wrath_test : public wrath_level {
protected:
    // A friendly orc the steps away east; a follower when it carries the conversion mark.
    static monsters& orc_at(int slot, int steps, bool follower, int type = MONS_ORC) {
        monsters& orc = make(slot, type, (hex_pos(you.grid_pos) + hex_dir_east * steps).cell, BEH_SEEK);
        orc.attitude = ATT_FRIENDLY;
        if (follower)
            orc.flags |= converted_mark;
        return orc;
    }
    // A Beogh worshipper whose followers have nothing to hold them back.
    static void scorned_worshipper() {
        set_up(GOD_BEOGH, 0, GOD_BEOGH, 0, 10);
        you.species = SPECIES_HILL_ORC;
        you.skills[SKILL_INVOCATIONS] = 0;
    }
};

// Two orcs stay for different reasons: the one 4 steps away lacks the mark, and the one 12 steps
// away has it but is too far off. Those who leave need the player as their foe too, since a
// hostile attitude alone does not say whom they go for.
TEST_F(beogh_wrath_test, marked_orcs_near_the_player_turn_on_the_player) {
    seed_rng(4);
    scorned_worshipper();
    monsters& near = orc_at(0, 2, true);
    monsters& warrior = orc_at(1, 3, true, MONS_ORC_WARRIOR);
    monsters& unmarked = orc_at(2, 4, false);
    monsters& far = orc_at(3, 12, true);
    see_around();
    EXPECT_TRUE(beogh_followers_abandon());
    EXPECT_EQ(near.attitude, ATT_HOSTILE);
    EXPECT_EQ(warrior.attitude, ATT_HOSTILE);
    EXPECT_EQ(near.foe, FOE_PLAYER);
    EXPECT_EQ(unmarked.attitude, ATT_FRIENDLY);
    EXPECT_EQ(far.attitude, ATT_FRIENDLY);
    EXPECT_TRUE(printed_in_order({"Beogh booms out: \"Who do you think you are?\"",
                                  "Your followers decide to abandon you."}));
}

// The words compare those who leave with those who could. Two followers with one held gives "One
// of", three with one held leaves two and gives "Some of". A lone follower who leaves gets the
// plural sentence, so the case where everybody goes must be decided before the case where one
// goes.
TEST_F(beogh_wrath_test, the_words_of_desertion_count_who_was_seen_leaving) {
    const struct {
        const char* what;
        int followers;
        int held;  // followers confused or paralysed, who stay
        const char* said;
    } rows[] = {
        {"one of two", 2, 1, "One of your followers decides to abandon you."},
        {"two of three", 3, 1, "Some of your followers decide to abandon you."},
        {"a lone follower", 1, 0, "Your followers decide to abandon you."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        seed_rng(9);
        scorned_worshipper();
        for (int i = 0; i < row.followers; ++i) {
            monsters& orc = orc_at(i, i + 1, true);
            if (i < row.held)
                monster_add_enchantment(orc, monster_enchantment(i % 2 == 0 ? ench_confusion : ench_paralysis, 1,
                                                                 ench_source_other, 0));
        }
        see_around();
        EXPECT_TRUE(beogh_followers_abandon());
        EXPECT_TRUE(was_printed(row.said)) << message_log();
        // Holding starts at slot 0, so this orc stays friendly in each row that holds somebody and
        // must turn hostile in the row that holds nobody.
        EXPECT_EQ(current_level.mons[0].attitude, row.held > 0 ? ATT_FRIENDLY : ATT_HOSTILE);
    }
}

// The friendly orc is there on purpose: without the mark he does not count. Beogh's booming line
// must wait until a follower is known to leave, or it would be printed here.
TEST_F(beogh_wrath_test, without_followers_nobody_leaves_and_nothing_is_said) {
    scorned_worshipper();
    orc_at(0, 2, false);
    EXPECT_FALSE(beogh_followers_abandon());
    EXPECT_TRUE(printed_messages().empty());
}

// The desertion is a step inside excommunicate, so beogh_followers_abandon is not called here. It
// comes after the two messages about the lost faith, and the order is part of the check.
TEST_F(beogh_wrath_test, deserting_beogh_costs_him_his_followers) {
    seed_rng(2);
    scorned_worshipper();
    you.piety = 30;
    monsters& orc = orc_at(0, 2, true);
    see_around();
    excommunicate();
    EXPECT_EQ(orc.attitude, ATT_HOSTILE);
    EXPECT_TRUE(printed_in_order({"You have lost your religion!", "Beogh does not appreciate desertion!",
                                  "Beogh booms out: \"Who do you think you are?\""}));
}

TEST_F(beogh_wrath_test, a_worshipper_who_destroys_an_idol_is_always_taunted_and_smitten) {
    const std::vector<std::string> taunts = {"Beogh fumes, \"This is no small sin, orc. Repent!\"",
                                             "Beogh whispers, \"You will pay for this transgression.\"",
                                             "Beogh rages, \"An eye for an eye...\""};
    std::set<std::string> heard;
    // Each seed starts again from set_up, so hit points and piety are judged for one smiting at a
    // time. The taunts are gathered over all 30 runs, because one run does not show that each of
    // the three can be chosen.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        seed_rng(seed);
        set_up(GOD_BEOGH, 100, GOD_BEOGH, 0, 10);
        you.species = SPECIES_HILL_ORC;
        beogh_idol_destroyed();
        EXPECT_TRUE(was_printed("Beogh smites you!"));
        EXPECT_LT(you.hp, 5000);
        // No victim, so the friend's attack costs no piety.
        EXPECT_EQ(you.piety, 100);
        for (const std::string& taunt : taunts)
            if (was_printed(taunt))
                heard.insert(taunt);
    }
    EXPECT_EQ(heard.size(), taunts.size());
}

// Three outcomes are possible: nothing happens, Okawaru steps in, or Beogh strikes. Piety of 200
// gives the player's own god reason to help. More than 40 of the 120 runs must pass without a
// message, which relies on each run starting with an empty log.
TEST_F(beogh_wrath_test, another_gods_follower_may_be_spared_or_shielded_by_the_own_god) {
    std::set<std::string> said;
    int untouched = 0;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        seed_rng(seed);
        set_up(GOD_OKAWARU, 200, GOD_NONE, 0, 10);
        you.species = SPECIES_HUMAN;
        beogh_idol_destroyed();
        untouched += printed_messages().empty();
        gather_said(said);
    }
    EXPECT_GT(untouched, 40);
    // The set holds a line once however often it was printed, so a count of 1 means that it was
    // heard in at least one run, not in exactly one.
    EXPECT_EQ(said.count("Mortal, I have averted the wrath of Beogh... this time."), 1u);
    EXPECT_EQ(said.count("Beogh is not amused about the destruction of his idols."), 1u);
    EXPECT_EQ(said.count("Beogh seems highly displeased."), 1u);
    EXPECT_EQ(said.count("Beogh smites you!"), 1u);
}

// The species chooses the speech here, not the worship: a hill orc who follows Trog is addressed
// directly, while the human above only learns that Beogh is displeased.
TEST_F(beogh_wrath_test, a_hill_orc_of_another_god_hears_beoghs_own_voice) {
    std::set<std::string> said;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        seed_rng(seed);
        set_up(GOD_TROG, 0, GOD_NONE, 0, 10);
        you.species = SPECIES_HILL_ORC;
        beogh_idol_destroyed();
        gather_said(said);
    }
    EXPECT_EQ(said.count("Beogh's voice booms out: \"Heretic, die!\""), 1u);
    EXPECT_EQ(said.count("You hear Beogh's thundering voice: \"Suffer, infidel!\""), 1u);
}

TEST_F(beogh_wrath_test, beoghs_dancing_weapons_wield_known_weapons_of_orc_slaying) {
    int dancers = 0;
    // The punishment is drawn at random, so seeds are tried until one brings dancing weapons. The
    // search then stops, after checking each dancer of that run.
    for (unsigned seed = 1; seed <= 200 && dancers == 0; ++seed) {
        seed_rng(seed);
        set_up(GOD_NONE, 0, GOD_BEOGH, 50, 10);
        divine_retribution(GOD_BEOGH);
        for (const monsters& m : current_level.mons) {
            if (m.type != MONS_DANCING_WEAPON)
                continue;
            ++dancers;
            // This has to stop the test at once, because the next line uses the value as an index
            // into the level's items.
            ASSERT_NE(m.inventory[MSLOT_WEAPON], NO_ITEM);
            const item_record& weapon = current_level.items[m.inventory[MSLOT_WEAPON]];
            EXPECT_EQ(weapon_brand(weapon), SPWPN_ORC_SLAYING);
            EXPECT_TRUE((weapon.flags & IFLAG_KIND_KNOWN) != 0);
            EXPECT_GE(weapon.plus, 0);
            EXPECT_LE(weapon.plus, 2);
            EXPECT_EQ(m.attitude, ATT_HOSTILE);
        }
    }
    // Without this the test would pass when no seed brought a dancing weapon, as none of the
    // checks inside the loop would have run.
    EXPECT_GT(dancers, 0);
}

}  // namespace

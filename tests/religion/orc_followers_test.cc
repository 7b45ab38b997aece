// Orcs joining a hill orc follower of Beogh: kneeling, surrendering, and surrender at death.
#include <gtest/gtest.h>

#include <string>

#include "altar_level.h"
#include "../support/beogh_follower.h"
#include "../support/item_builder.h"
#include "../support/seeded_draws.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_surrender.h"
#include "names/god_names.h"
#include "names/species.h"
#include "religion/orc_conversion.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

using orc_followers = altar_level;

// Looks through the whole history and not just the newest line, because the surrender's words are
// spread over two messages.
bool any_printed_containing(const std::string& part) {
    for (const std::string& said : printed_messages())
        if (said.find(part) != std::string::npos)
            return true;
    return false;
}

// Which words are spoken and how many hit points come back depend on draws, so twenty seeds are
// tried and only the limits are checked.
TEST_F(orc_followers, a_beaten_orc_surrenders_and_comes_back_with_a_few_hit_points) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seed_rng(seed);
        messages.history.clear();
        monsters& orc = make(0, MONS_ORC, (hex_pos(you.grid_pos) + hex_dir_east * 2).cell, BEH_SEEK);
        // Having no hit points left makes this a surrender. The next test makes the same call for
        // an orc in full health, which kneels and may say nothing.
        orc.hit_points = 0;
        orc.max_hit_points = 3;
        convert_orc_to_follower(orc, false);
        EXPECT_GE(orc.hit_points, 1);
        // The upper limit is the orc's own maximum of 3, so the surrender may heal it fully but
        // not beyond that.
        EXPECT_LE(orc.hit_points, 3);
        EXPECT_EQ(orc.attitude, ATT_FRIENDLY);
        EXPECT_TRUE((orc.flags & MF_GOD_GIFT) != 0);
        // The surrender always pleads on a line of its own.
        ASSERT_EQ(printed_messages().size(), 2U);
        // The pleading is drawn from several texts; either fragment marks one of them.
        EXPECT_TRUE(any_printed_containing("surrender") || any_printed_containing("knees. "));
    }
}

// Counts messages to tell the two cases apart: one line is the kneeling alone, two are the
// kneeling and a speech.
TEST_F(orc_followers, a_kneeling_orc_is_silent_one_time_in_three_and_an_unseen_one_always) {
    int silent = 0;
    int spoke = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        seed_rng(seed);
        messages.history.clear();
        monsters& orc = make(0, MONS_ORC, (hex_pos(you.grid_pos) + hex_dir_east * 2).cell, BEH_SEEK);
        convert_orc_to_follower(orc, false);
        const std::size_t lines = printed_messages().size();
        ASSERT_TRUE(lines == 1 || lines == 2);
        (lines == 1 ? silent : spoke) += 1;
    }
    // One in three of 60 seeds means about 20 silent orcs and 40 that speak. The limits are set
    // well away from those numbers, so a small change in the order of draws does not break the
    // test.
    EXPECT_GT(silent, 5);
    EXPECT_GT(spoke, silent);

    messages.history.clear();
    // The second orc takes slot 1 and a cell of its own, apart from the last orc of the loop.
    monsters& unseen = make(1, MONS_ORC, (hex_pos(you.grid_pos) + hex_dir_east * 3).cell, BEH_SEEK);
    monster_add_enchantment(unseen, monster_enchantment(ench_invisible, 1, ench_source_other, 50));
    convert_orc_to_follower(unseen, true);
    EXPECT_TRUE(printed_messages().empty());
    // The silence must come from the orc being unseen and not from a failed conversion.
    EXPECT_EQ(unseen.attitude, ATT_FRIENDLY);
}

// Surrender at death rests on a roll, so up to 40 seeds are tried and the loop stops at the first
// that succeeds. High piety and level give the player a good chance on each.
TEST_F(orc_followers, an_orc_killed_by_a_pious_hill_orc_may_surrender_instead_of_dying) {
    you.species = SPECIES_HILL_ORC;
    you.religion = GOD_BEOGH;
    you.piety = 200;
    you.experience_level = 27;
    const coord_def cell = (hex_pos(you.grid_pos) + hex_dir_east * 2).cell;
    bool surrendered = false;
    for (unsigned seed = 1; seed <= 40 && !surrendered; ++seed) {
        seed_rng(seed);
        monsters& orc = make(0, MONS_ORC, cell, BEH_SEEK);
        orc.hit_dice = 10;
        // The orc is already below zero when kill_monster is called, as after a deadly blow, so
        // the call has to choose between death and surrender.
        orc.hit_points = -2;
        kill_monster(orc, kill_you, NO_MONSTER);
        // The slot still holding an orc after the kill is the sign that it was spared.
        surrendered = current_level.mons[0].type == MONS_ORC;
    }
    ASSERT_TRUE(surrendered);
    EXPECT_EQ(current_level.mons[0].attitude, ATT_FRIENDLY);
    EXPECT_GE(current_level.mons[0].hit_points, 1);
}

// Each row spoils one condition of the setup that succeeds in the test above: the species, the
// god, the piety, the killer, or the orc's being hostile in the first place. Piety 74 lies just
// under the limit, as 75 is enough in the table of sleeping orcs below.
TEST_F(orc_followers, no_surrender_without_the_conditions) {
    struct row {
        int species;
        int god;
        int piety;
        int killer;
        bool friendly;
    };
    const row rows[] = {
        {SPECIES_HUMAN, GOD_BEOGH, 200, kill_you, false},
        {SPECIES_HILL_ORC, GOD_TROG, 200, kill_you, false},
        {SPECIES_HILL_ORC, GOD_BEOGH, 74, kill_you, false},
        {SPECIES_HILL_ORC, GOD_BEOGH, 200, kill_mon, false},
        {SPECIES_HILL_ORC, GOD_BEOGH, 200, kill_you, true},
    };
    for (const row& r : rows) {
        you.species = r.species;
        you.religion = r.god;
        you.piety = static_cast<unsigned char>(r.piety);
        you.experience_level = 27;
        // A single refusal could be mere bad luck with the roll, so every row has to refuse under
        // twenty seeds.
        for (unsigned seed = 1; seed <= 20; ++seed) {
            seed_rng(seed);
            monsters& orc = make(0, MONS_ORC, (hex_pos(you.grid_pos) + hex_dir_east * 2).cell, BEH_SEEK);
            orc.hit_dice = 10;
            orc.hit_points = -2;
            if (r.friendly)
                orc.attitude = ATT_FRIENDLY;
            EXPECT_FALSE(monster_surrender(orc, r.killer)) << r.species << " " << r.god << " " << r.piety;
        }
    }
}

// A hill orc of Beogh whose roll can pass against a small orc, and a sleeping orc beside him.
class sleeping_orc_offer : public orc_followers {
protected:
    void SetUp() override {
        // The base class has to set up the level and the player first, since the next line turns
        // that player into Beogh's follower.
        orc_followers::SetUp();
        become_beogh_follower(200, 27);
    }
    // Returns a reference to slot 0, so a second call overwrites the orc that an earlier call
    // handed out. Finish all checks on one orc before asking for the next.
    monsters& sleeping_orc() {
        // Blanking the slot drops the flags of the last orc. A leftover MF_ORC_REACTION_TRIED
        // would keep the new one from being offered at all.
        current_level.mons[0] = monsters();
        monsters& orc = make(0, MONS_ORC, (hex_pos(you.grid_pos) + hex_dir_east * 2).cell, BEH_SLEEP);
        orc.hit_dice = 3;
        return orc;
    }
    // The roll's four draws: the player's piety and level, the orc's hit dice and the five.
    static void seed_passing_roll() { seed_with_draws({{13, 12, 12}, {13, 12, 12}, {3, 0, 0}, {5, 0, 0}}); }
    // The reverse of the passing roll: the player's two draws come out at 0, and the orc's at
    // their highest, 2 out of three and 4 out of five.
    static void seed_failing_roll() { seed_with_draws({{13, 0, 0}, {13, 0, 0}, {3, 2, 2}, {5, 4, 4}}); }
};

// The first two rows are accepted, and each later one changes a single condition. Piety 75 against
// 74 pins the limit. Attitude defaults to hostile, so only the friendly orc has to name it.
TEST_F(sleeping_orc_offer, who_may_offer_which_sleeping_orc) {
    struct row {
        const char* name;
        int species;
        int god;
        int penance;
        int piety;
        int type;
        int behaviour;
        bool offered;
        int attitude = ATT_HOSTILE;
    };
    const row rows[] = {
        {"a pious hill orc and a sleeping orc", SPECIES_HILL_ORC, GOD_BEOGH, 0, 75, MONS_ORC, BEH_SLEEP, true},
        {"an orc warrior is of the orc species", SPECIES_HILL_ORC, GOD_BEOGH, 0, 200, MONS_ORC_WARRIOR, BEH_SLEEP, true},
        {"another species", SPECIES_HUMAN, GOD_BEOGH, 0, 200, MONS_ORC, BEH_SLEEP, false},
        {"another god", SPECIES_HILL_ORC, GOD_TROG, 0, 200, MONS_ORC, BEH_SLEEP, false},
        {"penance", SPECIES_HILL_ORC, GOD_BEOGH, 3, 200, MONS_ORC, BEH_SLEEP, false},
        {"piety 74", SPECIES_HILL_ORC, GOD_BEOGH, 0, 74, MONS_ORC, BEH_SLEEP, false},
        {"an awake orc", SPECIES_HILL_ORC, GOD_BEOGH, 0, 200, MONS_ORC, BEH_SEEK, false},
        {"not an orc", SPECIES_HILL_ORC, GOD_BEOGH, 0, 200, MONS_GOBLIN, BEH_SLEEP, false},
        {"a friendly orc", SPECIES_HILL_ORC, GOD_BEOGH, 0, 200, MONS_ORC, BEH_SLEEP, false, ATT_FRIENDLY},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        you.species = r.species;
        you.religion = r.god;
        // Written for every row, so that the 3 of the penance row does not carry over and make the
        // later rows refuse for the wrong reason.
        you.penance[GOD_BEOGH] = static_cast<unsigned char>(r.penance);
        you.piety = static_cast<unsigned char>(r.piety);
        current_level.mons[0] = monsters();
        monsters& m = make(0, r.type, (hex_pos(you.grid_pos) + hex_dir_east * 2).cell, r.behaviour);
        m.attitude = r.attitude;
        EXPECT_EQ(beogh_takes_sleeping_orc(m), r.offered);
    }
}

TEST_F(sleeping_orc_offer, a_passing_roll_makes_the_orc_a_follower_and_a_failing_one_marks_it) {
    monsters& joins = sleeping_orc();
    seed_passing_roll();
    beogh_convert_orc(joins, 1);
    EXPECT_EQ(joins.attitude, ATT_FRIENDLY);
    // The mask picks out three flags and the comparison wants all of them set, whatever other
    // flags the orc has.
    EXPECT_EQ(joins.flags & (MF_CREATED_FRIENDLY | MF_GOD_GIFT | MF_ORC_REACTION_TRIED),
              MF_CREATED_FRIENDLY | MF_GOD_GIFT | MF_ORC_REACTION_TRIED);
    // The orc was seen, so it kneels in one of its three ways.
    ASSERT_FALSE(printed_messages().empty());
    // Searching backwards from position 0 can only match at the very start, so this tests how the
    // sentence begins.
    EXPECT_EQ(printed_messages().front().rfind("The orc ", 0), 0U) << printed_messages().front();

    messages.history.clear();
    // This orc replaces the first one in slot 0, and from here on the name joins refers to it too.
    monsters& stays = sleeping_orc();
    seed_failing_roll();
    beogh_convert_orc(stays, 1);
    EXPECT_EQ(stays.attitude, ATT_HOSTILE);
    EXPECT_TRUE(stays.flags & MF_ORC_REACTION_TRIED);
    EXPECT_TRUE(printed_messages().empty());
    // Offered once: a later blow with a passing roll takes nothing more from it.
    seed_passing_roll();
    // The same orc is struck again without being rebuilt, so only its mark can be what stops a
    // roll that would pass.
    beogh_convert_orc(stays, 1);
    EXPECT_EQ(stays.attitude, ATT_HOSTILE);
    EXPECT_FALSE(stays.flags & MF_GOD_GIFT);
}

// Besides leaving the orc as it was, a refusal must use no random numbers, or it would shift every
// later draw in the game.
TEST_F(sleeping_orc_offer, a_friend_a_marked_orc_and_a_dead_one_are_not_offered_and_draw_nothing) {
    struct row {
        const char* name;
        void (*change)(monsters&);
    };
    const row rows[] = {
        {"friendly", [](monsters& m) { m.attitude = ATT_FRIENDLY; }},
        {"already offered", [](monsters& m) { m.flags |= MF_ORC_REACTION_TRIED; }},
        {"killed by the hit", [](monsters& m) { m.hit_points = 0; }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        messages.history.clear();
        monsters& orc = sleeping_orc();
        r.change(orc);
        // A copy is needed here, because orc refers to the slot itself and would show any change
        // on both sides of the comparison.
        const monsters before = orc;
        seed_rng(5);
        const int first_draw = random2(1000);
        // Seeding again with the same number rewinds the generator. If the call below draws
        // nothing, the next draw is again the first one noted above.
        seed_rng(5);
        beogh_convert_orc(orc, 1);
        EXPECT_EQ(random2(1000), first_draw);
        EXPECT_EQ(orc.attitude, before.attitude);
        EXPECT_EQ(orc.flags, before.flags);
        EXPECT_TRUE(printed_messages().empty());
    }
}

// The loop goes on until both outcomes of the coin have been seen. An orc that flinches stays
// hostile but is marked all the same, so it has used up its one offer.
TEST_F(sleeping_orc_offer, an_orc_slaying_weapon_makes_the_won_orc_flinch_on_a_coin) {
    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_MACE)).special = SPWPN_ORC_SLAYING;
    // The equipment entry holds a pack slot, so 0 means the mace put there on the line above is
    // wielded.
    you.equipment[EQ_WEAPON] = 0;
    int flinched = 0;
    int joined = 0;
    // Every seed here passes the roll; the coin after it decides.
    for (unsigned seed = 0; flinched == 0 || joined == 0;) {
        messages.history.clear();
        monsters& orc = sleeping_orc();
        // The search starts one past the seed used last, so every round gets a new one. Only the
        // four draws of the roll are fixed; the coin that follows is free to differ.
        seed = seed_with_draws({{13, 12, 12}, {13, 12, 12}, {3, 0, 0}, {5, 0, 0}}, seed + 1);
        beogh_convert_orc(orc, 1);
        EXPECT_TRUE(orc.flags & MF_ORC_REACTION_TRIED);
        if (orc.attitude == ATT_HOSTILE) {
            ++flinched;
            ASSERT_EQ(printed_messages().size(), 1U);
            EXPECT_EQ(printed_messages().front(), "The orc flinches from your weapon.");
        } else {
            ++joined;
        }
    }
}

TEST_F(sleeping_orc_offer, an_unseen_orc_joins_without_a_word) {
    monsters& orc = sleeping_orc();
    monster_add_enchantment(orc, monster_enchantment(ench_invisible, 1, ench_source_other, 50));
    seed_passing_roll();
    beogh_convert_orc(orc, 1);
    // The seen orc of the earlier test kneels with a message after the same roll, so here only the
    // invisibility accounts for the silence.
    EXPECT_EQ(orc.attitude, ATT_FRIENDLY);
    EXPECT_TRUE(printed_messages().empty());
}

}  // namespace

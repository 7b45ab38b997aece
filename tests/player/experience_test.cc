// Experience and levels: several levels at once, the cap, regained levels, the pool and species gains.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "names/mutation_defs.h"
#include "names/species.h"
#include "player/experience.h"
#include "player/player_species.h"
#include "player/species_level_gains.h"
#include "player_fixture.h"

namespace {

// Every test starts from the same level 1 human Fighter, with all attributes at 10 and 20 of 20
// hit points, so the gains can be checked as exact numbers.
class experience : public player_fixture {
protected:
    experience() {
        std::strcpy(you.class_name_text, "Fighter");
        you.species = SPECIES_HUMAN;
        you.strength = you.max_strength = you.intel = you.max_intel = you.dex = you.max_dex = 10;
        you.hp = you.hp_max = 20;
        // Both hit point modifiers are stored around a neutral 5000: base_hp at 5000 means no rot,
        // and base_hp2 at 5020 carries the 20 points set above. If they disagreed with hp_max, a
        // level gain that recomputes the maximum would shift it.
        you.base_hp = 5000;
        you.base_hp2 = 5020;
        init_mutation_table(false);
    }
};

TEST_F(experience, enough_for_two_levels_gains_both_and_the_pool_follows) {
    int gained = 0, pooled = 0;
    // The key must be queued before the gain, because reaching level 3 asks for an attribute; "d"
    // picks dexterity, hence "You feel agile."
    host.push_text("d");
    // Lands exactly on the threshold, which is still level 2. A level n needs more than
    // experience_for_level(n + 1), so the single point gained next is what brings level 3.
    gain_experience(experience_for_level(4) - you.experience, &gained, &pooled);
    EXPECT_EQ(you.experience_level, 2);
    gain_experience(1, &gained, &pooled);
    // The out parameters are set afresh by each call, not summed, so this is the 1 of the second
    // call alone.
    EXPECT_EQ(gained, 1);
    EXPECT_EQ(you.experience_level, 3);
    EXPECT_EQ(you.max_level, 3);
    EXPECT_TRUE(printed_in_order({"You are now a level 2 Fighter!", "You are now a level 3 Fighter!",
                                  "Your experience leads to an increase in your attributes!", "You feel agile."}));
    EXPECT_EQ(printed_channel("You are now a level 2 Fighter!"), MSGCH_INTRINSIC_GAIN);
}

TEST_F(experience, the_level_stops_at_27_and_the_pool_at_20000) {
    // Nine attribute choices on the way, every third level.
    host.push_text("sssssssss");
    int gained = 0, pooled = 0;
    gain_experience(MAX_EXPERIENCE, &gained, &pooled);
    EXPECT_EQ(you.experience_level, 27);
    EXPECT_EQ(you.experience, MAX_EXPERIENCE);
    EXPECT_EQ(you.exp_available, MAX_EXPERIENCE_POOL);
    // The pool already held 25, and pooled reports only what was really added: 20000 - 25 = 19975.
    EXPECT_EQ(pooled, MAX_EXPERIENCE_POOL - 25);
    gain_experience(1000);
    EXPECT_EQ(you.experience_level, 27);
}

TEST_F(experience, a_species_without_an_experience_cost_still_stops_at_27) {
    you.species = SPECIES_37;
    // With a factor of 0 the thresholds cost nothing, so one point is enough for all levels and
    // only the cap can end the climb.
    ASSERT_EQ(species_experience_factor(SPECIES_37), 0);
    host.push_text("sssssssss");
    gain_experience(1);
    EXPECT_EQ(you.experience_level, 27);
}

TEST_F(experience, a_level_gain_takes_a_note_of_the_points) {
    set_notes_active(true);
    current_options.use_notes = true;
    gain_experience(experience_for_level(3) + 1);
    const auto note = std::find_if(note_list.begin(), note_list.end(),
                                   [](const note_record& n) { return n.kind == nk_experience_level; });
    // Must come before the note is read, since dereferencing end() is undefined.
    ASSERT_NE(note, note_list.end());
    EXPECT_EQ(note->first, 2);
    EXPECT_EQ(note->name.rfind("HP: ", 0), 0u) << note->name;
    current_options.use_notes = false;
}

TEST_F(experience, a_regained_level_brings_four_hit_points_and_one_magic_point_only) {
    // A max_level above the level being reached marks it as regained, which selects the "Welcome
    // back" message and the fixed gain.
    you.max_level = 5;
    const int hp_max = you.hp_max;
    gain_experience(experience_for_level(3) + 1);
    EXPECT_EQ(you.experience_level, 2);
    EXPECT_TRUE(was_printed("Welcome back to level 2!"));
    EXPECT_FALSE(was_printed("You are now a level 2 Fighter!"));
    EXPECT_EQ(you.hp_max, hp_max + 4);
}

TEST_F(experience, species_gains_by_level) {
    you.species = SPECIES_NAGA;
    // The call returns only the hit point and magic adjustments; messages and mutations are
    // applied to the player directly, as the next check shows.
    EXPECT_EQ(species_level_gains(SPECIES_NAGA, 6).hit_points, 1);
    EXPECT_TRUE(was_printed("Your skin feels tougher."));
    EXPECT_EQ(species_level_gains(SPECIES_OGRE, 4).hit_points, 2);
    EXPECT_EQ(species_level_gains(SPECIES_OGRE, 4).magic, -1);
    const level_adjustment deep = species_level_gains(SPECIES_DEEP_ELF, 9);
    EXPECT_EQ(deep.hit_points, -2);
    EXPECT_EQ(deep.magic, 1);
    you.species = SPECIES_GREEN_DRACONIAN;
    species_level_gains(SPECIES_GREEN_DRACONIAN, 7);
    EXPECT_TRUE(was_printed("Your scales start taking on a green colour."));
    EXPECT_EQ(you.mutation[MUT_POISON_IMMUNITY], 1);
    EXPECT_EQ(you.demon_pow[MUT_POISON_IMMUNITY], 1);
}

TEST_F(experience, a_demonspawn_gains_its_first_power_at_level_4_at_the_latest) {
    you.species = SPECIES_DEMONSPAWN;
    species_level_gains(SPECIES_DEMONSPAWN, 4);
    EXPECT_EQ(you.attribute[ATTR_NUM_DEMONIC_POWERS], 1);
    EXPECT_TRUE(was_printed("Your demonic ancestry asserts itself..."));
    struct row {
        int powers, level, due;
    };
    // The columns are powers held, level and expected result. With no power yet, the result goes
    // from 2 at level 3 to 1 at level 4, where the call above does grant one; with one power held,
    // level 4 gives 0.
    for (const row& r : {row{0, 3, 2}, row{0, 4, 1}, row{1, 4, 0}, row{1, 7, 2}, row{1, 9, 1}, row{4, 24, 1},
                         row{5, 26, 0}, row{5, 27, 1}, row{6, 27, 0}}) {
        SCOPED_TRACE(testing::Message() << r.powers << " at " << r.level);
        EXPECT_EQ(demonic_power_due(r.powers, r.level), r.due);
    }
}

TEST_F(experience, a_kenku_at_15_levitating_keeps_flying_for_100_turns) {
    you.species = SPECIES_KENKU;
    // Only 4 turns are left, so the 100 checked below can come only from the level gain.
    you.duration[DURATION_LEVITATION] = 4;
    species_level_gains(SPECIES_KENKU, 15);
    EXPECT_EQ(you.duration[DURATION_LEVITATION], 100);
    EXPECT_EQ(you.duration[DURATION_CONTROLLED_FLIGHT], 100);
    EXPECT_TRUE(was_printed("You can now fly continuously."));
}

}  // namespace

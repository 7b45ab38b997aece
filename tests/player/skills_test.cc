/*
 * Pins down the numbers behind skill training: level thresholds, aptitudes, the cost of an
 * exercise, its gain, the order of the skills and the titles. The first tests pass plain numbers
 * to table functions. The rest use the fixture's shared `you`: a test fills the fields that
 * matter, makes a call, then reads back points, levels, experience and printed messages. Because
 * `you` keeps its values between calls, several tests put a field back before the next call.
 * Random results are checked by ranges or by cases whose outcome is fixed.
 */
#include "player/skills.h"

#include <gtest/gtest.h>

#include "names/skill_names.h"
#include "player/skill_table.h"
#include "names/species.h"
#include "player_fixture.h"

namespace {

TEST(skill_table, thresholds_aptitudes_and_names) {
    EXPECT_EQ(skill_points_needed(1), 0u);
    EXPECT_EQ(skill_points_needed(2), 200u);
    EXPECT_EQ(skill_points_needed(14), 5250u);
    EXPECT_EQ(skill_points_needed(15), 6200u);
    EXPECT_EQ(skill_cost_level_threshold(11), 11200);
    EXPECT_EQ(skill_cost_level_threshold(12), 15200);

    EXPECT_EQ(species_skill_aptitude(SKILL_SPELLCASTING, SPECIES_HUMAN), 130);
    EXPECT_EQ(species_skill_aptitude(SKILL_EVOCATIONS, SPECIES_MOUNTAIN_DWARF), 45);
    EXPECT_EQ(species_skill_aptitude(SKILL_STEALTH, SPECIES_NAGA), 40);
    EXPECT_EQ(species_skill_aptitude(SKILL_POISON_MAGIC, SPECIES_GREEN_DRACONIAN), 70);
    EXPECT_EQ(species_skill_aptitude(SKILL_EVOCATIONS, SPECIES_VAMPIRE), 105);
    EXPECT_EQ(species_skill_aptitude(SKILL_FIGHTING, SPECIES_37), 0);
    EXPECT_EQ(species_skill_aptitude(SKILL_FIGHTING, 0), 0);

    // The lookup is case-sensitive, and a name it does not know gives SKILL_FIGHTING. That result
    // alone therefore does not tell a caller that the name was unknown.
    EXPECT_EQ(skill_by_name("Traps & Doors"), SKILL_TRAPS_DOORS);
    EXPECT_EQ(skill_by_name("traps & doors"), SKILL_FIGHTING);
    EXPECT_EQ(skill_by_name(""), SKILL_FIGHTING);
}

TEST(skill_table, every_species_that_can_be_chosen_has_an_aptitude_for_every_skill) {
    for (int species = 1; species < NUM_SPECIES; ++species) {
        for (int skill = 0; skill <= SKILL_EVOCATIONS; ++skill) {
            // The skill numbers have gaps, such as 3, so unused numbers are skipped rather than
            // expected to have an aptitude.
            if (!skill_is_used(skill))
                continue;
            SCOPED_TRACE(testing::Message() << species << " " << skill);
            const int aptitude = species_skill_aptitude(skill, species);
            if (species_is_selectable(species))
                EXPECT_TRUE(aptitude >= 40 && aptitude <= 286);
            else
                EXPECT_EQ(aptitude, 0);
        }
    }
}

TEST(skill_exercise_cost, follows_the_cost_and_skill_levels) {
    // The four rows at cost level 1 show the cost rising with the skill level alone: 1, 6, 14, 66.
    // The rows at skill level 0 show it rising with the cost level alone: 1, 2, 15. The last two
    // rows both give 250, although their levels differ.
    const struct {
        int cost_level;
        int skill_level;
        int cost;
    } cases[] = {
        {1, 0, 1},   {1, 5, 6},   {5, 0, 2},    {8, 3, 9},   {11, 0, 15},
        {1, 10, 14}, {1, 16, 66}, {20, 20, 250}, {27, 26, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cost_level << "/" << c.skill_level);
        EXPECT_EQ(skill_exercise_cost(c.cost_level, c.skill_level), c.cost);
    }
}

using skills = player_fixture;

TEST_F(skills, nothing_is_exercised_without_experience_or_past_mastery) {
    you.species = SPECIES_HUMAN;
    you.exp_available = 0;
    EXPECT_EQ(exercise_skill(SKILL_AXES, 5), 0);
    EXPECT_EQ(you.skill_points[SKILL_AXES], 0u);
    // Experience is refilled so that level 27 is the one reason left for the refusal; the
    // unchanged 100 then shows that a refused exercise costs nothing.
    you.exp_available = 100;
    you.skills[SKILL_AXES] = 27;
    EXPECT_EQ(exercise_skill(SKILL_AXES, 5), 0);
    EXPECT_EQ(you.exp_available, 100);
    EXPECT_EQ(exercise_skill(3, 5), 0) << "an empty number trains nothing";
}

TEST_F(skills, a_first_level_exercise_is_scaled_by_the_stat_with_5_as_the_least) {
    you.species = SPECIES_HUMAN;
    you.exp_available = 1000;
    you.strength = 3;
    const int weak = exercise_skill_once(SKILL_POLEARMS);
    // The points go back to zero so that the strong and the weak exercise start from the same
    // untrained skill.
    you.skill_points[SKILL_POLEARMS] = 0;
    you.strength = 10;
    const int strong = exercise_skill_once(SKILL_POLEARMS);
    EXPECT_EQ(strong, 10);
    EXPECT_EQ(weak, 5);
    // Intelligence 20 doubles the usual 10 for Conjurations, while Evocations stays at 10 with the
    // same value.
    you.intel = 20;
    EXPECT_EQ(exercise_skill_once(SKILL_CONJURATIONS), 20);
    EXPECT_EQ(exercise_skill_once(SKILL_EVOCATIONS), 10) << "Evocations is not scaled";
}

TEST_F(skills, an_exercise_that_costs_too_much_pays_and_gains_a_fraction) {
    you.species = SPECIES_HUMAN;
    you.skill_cost_level = 27;
    you.skills[SKILL_STEALTH] = 5;  // cost 250 at this cost level
    // The fraction is in tenths of the full cost: 75 * 10 / 250 = 3.
    you.exp_available = 75;         // fraction 3
    you.strength = you.dex = 10;
    const int gain = exercise_skill_once(SKILL_STEALTH);
    // base becomes 0; the cross-training bonus (0-2) is scaled by 3/10 to 0, then + 3.
    EXPECT_EQ(gain, 3);
    EXPECT_GE(you.exp_available, 0);
    // At most 4 of the 75 may remain, so a gain of 3 points has still used up nearly all the
    // experience.
    EXPECT_LE(you.exp_available, 75 - 71);
    EXPECT_EQ(you.skill_points[SKILL_STEALTH], 3u);
    EXPECT_TRUE(you.redraw_experience);
}

TEST_F(skills, opposed_elements_make_most_exercises_fail_before_any_cost) {
    you.species = SPECIES_HUMAN;
    you.skills[SKILL_FIRE_MAGIC] = 5;
    you.skills[SKILL_ICE_MAGIC] = 1;
    int failures = 0;
    constexpr int tries = 9000;
    for (int i = 0; i < tries; ++i) {
        // Refilled on each try, so that successful exercises cannot drain it and turn later tries
        // into failures for lack of experience.
        you.exp_available = 1000;
        if (exercise_skill_once(SKILL_ICE_MAGIC) == 0) {
            ++failures;
            EXPECT_EQ(you.exp_available, 1000);
        }
        // A successful exercise adds points and could raise the level; setting it back keeps Ice
        // at 1 against Fire at 5 for all the tries.
        you.skills[SKILL_ICE_MAGIC] = 1;
    }
    // Seven in nine: about 7000 of 9000.
    EXPECT_GT(failures, 6750);
    // The standard deviation is about 39 (the root of 9000 * 7/9 * 2/9), so a band of 250 on each
    // side leaves more than six deviations for chance.
    EXPECT_LT(failures, 7250);
}

TEST_F(skills, a_level_gain_announces_itself_and_sets_the_order) {
    you.species = SPECIES_HUMAN;
    you.exp_available = 5000;
    you.dex = 10;
    you.skills[SKILL_DODGING] = 0;
    you.skills[SKILL_STEALTH] = 1;  // reached level 1 first
    you.skill_order[SKILL_STEALTH] = 0;
    // Level n is reached at skill_points_needed(n + 1). Level 1 needs 200 points, so 199 leaves
    // the next gain to cross the line.
    you.skill_points[SKILL_DODGING] = 199;
    exercise_skill_once(SKILL_DODGING);
    EXPECT_EQ(you.skills[SKILL_DODGING], 1);
    EXPECT_EQ(printed().back(), "You have gained Dodging skill!");
    EXPECT_EQ(last_channel(), MSGCH_INTRINSIC_GAIN);
    EXPECT_EQ(you.skill_order[SKILL_DODGING], 1);
    EXPECT_TRUE(you.redraw_evasion);
    // Both skills are at level 1, and the lower order number breaks the tie: Stealth has 0,
    // Dodging was given 1.
    EXPECT_EQ(best_skill(0, 39), SKILL_STEALTH) << "the first to reach the level stays best";

    you.skills[SKILL_DODGING] = 4;
    // The points for level 5 are stored while the level is still 4, so one exercise makes the
    // level catch up.
    you.skill_points[SKILL_DODGING] = skill_points_needed(6);
    exercise_skill_once(SKILL_DODGING);
    EXPECT_EQ(printed().back(), "Your Dodging skill increases to level 5!");

    you.skills[SKILL_STEALTH] = 3;
    you.skill_points[SKILL_STEALTH] = skill_points_needed(5);
    exercise_skill_once(SKILL_STEALTH);
    EXPECT_EQ(printed().back(), "You now peek stealthily around corners.");

    you.skills[SKILL_AXES] = 26;
    you.skill_points[SKILL_AXES] = skill_points_needed(28);
    exercise_skill_once(SKILL_AXES);
    EXPECT_EQ(printed().back(), "You have mastered Axes!");
}

TEST_F(skills, fighting_raises_the_maximum_hit_points) {
    you.species = SPECIES_HUMAN;
    you.exp_available = 5000;
    you.strength = 10;
    you.experience_level = 10;
    you.skills[SKILL_FIGHTING] = 4;
    you.skill_points[SKILL_FIGHTING] = skill_points_needed(6);
    exercise_skill_once(SKILL_FIGHTING);
    EXPECT_EQ(you.skills[SKILL_FIGHTING], 5);
    EXPECT_EQ(you.hp_max, 10);
}

TEST_F(skills, cost_level_and_initial_order) {
    you.species = SPECIES_HUMAN;
    // The total is the plain sum of the points, 2000 + 600, not weighted by aptitude.
    you.skill_points[SKILL_AXES] = 2000;
    you.skill_points[SKILL_BOWS] = 600;
    recalc_skill_cost_level();
    EXPECT_EQ(you.total_skill_points, 2600);
    EXPECT_EQ(you.skill_cost_level, 3);

    // Equal levels leave the points to decide the order, so Axes with 2000 comes before Bows with
    // 600.
    you.skills[SKILL_AXES] = you.skills[SKILL_BOWS] = 2;
    init_skill_order();
    EXPECT_EQ(you.skill_order[SKILL_AXES], 0);
    EXPECT_EQ(you.skill_order[SKILL_BOWS], 1);
    EXPECT_EQ(you.skill_order[3], 100);
    EXPECT_EQ(best_skill(0, 39), SKILL_AXES);
    // The third argument leaves one skill out, which gives the second best.
    EXPECT_EQ(best_skill(0, 39, SKILL_AXES), SKILL_BOWS);
    EXPECT_EQ(best_skill(20, 24), 0) << "a range without skills";

    you.species = SPECIES_38;
    init_skill_order();  // aptitude 0 must not divide
    EXPECT_EQ(you.skill_order[SKILL_AXES], 0);
}

TEST_F(skills, titles_by_rank_species_stats_and_god) {
    // The rows cover the lowest and highest ranks, titles that change with the species, the
    // stronger of strength and dexterity for Unarmed Combat, and Invocations with and without a
    // god. Numbers that are no skill, 22 and 45, fall back to "Adventurer".
    const struct {
        int skill;
        int level;
        int species;
        int strength;
        int dexterity;
        int god;
        const char* title;
    } cases[] = {
        {SKILL_FIGHTING, 0, 1, 10, 10, 0, "Skirmisher"},
        {SKILL_FIGHTING, 27, 1, 10, 10, 0, "Slayer"},
        {SKILL_POLEARMS, 10, SPECIES_HILL_ORC, 10, 10, 0, "Pike-Orc"},
        {SKILL_CROSSBOWS, 21, SPECIES_GNOME, 10, 10, 0, "Gnomish Ballista"},
        {SKILL_NECROMANCY, 27, SPECIES_MOUNTAIN_DWARF, 10, 10, 0, "Dwarf of Death"},
        {SKILL_UNARMED_COMBAT, 15, 1, 12, 8, 0, "Brawler"},
        {SKILL_UNARMED_COMBAT, 15, 1, 8, 12, 0, "Sensei"},
        {SKILL_INVOCATIONS, 20, 1, 10, 10, 0, "Godless"},
        {SKILL_INVOCATIONS, 20, 1, 10, 10, 1, "Worldly Agent"},
        {SKILL_DARTS, 26, SPECIES_KENKU, 10, 10, 0, "Kenku Darts Champion"},
        {22, 10, 1, 10, 10, 0, "Adventurer"},
        {45, 10, 1, 10, 10, 0, "Adventurer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(skill_title(c.skill, c.level, c.species, c.strength, c.dexterity, c.god),
                  c.title);
    }
    you.species = SPECIES_HUMAN;
    you.skills[SKILL_SHIELDS] = 9;
    EXPECT_EQ(player_title(), "Blocker");
}

}  // namespace

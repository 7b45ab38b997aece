// Gaining and losing mutations: opposites, refusals, innate levels, texts and the bounded choosers.
#include <gtest/gtest.h>

#include "names/mutation_defs.h"
#include "names/species.h"
#include "player/demonic_powers.h"
#include "player/mutation_choice.h"
#include "player/mutations.h"
#include "player_fixture.h"

namespace {

// Starts as a human with all attributes and their maxima at 10, so the gains and losses below can
// be read straight from the final numbers, such as 11 or 6.
class mutations : public player_fixture {
protected:
    mutations() {
        you.species = SPECIES_HUMAN;
        you.strength = you.max_strength = you.intel = you.max_intel = you.dex = you.max_dex = 10;
        init_mutation_table(false);
    }
    // The mutation table is global and one test below sets it up with true, which changes a
    // rarity. Building it again here keeps that out of whatever runs next.
    ~mutations() override { init_mutation_table(false); }
};

// A gain succeeds without adding anything to the named mutation: weakness drops from 2 to 1, the
// strength mutation stays at 0 and the attribute gets its point back.
TEST_F(mutations, strength_cancels_a_level_of_weakness_instead_of_growing) {
    you.mutation[MUT_WEAK] = 2;
    EXPECT_TRUE(gain_mutation(MUT_STRONG));
    EXPECT_EQ(you.mutation[MUT_WEAK], 1);
    EXPECT_EQ(you.mutation[MUT_STRONG], 0);
    EXPECT_EQ(you.strength, 11);
}

TEST_F(mutations, horns_grow_with_their_text_on_the_mutation_channel_and_a_note) {
    // Notes must be switched on before the gain, as the last note is read right after it.
    set_notes_active(true);
    EXPECT_TRUE(gain_mutation(MUT_HORNS));
    EXPECT_EQ(you.mutation[MUT_HORNS], 1);
    EXPECT_EQ(printed_channel("A pair of horns grows on your head!"), MSGCH_MUTATION);
    ASSERT_FALSE(note_list.empty());
    EXPECT_EQ(note_list.back().kind, nk_mutation_gained);
    EXPECT_TRUE(lose_mutation(MUT_HORNS));
    EXPECT_TRUE(was_printed("The horns on your head shrink away."));
    EXPECT_EQ(you.mutation[MUT_HORNS], 0);
}

TEST_F(mutations, refusals_of_resistance_body_and_species) {
    you.mutation[MUT_MUTATION_RESISTANCE] = 3;
    EXPECT_FALSE(gain_mutation(MUT_HORNS, true));
    EXPECT_TRUE(was_printed("You feel odd for a moment."));
    // Resistance is still 3 here; the third argument is what carries the gain past it. The loss
    // that follows is resisted too and has a slightly different line.
    EXPECT_TRUE(gain_mutation(MUT_HORNS, true, true));
    EXPECT_FALSE(lose_mutation(MUT_HORNS));
    EXPECT_TRUE(was_printed("You feel rather odd for a moment."));
    you.mutation[MUT_MUTATION_RESISTANCE] = 0;

    you.species = SPECIES_RED_DRACONIAN;
    // Forcing overrides the mismatch of scale colour but not every refusal: hooves on this
    // draconian, and wings or a stinger on a human, fail even when forced.
    EXPECT_FALSE(gain_mutation(MUT_GREEN_SCALES));
    EXPECT_TRUE(gain_mutation(MUT_GREEN_SCALES, true, true));
    EXPECT_FALSE(gain_mutation(MUT_HOOVES, true, true));
    you.species = SPECIES_HUMAN;
    EXPECT_FALSE(gain_mutation(MUT_LARGE_WINGS, true, true));
    EXPECT_FALSE(gain_mutation(MUT_STINGER, true, true));
}

TEST_F(mutations, innate_levels_stay_and_a_named_gain_passes_the_maximum_up_to_three) {
    EXPECT_TRUE(grant_innate_mutation(MUT_POISON_IMMUNITY, 1));
    EXPECT_EQ(you.demon_pow[MUT_POISON_IMMUNITY], 1);
    // The innate level is recorded apart from the current one and acts as a floor, so the loss is
    // refused.
    EXPECT_FALSE(lose_mutation(MUT_POISON_IMMUNITY, true));
    // The innate level already counts as 1, so two gains reach 3 and the next is refused.
    EXPECT_TRUE(gain_mutation(MUT_POISON_IMMUNITY, true, true));
    EXPECT_TRUE(gain_mutation(MUT_POISON_IMMUNITY, true, true));
    EXPECT_FALSE(gain_mutation(MUT_POISON_IMMUNITY, true, true));
    EXPECT_EQ(you.mutation[MUT_POISON_IMMUNITY], 3);
    EXPECT_EQ(mutation_note_name(MUT_POISON_IMMUNITY, 3), "Your system is immune to poisons.");
}

// Three levels of metallic scales cost 4 points of dexterity in all, 10 to 6, and removing them
// returns exactly those 4. An uneven pairing of the steps would leave the attribute off by some
// points.
TEST_F(mutations, heavy_scales_keep_dexterity_in_step_both_ways) {
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(gain_mutation(MUT_METALLIC_SCALES, false, true));
    EXPECT_EQ(you.dex, 6);
    EXPECT_TRUE(was_printed("Metallic scales cover you completely."));
    // Takes off one level per call; the loop ends when there is no level left and the call returns
    // false.
    while (lose_mutation(MUT_METALLIC_SCALES, true)) {
    }
    EXPECT_EQ(you.dex, 10);
    EXPECT_TRUE(was_printed("Your metallic scales disappear."));
}

TEST_F(mutations, an_undead_body_decomposes_instead) {
    you.undead_state = 1;
    you.hp = you.hp_max = 50;
    you.base_hp = 5000;
    bool decomposed = false;
    // A single call may do nothing, so it gets up to 20 tries. True here means that the body
    // decomposed, not that horns were gained, as the check for level 0 shows.
    for (int i = 0; i < 20 && !decomposed; ++i)
        decomposed = gain_mutation(MUT_HORNS, false);
    EXPECT_TRUE(decomposed);
    EXPECT_EQ(you.mutation[MUT_HORNS], 0);
    EXPECT_TRUE(was_printed("Your body decomposes!"));
}

TEST_F(mutations, losing_spit_poison_leaves_the_changed_ability_as_it_is) {
    you.species = SPECIES_NAGA;
    // The slot starts with ability 1, the gain turns it into 8, and the loss does not turn it back
    // to 1.
    you.ability_letter_table[0] = 1;
    bool gained = false;
    for (int i = 0; i < 20 && !gained; ++i)
        gained = gain_mutation(MUT_SPIT_POISON, false, true);
    ASSERT_TRUE(gained);
    EXPECT_EQ(you.ability_letter_table[0], 8);
    EXPECT_TRUE(lose_mutation(MUT_SPIT_POISON, true));
    EXPECT_EQ(you.ability_letter_table[0], 8);
}

// Attribute texts put the level into the sentence, so 12 works as well as 1. Numbers 66 and 200
// have no text and give an empty string.
TEST_F(mutations, note_names_of_attribute_mutations_carry_any_level) {
    EXPECT_EQ(mutation_note_name(MUT_STRONG, 12), "Your muscles are strong (Str +12).");
    EXPECT_EQ(mutation_note_name(MUT_CLUMSY, 1), "You are clumsy (Dex -1).");
    EXPECT_EQ(mutation_note_name(MUT_TOUGH_SKIN, 2), "You have very tough skin (AC +2).");
    EXPECT_EQ(mutation_note_name(66, 1), "");
    EXPECT_EQ(mutation_note_name(200, 1), "");
}

// With every mutation at its table maximum the choosers still have to return, and they report
// failure with NUM_MUTATION_TYPES, so a caller must test for that before using the result as an
// index. After the reset to 0 the same answer means that there is nothing to lose.
TEST_F(mutations, choosers_end_when_nothing_can_grow) {
    for (int m = 0; m < NUM_MUTATION_TYPES; ++m)
        you.mutation[m] = static_cast<unsigned char>(mutation_defs[m].levels);
    EXPECT_EQ(choose_random_mutation(), NUM_MUTATION_TYPES);
    EXPECT_EQ(choose_bad_mutation(), NUM_MUTATION_TYPES);
    EXPECT_EQ(choose_weighted_mutation(1, 500), NUM_MUTATION_TYPES);
    you.mutation.init(0);
    EXPECT_EQ(choose_mutation_to_lose(), NUM_MUTATION_TYPES);
}

TEST_F(mutations, counts_coverage_and_interest) {
    you.mutation[MUT_STRONG] = 10;
    you.mutation[MUT_HORNS] = 2;
    you.mutation[MUT_TOUGH_SKIN] = 1;
    you.demon_pow[MUT_TOUGH_SKIN] = 1;
    // The levels set above add up to 13 but the count is 5, so this is not a plain sum of levels.
    EXPECT_EQ(count_mutations(), 3 + 2);
    EXPECT_EQ(scale_coverage(), 1);
    you.species = SPECIES_NAGA;
    // Being a naga adds one covered part by itself, on top of the tough skin.
    EXPECT_EQ(scale_coverage(), 2);
    EXPECT_EQ(mutation_interest(MUT_TOUGH_SKIN), 8);
    EXPECT_EQ(mutation_interest(MUT_HORNS), 128);
    EXPECT_EQ(mutation_interest(MUT_SMITE), 176);
}

TEST_F(mutations, large_wings_can_be_drawn_only_by_a_draconian) {
    EXPECT_EQ(mutation_defs[MUT_LARGE_WINGS].rarity, 0);
    // Passing true raises the rarity from 0 to 1, which brings the wings into the random draw.
    init_mutation_table(true);
    EXPECT_EQ(mutation_defs[MUT_LARGE_WINGS].rarity, 1);
}

TEST_F(mutations, a_demonspawn_owning_every_power_gains_attributes_after_the_tries) {
    you.species = SPECIES_DEMONSPAWN;
    you.experience_level = 5;
    // Having all mutations at level 1 leaves no new power to find, so the tries run out and the
    // attributes rise from 10 to 11 instead. The event still counts as one demonic power.
    you.mutation.init(1);
    demonic_powers();
    EXPECT_EQ(you.attribute[ATTR_NUM_DEMONIC_POWERS], 1);
    EXPECT_TRUE(printed_in_order({"Your demonic ancestry asserts itself...", "You feel much better now."}));
    EXPECT_EQ(you.strength, 11);
    EXPECT_EQ(you.intel, 11);
    EXPECT_EQ(you.dex, 11);
}

TEST_F(mutations, only_a_demonspawn_of_level_10_or_more_is_offered_smiting) {
    you.species = SPECIES_DEMONSPAWN;
    you.experience_level = 12;
    // The choice is random, so 40 draws are made: at level 12 at least one must be smiting, while
    // at level 5 none may be.
    int smites = 0;
    for (int i = 0; i < 40; ++i)
        smites += demonic_power_try(true, 0).mutation == MUT_SMITE ? 1 : 0;
    EXPECT_GT(smites, 0);
    you.experience_level = 5;
    for (int i = 0; i < 40; ++i)
        EXPECT_NE(demonic_power_try(true, 0).mutation, MUT_SMITE);
}

}  // namespace

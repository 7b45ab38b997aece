/*
 * Drinks potions through apply_potion_effect and checks the messages, durations and statistics
 * they leave in the global player. A table covers the potion kinds at power 40, and the later
 * tests take up caps, extreme powers, resistance and species. Where a result depends on chance, a
 * test either accepts the range of the roll or seeds the generator and repeats the same draws.
 * Tests that drink several times restore a saved copy of the player wherever one drink would
 * disturb the next.
 */
#include "items/potion_effects.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/random.h"
#include "names/god_names.h"
#include "names/species.h"
#include "player/hit_points.h"
#include "player/hunger.h"
#include "pack_fixture.h"
#include "world/player.h"

namespace {

class potion_effects : public pack_fixture {
protected:
    // Later expectations count from these values: water raises nutrition from 6000 to 6020, and
    // experience lifts level 5 to 6. The history is cleared last so that setup messages cannot
    // satisfy or spoil a check.
    potion_effects() {
        you.species = SPECIES_HUMAN;
        you.hp = you.hp_max = 20;
        you.experience_level = 5;
        you.experience = 500;
        you.nutrition = 6000;
        current_options.show_more_prompts = false;
        messages.history.clear();
    }
};

// One expected outcome: the messages in the order they must appear, and a condition on the player
// to be evaluated after drinking.
struct potion_row {
    int kind;
    std::vector<std::string> said;
    std::function<bool()> holds;  // after the drink at power 40
};

// The conditions capture nothing and read the global you when called, so one static table serves
// each fresh player. Duration ranges are a fixed term plus a roll below the power: speed at power
// 40 gives 40 + 0 to 39, hence at least 40 and under 80. Rows whose condition is simply true check
// the messages alone.
const std::vector<potion_row>& potion_rows() {
    static const std::vector<potion_row> rows = {
        {POT_HEALING, {"You feel better."}, [] { return you.duration[DURATION_POISONED] == 0; }},
        {POT_HEAL_WOUNDS, {"You feel much better."}, [] { return you.hp == you.hp_max; }},
        {POT_SPEED, {"You feel yourself speed up."},
         [] { return you.duration[DURATION_HASTE] >= 40 && you.duration[DURATION_HASTE] < 80; }},
        {POT_MIGHT, {"You feel very mighty all of a sudden."},
         [] { return you.strength == 20 && you.duration[DURATION_MIGHT] >= 35 && you.duration[DURATION_MIGHT] < 75; }},
        {POT_LEVITATION, {"You feel very buoyant.", "You gently float upwards from the floor."},
         [] { return you.duration[DURATION_LEVITATION] >= 25 && you.duration[DURATION_LEVITATION] < 65; }},
        {POT_POISON, {"That liquid tasted very nasty..."},
         [] { return you.duration[DURATION_POISONED] >= 1 && you.duration[DURATION_POISONED] <= 5; }},
        {POT_STRONG_POISON, {"That liquid tasted extremely nasty..."},
         [] { return you.duration[DURATION_POISONED] >= 3 && you.duration[DURATION_POISONED] <= 15; }},
        {POT_SLOWING, {"You feel yourself slow down."},
         [] { return you.duration[DURATION_SLOW] >= 10 && you.duration[DURATION_SLOW] < 50; }},
        {POT_CONFUSION, {"You are confused."},
         [] { return you.duration[DURATION_CONFUSED] >= 3 && you.duration[DURATION_CONFUSED] <= 10; }},
        {POT_INVISIBILITY, {"You fade into invisibility!"},
         [] { return you.duration[DURATION_INVISIBLE] >= 15 && you.duration[DURATION_INVISIBLE] < 55; }},
        {POT_PORRIDGE, {"That potion was really gluggy!"}, [] { return you.nutrition == MAX_NUTRITION; }},
        {POT_DEGENERATION, {"There was something very wrong with that liquid!"},
         [] { return you.strength + you.dex + you.intel < 15 + 12 + 10; }},
        {POT_WATER, {"This tastes like water."}, [] { return you.nutrition == 6020; }},
        {POT_EXPERIENCE, {"You feel more experienced!"}, [] { return you.experience_level == 6; }},
        {POT_MAGIC, {"You feel magical!"}, [] { return you.magic_points > 0; }},
        {POT_RESTORE_ABILITIES, {"You feel refreshed."}, [] { return true; }},
        {POT_BERSERK_RAGE, {"A red film seems to cover your vision as you go berserk!", "You feel mighty!"},
         [] { return you.duration[DURATION_BERSERK] >= 20 && you.duration[DURATION_MIGHT] > 0; }},
        {POT_CURE_MUTATION, {"It has a very clean taste."}, [] { return true; }},
        {POT_MUTATION, {"You feel extremely strange."}, [] { return true; }},
        {POT_BLOOD, {"Blech - this tastes like blood!"}, [] { return true; }},
        {POT_RESISTANCE, {"You feel protected."},
         [] { return you.duration[DURATION_RESIST_FIRE] >= 10 && you.duration[DURATION_INSULATION] >= 10; }},
        {26, {"You feel bugginess flow through your body."}, [] { return true; }},
    };
    return rows;
}

}  // namespace

TEST_F(potion_effects, every_kind_acts_at_drinking_power_with_its_messages) {
    const player fresh = you;
    for (const potion_row& row : potion_rows()) {
        SCOPED_TRACE(row.kind);
        // Each row starts from the same player, an empty history and the same seed, so neither
        // effects nor messages carry over and a failing row can be repeated by itself.
        you = fresh;
        messages.history.clear();
        seed_rng(5);
        // A level gained waits for its key; what the potion did until then counts.
        run([&] { EXPECT_TRUE(apply_potion_effect(row.kind, 40)); });
        EXPECT_TRUE(printed_in_order(row.said));
        EXPECT_TRUE(row.holds());
    }
}

// The poison is the potion's roll, then the chaos god's interest of 128 draws; a resistant
// drinker is only nauseous, with neither.
TEST_F(potion_effects, poison_potions_add_their_roll_and_interest_the_chaos_god) {
    struct poison_row {
        int kind;
        bool resistant;
        int least;  // the poison is this plus random2avg (spread, 2)
        // A spread of 0 marks the resistant rows, where no poison roll is drawn at all.
        int spread;
        const char* said;
    };
    const poison_row rows[] = {
        {POT_POISON, false, 1, 5, "That liquid tasted very nasty..."},
        {POT_STRONG_POISON, false, 3, 13, "That liquid tasted extremely nasty..."},
        {POT_POISON, true, 0, 0, "You feel slightly nauseous."},
        {POT_STRONG_POISON, true, 0, 0, "You feel quite nauseous."},
    };
    const player fresh = you;
    for (const poison_row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.kind << (row.resistant ? " resistant" : ""));
        you = fresh;
        you.religion = GOD_XOM;
        if (row.resistant)
            you.duration[DURATION_RESIST_POISON] = 10;
        // A seed whose interest draw amuses the god (12 or more), replayed before the drink.
        int poison = 0;
        int interest = 0;
        unsigned seed = 1;
        // The increment runs once more after the pass that succeeds, so the seed that worked is
        // seed - 1. If seed 1 already gives an interest of 12, the loop ends with seed at 2 and
        // the replay uses 1.
        for (; interest < 12; ++seed) {
            seed_rng(seed);
            // The poison must be drawn before the interest, in the order the potion draws them, or
            // the replay would predict other numbers. For the weak poison random2avg(5, 2) yields
            // 0 to 4, so the result is 1 to 5; the strong one gives 3 + 0 to 12.
            poison = row.spread ? row.least + random2avg(row.spread, 2) : 0;
            interest = random2(128);
        }
        seed_rng(seed - 1);
        messages.history.clear();
        apply_potion_effect(row.kind, 40);
        EXPECT_TRUE(was_printed(row.said));
        EXPECT_EQ(you.duration[DURATION_POISONED], poison);
        // The interest roll itself ends up in gift_timeout. A resistant drinker leaves it at 0,
        // although the loop above found a seed for that row too.
        EXPECT_EQ(static_cast<int>(you.gift_timeout), row.resistant ? 0 : interest);
    }
}

TEST_F(potion_effects, sums_stop_at_their_caps) {
    struct cap_row {
        int kind;
        int duration;
        int cap;
    };
    const cap_row rows[] = {{POT_MIGHT, DURATION_MIGHT, 80},
                            {POT_LEVITATION, DURATION_LEVITATION, 100},
                            {POT_INVISIBILITY, DURATION_INVISIBLE, 100}};
    for (const cap_row& row : rows) {
        SCOPED_TRACE(row.kind);
        // Starting one below the cap means any real gain would pass it. Might at 79 plus its fixed
        // 35 would be 114, and must stop at 80.
        you.duration[row.duration] = row.cap - 1;
        apply_potion_effect(row.kind, 200);
        EXPECT_EQ(you.duration[row.duration], row.cap);
    }
}

TEST_F(potion_effects, resistance_never_wraps_around) {
    // Only 5 units remain below INT_MAX, while this potion adds at least 10 in the table above. An
    // unchecked signed sum would overflow, typically to a negative value, and fail the comparison.
    you.duration[DURATION_RESIST_FIRE] = INT_MAX - 5;
    apply_potion_effect(POT_RESISTANCE, 150);
    EXPECT_GE(you.duration[DURATION_RESIST_FIRE], INT_MAX - 5);
}

TEST_F(potion_effects, power_above_150_acts_as_150) {
    const player fresh = you;
    seed_rng(9);
    apply_potion_effect(POT_INVISIBILITY, 150);
    const int at_cap = you.duration[DURATION_INVISIBLE];
    // The player is restored so that the second drink does not add to the first, and the same seed
    // follows so that power is the one difference between the two results.
    you = fresh;
    seed_rng(9);
    apply_potion_effect(POT_INVISIBILITY, 1000000);
    EXPECT_EQ(you.duration[DURATION_INVISIBLE], at_cap);
}

// With power 0 the roll contributes nothing. The remaining 40, 35 and 25 are the lower bounds the
// table uses for the same three potions.
TEST_F(potion_effects, power_zero_leaves_only_the_fixed_terms) {
    apply_potion_effect(POT_SPEED, 0);
    apply_potion_effect(POT_MIGHT, 0);
    apply_potion_effect(POT_LEVITATION, 0);
    EXPECT_EQ(you.duration[DURATION_HASTE], 40);
    EXPECT_EQ(you.duration[DURATION_MIGHT], 35);
    EXPECT_EQ(you.duration[DURATION_LEVITATION], 25);
}

TEST_F(potion_effects, might_again_gives_contamination_not_strength) {
    // A running might duration is what makes this a repeat. A first drink raises strength from 15
    // to 20, whereas here it stays at 15 and contamination rises to 1.
    you.duration[DURATION_MIGHT] = 10;
    apply_potion_effect(POT_MIGHT, 40);
    EXPECT_TRUE(was_printed("You feel mightier all of a sudden."));
    EXPECT_EQ(you.strength, 15);
    EXPECT_EQ(you.magic_contamination, 1);
}

TEST_F(potion_effects, degeneration_from_elsewhere_has_no_warning) {
    // The table expects the warning at power 40, the power of drinking. At 41 and 100 the potion
    // must act without it.
    apply_potion_effect(POT_DEGENERATION, 100);
    apply_potion_effect(POT_DEGENERATION, 41);
    EXPECT_FALSE(was_printed("There was something very wrong with that liquid!"));
}

TEST_F(potion_effects, experience_at_the_top_level_only_remembers) {
    // Level 27 is the top, so the potion prints its other message and leaves the experience points
    // untouched.
    you.experience_level = 27;
    const int before = you.experience;
    apply_potion_effect(POT_EXPERIENCE, 40);
    EXPECT_TRUE(was_printed("A flood of memories washes over you."));
    EXPECT_EQ(you.experience, before);
}

TEST_F(potion_effects, vampires_get_half_and_keep_their_poison) {
    you.species = SPECIES_VAMPIRE;
    you.duration[DURATION_POISONED] = 7;
    you.disease = 30;
    // For a vampire the healing potion cures neither poison nor disease, so both values must
    // survive the drink.
    apply_potion_effect(POT_HEALING, 40);
    EXPECT_EQ(you.duration[DURATION_POISONED], 7);
    EXPECT_EQ(you.disease, 30);
    seed_rng(3);
    apply_potion_effect(POT_SPEED, 0);
    // The fixed 40 turns of speed are halved to 20; power 0 removes the roll that would blur the
    // figure.
    EXPECT_EQ(you.duration[DURATION_HASTE], 20);
    apply_potion_effect(POT_WATER, 40);
    EXPECT_TRUE(was_printed("Blech - this tastes like water."));
}

TEST_F(potion_effects, healing_at_full_health_restores_rotted_points) {
    you.base_hp = 4995;
    // The maximum has to be recalculated from the changed base before hp is filled. Otherwise the
    // player would not be at full health, and before would hold an outdated maximum.
    recalc_max_hit_points();
    you.hp = you.hp_max;
    const int before = you.hp_max;
    apply_potion_effect(POT_HEALING, 40);
    // Drinking at full health restores one point of the maximum, and current hit points rise along
    // with it.
    EXPECT_EQ(you.hp_max, before + 1);
    EXPECT_EQ(you.hp, you.hp_max);
}

TEST_F(potion_effects, kinds_beyond_the_table_do_nothing) {
    const player fresh = you;
    // Kind 26 is the last one with a message. 27 lies just past it and still answers true, but
    // prints nothing and grants no haste.
    EXPECT_TRUE(apply_potion_effect(27, 40));
    EXPECT_TRUE(printed_messages().empty());
    EXPECT_EQ(you.duration[DURATION_HASTE], fresh.duration[DURATION_HASTE]);
}

// The player's timed effects: the countdown rule, the rows' messages and the special effects.
#include "game/timed_effects.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "describe/tutorial_characters.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "names/god_names.h"
#include "options/option_values.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/walking_level.h"

namespace {

// Overriding SetUp replaces the base version, so that one is called by hand before the small room
// is drawn.
class timed_effects_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#####", "#.@.#", "#####"});
    }
};

// The first call takes 8 to 7 silently. The second reaches the warning point 6, prints the warning
// and takes the extra 3 off, leaving 3. A duration of 1 ends with the message and returns true;
// the call after that finds nothing running, so it returns false and stays silent.
TEST_F(timed_effects_test, the_countdown_warns_at_its_point_and_ends_at_one) {
    you.duration[DURATION_SWIFTNESS] = 8;
    EXPECT_FALSE(countdown_duration(DURATION_SWIFTNESS, "end", 6, 0, "warn", MSGCH_DURATION));
    EXPECT_FALSE(countdown_duration(DURATION_SWIFTNESS, "end", 6, 3, "warn", MSGCH_DURATION));
    EXPECT_EQ(you.duration[DURATION_SWIFTNESS], 3);
    EXPECT_EQ(said(), "warn");
    you.duration[DURATION_SWIFTNESS] = 1;
    EXPECT_TRUE(countdown_duration(DURATION_SWIFTNESS, "end", 6, 0, "warn", MSGCH_DURATION));
    EXPECT_FALSE(countdown_duration(DURATION_SWIFTNESS, "end", 6, 0, "warn", MSGCH_DURATION));
    EXPECT_EQ(said(), "warn|end");
    EXPECT_EQ(last_printed_channel(), MSGCH_DURATION);
}

// Each row starts at 2, so the first tick must leave 1 and the second must end the effect. The
// messages are compared after both ticks, which also proves that the first one printed nothing. An
// effect with no text ends in silence.
TEST_F(timed_effects_test, each_effect_ends_once_with_its_message) {
    struct row {
        int duration;
        const char* expiry;
    };
    const row rows[] = {
        {DURATION_ICY_ARMOUR, "Your icy armour evaporates."},
        {DURATION_SILENCE, "Your hearing returns."},
        {DURATION_REGENERATION, "Your skin stops crawling."},
        {DURATION_PRAYER, "Your prayer is over."},
        {DURATION_BREATH_WEAPON, "You have got your breath back."},
        {DURATION_STONESKIN, "Your skin feels tender."},
        {DURATION_SEE_INVISIBLE, "Your eyesight blurs momentarily."},
        {DURATION_INVISIBLE, "You flicker back into view."},
        {DURATION_PARALYSED, "You can move again."},
        {DURATION_CONFUSING_TOUCH, "Your hands stop glowing."},
        {DURATION_BLADE_BOND, "The bond with your blade fades away."},
        {DURATION_SLOW, "You feel yourself speed up."},
        {DURATION_HASTE, "You feel yourself slow down."},
        {DURATION_MIGHT, "You feel a little less mighty now."},
        {DURATION_LEVITATION, "You float gracefully downwards."},
        {DURATION_34, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.expiry);
        forget_said();
        you.duration[r.duration] = 2;
        tick_player_durations();
        EXPECT_EQ(you.duration[r.duration], 1);
        tick_player_durations();
        EXPECT_EQ(you.duration[r.duration], 0);
        EXPECT_EQ(said(), r.expiry);
    }
}

// The brand lives in the item and its timer in the player, so the expiry has to find the wielded
// weapon through the equipment slot and change that item. The reference points at the pack entry,
// which lets the test see the change. Flaming must last through the first tick, from 2 to 1.
TEST_F(timed_effects_test, a_temporary_brand_ends_by_the_weapons_name_and_leaves_it_plain) {
    item_record& sword = put_in_pack(0, make_item(ICLASS_WEAPON, WPN_LONG_SWORD));
    you.equipment[EQ_WEAPON] = 0;
    sword.special = SPWPN_FLAMING;
    you.duration[DURATION_WEAPON_BRAND] = 2;
    tick_player_durations();
    EXPECT_EQ(sword.special, SPWPN_FLAMING);
    tick_player_durations();
    EXPECT_EQ(sword.special, SPWPN_NORMAL);
    EXPECT_EQ(said(), "Your long sword goes out.");
    EXPECT_TRUE(you.wield_change);
}

TEST_F(timed_effects_test, a_fire_vulnerable_player_in_liquid_flames_burns_twice) {
    // Far more hit points than two hits of at most 100 can take, so neither species dies in the
    // test.
    you.hp = you.hp_max = 1000;
    you.time_taken = 100;
    for (const int species : {SPECIES_HUMAN, SPECIES_MUMMY}) {
        SCOPED_TRACE(species);
        you.species = species;
        forget_said();
        you.duration[DURATION_LIQUID_FLAMES] = 5;
        // Four turns are left, so reaching 0 after one tick shows that the flames removed the
        // shield and it did not run out.
        you.duration[DURATION_ICY_SHIELD] = 4;
        seed_rng(7);
        const int before = you.hp;
        tick_player_durations();
        const int lost = before - you.hp;
        EXPECT_EQ(said(), "You are covered in liquid flames!|Your icy shield dissipates!");
        EXPECT_EQ(you.duration[DURATION_ICY_SHIELD], 0);
        // Each hit is 1 to 10 times the time taken, over 10: 10 to 100, so two at least 20.
        EXPECT_GE(lost, species == SPECIES_MUMMY ? 20 : 10);
        // Refilled so that the second species starts with the same margin as the first.
        you.hp = 1000;
    }
}

// Ending a rage involves a random draw, so twenty seeds are tried and each must give exactly the
// same three messages, with no fainting among them. Exhaustion, slowness and the food cost still
// apply: nutrition falls from 5000 to 4300.
TEST_F(timed_effects_test, a_pious_trog_worshipper_never_faints_but_is_still_exhausted_and_slowed) {
    you.religion = GOD_TROG;
    you.piety = 200;
    for (int seed = 0; seed < 20; ++seed) {
        seed_rng(seed);
        forget_said();
        you.duration[DURATION_BERSERK] = 1;
        // Cleared in each round, because exhaustion and slowness from the previous seed would
        // otherwise still be running and could satisfy the checks.
        you.duration[DURATION_EXHAUSTED] = you.duration[DURATION_SLOW] = you.duration[DURATION_PARALYSED] = 0;
        you.nutrition = 5000;
        current_options.tutorial.tutorial_hints_pending[30] = true;
        tick_player_durations();
        EXPECT_EQ(said(), "You are no longer berserk.|Trog's vigour flows through your veins.|You are exhausted.");
        EXPECT_TRUE(current_options.tutorial.tutorial_hints_pending[30]) << "the slowing's hint is held back, not used up";
        EXPECT_GE(you.duration[DURATION_EXHAUSTED], 13);
        EXPECT_GT(you.duration[DURATION_SLOW], 0);
        EXPECT_EQ(you.nutrition, 4300);
    }
}

// Ending the rage applies exhaustion and slowness in one tick, but only the first may use its
// hint. Flag 37 is spent and flag 30 stays pending for a later slowing; the count of 47 is one
// below the 48 a tutorial starts with.
TEST_F(timed_effects_test, a_rage_ending_in_the_tutorial_explains_exhaustion_but_not_the_slowing) {
    start_tutorial(0);
    you.duration[DURATION_BERSERK] = 1;
    you.nutrition = 5000;
    tick_player_durations();
    EXPECT_NE(said().find("Berserking is extremely exhausting!"), std::string::npos) << said();
    EXPECT_EQ(said().find("Enchantments of all types"), std::string::npos) << said();
    EXPECT_TRUE(current_options.tutorial.tutorial_hints_pending[30]);
    EXPECT_FALSE(current_options.tutorial.tutorial_hints_pending[37]);
    EXPECT_EQ(current_options.tutorial.tutorial_hints_left, 47);
    EXPECT_GT(you.duration[DURATION_SLOW], 0);
}

// With 20 hit points the player is above the threshold, so the effect stops at once, although 15
// turns remain, and brings paralysis and confusion.
TEST_F(timed_effects_test, deaths_door_ends_early_with_paralysis_and_confusion_above_the_threshold) {
    you.hp = you.hp_max = 20;
    you.duration[DURATION_DEATHS_DOOR] = 15;
    tick_player_durations();
    EXPECT_EQ(you.duration[DURATION_DEATHS_DOOR], 0);
    EXPECT_GE(you.duration[DURATION_PARALYSED], 4);
    EXPECT_GE(you.duration[DURATION_CONFUSED], 9);
    // rfind with position 0 is a test for the start of the text: this message comes first, and
    // others may follow it.
    EXPECT_EQ(said().rfind("Your life is in your own hands once again.", 0), 0u) << said();

    forget_said();
    // With no hit points the effect keeps running. Going from 11 to 10 triggers the warning, which
    // may take further turns off, so the check is for at most 10. Paralysis and confusion from the
    // first half are still counting down, hence the search for one message instead of an exact
    // match.
    you.hp = 0;
    you.duration[DURATION_DEATHS_DOOR] = 11;
    tick_player_durations();
    EXPECT_LE(you.duration[DURATION_DEATHS_DOOR], 10);
    EXPECT_NE(said().find("Your time is quickly running out!"), std::string::npos) << said();
}

TEST_F(timed_effects_test, poison_and_disease_run_down) {
    you.hp = you.hp_max = 50;
    you.disease = 1;
    you.duration[DURATION_POISONED] = 3;
    int turns = 0;
    // The limit of 500 turns makes poison that never wears off fail the check below instead of
    // hanging the test.
    while (you.duration[DURATION_POISONED] && turns++ < 500)
        tick_player_durations();
    EXPECT_EQ(you.duration[DURATION_POISONED], 0);
    // Full health at the start means that any loss here shows the poison did damage before it
    // ended.
    EXPECT_LT(you.hp, 50);
    EXPECT_EQ(you.disease, 0);
    EXPECT_NE(said().find("You feel your health improve."), std::string::npos);
    EXPECT_NE(said().find("You feel sick."), std::string::npos);
    EXPECT_NE(said().find("You feel better."), std::string::npos);
}

}  // namespace

/*
 * Evokes spells from a wielded rod with scripted keys and checks the power, the refusals and what
 * is paid. An evocation draws its power first, then makes sure the item is a rod, picks a spell by
 * letter or from the list, checks food, charge and level in that order, and casts. Charge is kept
 * in the rod's plus and food in you.nutrition, and both must be untouched after a refusal or a
 * cancelled aim. The fixture starts each test with a fed player of level 10, and tests that change
 * this restore it where later steps need it.
 */
#include "magic/rod_spells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../items/pack_fixture.h"
#include "../support/keys_when_asked.h"
#include "../support/printed_messages.h"
#include "../support/scripted_targets.h"
#include "core/place.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "magic/spell_power.h"
#include "magic/spell_table.h"
#include "names/skill_names.h"
#include "player/hunger.h"
#include "ui/message_channel.h"
#include "world/player.h"

namespace {

constexpr int rod_slot = 0;
constexpr int shield_slot = 1;
// These are spell numbers as the spell table takes them. On the discovery rod, letter a chooses
// the first and d the second.
constexpr int detect_secret_doors = 178;
constexpr int magic_mapping = 64;

class rod_evoking : public pack_fixture {
protected:
    rod_evoking() {
        init_spell_index();
        current_options.show_more_prompts = false;
        // Aiming prompts are answered by the script and recorded, so a test can check which were
        // asked.
        use_scripted_targets();
        you.experience_level = 10;
        you.nutrition = 6000;
        you.hunger_state = HS_SATISFIED;
        messages.history.clear();
    }
    // A wielded rod of the kind, its kind known, with charge in hundredths of a magic point.
    item_record& wield_rod(int kind, int charge) {
        // The kind is marked known so that evoking does not name the rod first. One test clears
        // the flags to see that happen.
        item_record& rod = carry(rod_slot, loose_item(ICLASS_STAFF, kind, {.flags = IFLAG_KIND_KNOWN, .plus = charge}));
        you.equipment[EQ_WEAPON] = rod_slot;
        return rod;
    }
    static void wear_shield(int kind, int skill) {
        carry(shield_slot, loose_item(ICLASS_ARMOUR, kind));
        you.equipment[EQ_SHIELD] = shield_slot;
        you.skills[SKILL_SHIELDS] = skill;
    }
    // Evokes the rod with the keys typed as the prompts ask.
    int evoke(const std::string& typed) {
        keys_when_asked typing(host, typed);
        // The flag is cleared so that what a test reads afterwards comes from this evocation and
        // not an earlier one.
        you.turn_is_over = false;
        return evoke_rod_spell(rod_slot);
    }
};

TEST_F(rod_evoking, the_shield_divisor_follows_the_kind_and_the_shields_skill) {
    EXPECT_EQ(rod_casting_divisor(), 100);
    struct row {
        int kind, skill, divisor;
    };
    // Skill 27 takes the shield's extra from 50 down to 25 and the large shield's from 100 to 50.
    // The buckler's 25 falls to 13.
    const row rows[] = {
        {ARM_BUCKLER, 0, 125},       {ARM_BUCKLER, 13, 120},      {ARM_BUCKLER, 27, 113},
        {ARM_SHIELD, 0, 150},        {ARM_SHIELD, 27, 125},       {ARM_LARGE_SHIELD, 0, 200},
        {ARM_LARGE_SHIELD, 27, 150},
    };
    for (const row& r : rows) {
        SCOPED_TRACE("kind " + std::to_string(r.kind) + " skill " + std::to_string(r.skill));
        wear_shield(r.kind, r.skill);
        EXPECT_EQ(rod_casting_divisor(), r.divisor);
    }
}

TEST_F(rod_evoking, the_power_grows_with_evocations_and_shrinks_behind_a_shield) {
    EXPECT_EQ(rod_spell_power(), 5);
    wear_shield(ARM_LARGE_SHIELD, 0);
    // The bare power of 5 is divided by a divisor of 200 over 100, and 2.5 is cut to 2.
    EXPECT_EQ(rod_spell_power(), 2);
    // Evocations 10 behind a buckler at full skill: (15 + 2d10) * 100 / 113.
    wear_shield(ARM_BUCKLER, 27);
    you.skills[SKILL_EVOCATIONS] = 10;
    // The dice give 17 to 35 before the shield, which whole division by 113 turns into 15 to 30.
    // In 2000 draws missing either end is next to impossible, so both must turn up.
    bool lowest = false, highest = false;
    for (int i = 0; i < 2000; ++i) {
        const int power = rod_spell_power();
        ASSERT_GE(power, 17 * 100 / 113);
        ASSERT_LE(power, 35 * 100 / 113);
        lowest = lowest || power == 17 * 100 / 113;
        highest = highest || power == 35 * 100 / 113;
    }
    EXPECT_TRUE(lowest && highest);
}

TEST_F(rod_evoking, anything_but_a_rod_does_nothing_after_the_power_is_drawn) {
    you.skills[SKILL_EVOCATIONS] = 10;
    carry(rod_slot, loose_item(ICLASS_STAFF, STAFF_CHANNELING));
    // The generator is saved, two ten-sided dice are rolled, and the number that follows is kept
    // before the state is restored. An evocation from the same state that draws just those dice
    // must leave that same number next.
    push_rng_state();
    dice_roll_sum(2, 10);
    const std::uint32_t after_the_dice = random_int();
    pop_rng_state();
    // The slots are a staff that is no rod, a slot this test leaves unfilled, and one index beyond
    // each end of the pack.
    for (const int slot : {rod_slot, 5, -1, ENDOFPACK}) {
        SCOPED_TRACE(slot);
        messages.history.clear();
        push_rng_state();
        EXPECT_EQ(evoke_rod_spell(slot), -1);
        // Drawing no dice, or any more than the power needs, would shift the sequence and give
        // another number here.
        EXPECT_EQ(random_int(), after_the_dice);
        pop_rng_state();
        EXPECT_TRUE(only_message_is("Nothing appears to happen."));
        EXPECT_FALSE(you.turn_is_over);
    }
}

// The equipment channel shows its line but keeps none in the history.
TEST_F(rod_evoking, an_unknown_rod_is_named_when_evoked) {
    item_record& rod = wield_rod(STAFF_DISCOVERY, 1000);
    // Clearing the flags makes the kind unknown again, so the evocation has to identify it.
    rod.flags = 0;
    evoke("\x1b");
    EXPECT_TRUE(item_kind_known(rod));
    // The expected name is built after the evocation, when the kind is known, so it is the full
    // name that has to be on the screen.
    EXPECT_TRUE(on_screen(item_display_name(rod, DESC_INVENTORY_EQUIP))) << screen_text();
    EXPECT_TRUE(you.wield_change);
}

TEST_F(rod_evoking, a_rod_kind_without_a_row_holds_no_spell) {
    wield_rod(NUM_STAVES, 1000);
    // The result is 0 here, distinct from the -1 of a refusal, and no key is scripted because no
    // choice is offered.
    EXPECT_EQ(evoke(""), 0);
    EXPECT_TRUE(newest_message_is("Nothing appears to happen."));
}

TEST_F(rod_evoking, refusals_in_order_cost_nothing_and_take_no_time) {
    struct row {
        const char* name;
        // Each row's change to the player or the rod is a function without captures, run after the
        // defaults are restored.
        void (*prepare)(item_record& rod);
        const char* keys;
        const char* message;
    };
    // The spells run from a to d, so e, capitals and digits are refused. Nutrition of 5 equals the
    // lowest food cost, and it has to exceed the cost. A charge of 399 is one short of the 400
    // that spell d takes, and level 3 is one short of its 4.
    const row rows[] = {
        {"escape at the prompt", [](item_record&) {}, "\x1b", "Huh?"},
        {"a letter past the spells", [](item_record&) {}, "e", "Huh?"},
        {"a capital letter", [](item_record&) {}, "A", "Huh?"},
        {"a digit", [](item_record&) {}, "1", "Huh?"},
        {"a key that closes the list", [](item_record&) {}, "?z", "Huh?"},
        {"starving", [](item_record&) { you.hunger_state = HS_STARVING; }, "a",
         "You don't have the energy to cast that spell."},
        {"no more nutrition than the cost", [](item_record&) { you.nutrition = 5; }, "a",
         "You don't have the energy to cast that spell."},
        // Starving, drained and too low at once: the food is named first, then the charge.
        {"everything short",
         [](item_record& rod) {
             you.hunger_state = HS_STARVING;
             rod.plus = 0;
             you.experience_level = 1;
         },
         "d", "You don't have the energy to cast that spell."},
        {"drained and too low", [](item_record& rod) { rod.plus = 399; you.experience_level = 1; }, "d",
         "The rod doesn't have enough magic points."},
        {"too low a level", [](item_record&) { you.experience_level = 3; }, "d",
         "You need to be at least level 4 to use that."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // The player is shared by all rows, so what the row before spoiled is put right here.
        you.hunger_state = HS_SATISFIED;
        you.nutrition = 6000;
        you.experience_level = 10;
        item_record& rod = wield_rod(STAFF_DISCOVERY, 1000);
        r.prepare(rod);
        // Charge and nutrition are noted after prepare, since that may have changed them itself.
        const int charge = rod.plus;
        const int nutrition = you.nutrition;
        messages.history.clear();
        EXPECT_EQ(evoke(r.keys), -1);
        EXPECT_TRUE(newest_message_is(r.message));
        EXPECT_EQ(rod.plus, charge);
        EXPECT_EQ(you.nutrition, nutrition);
        EXPECT_FALSE(you.turn_is_over);
    }
}

TEST_F(rod_evoking, a_spell_is_chosen_by_letter_and_paid_for_from_the_rod) {
    item_record& rod = wield_rod(STAFF_DISCOVERY, 1000);
    EXPECT_EQ(evoke("a"), 1);
    EXPECT_TRUE(printed_in_order({"Evoke which spell from the rod ([a-d] spell [?*] list)? "}));
    EXPECT_EQ(printed_channel("Evoke which spell from the rod ([a-d] spell [?*] list)? "), MSGCH_PROMPT);
    // Mana cost is in whole points and the rod counts hundredths, hence the factor of 100.
    EXPECT_EQ(rod.plus, 1000 - 100 * spell_mana_cost(detect_secret_doors));
    // However little hunger the spell causes, at least 5 is taken.
    EXPECT_EQ(you.nutrition, 6000 - std::max(spell_hunger(detect_secret_doors), 5));
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_TRUE(you.wield_change);
}

TEST_F(rod_evoking, the_list_shows_evocations_and_its_key_chooses) {
    item_record& rod = wield_rod(STAFF_DISCOVERY, 1000);
    std::vector<std::string> screens;
    int result = 0;
    {
        // The script also collects screens as keys are asked for. The question mark opens the
        // list, so the second screen should show it, and the a then chooses from there.
        keys_when_asked typing(host, "?a", &screens);
        result = evoke_rod_spell(rod_slot);
    }
    EXPECT_EQ(result, 1);
    ASSERT_GE(screens.size(), 2u);
    EXPECT_NE(screens[1].find("Magic Mapping"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("Evocations"), std::string::npos) << screens[1];
    EXPECT_EQ(rod.plus, 900);
}

TEST_F(rod_evoking, the_food_cost_falls_with_evocations_to_a_floor_and_the_undead_pay_none) {
    // Low intelligence raises the hunger above the floor of 5. Without that, the cuts from
    // evocations below could not be told from the floor.
    you.intel = 3;
    const int hunger = spell_hunger(detect_secret_doors);
    ASSERT_GT(hunger, 5);
    wield_rod(STAFF_DISCOVERY, 1000);
    you.skills[SKILL_EVOCATIONS] = 1;
    evoke("a");
    // One level of evocations takes 10 off the food cost.
    EXPECT_EQ(you.nutrition, 6000 - std::max(hunger - 10, 5));
    you.nutrition = 6000;
    you.skills[SKILL_EVOCATIONS] = 27;
    evoke("a");
    EXPECT_EQ(you.nutrition, 6000 - 5);
    // A living player who is starving with 3 nutrition would be refused, but in this undead state
    // the spell is cast and the 3 stays.
    you.undead_state = 2;
    you.hunger_state = HS_STARVING;
    you.nutrition = 3;
    EXPECT_EQ(evoke("a"), 1);
    EXPECT_EQ(you.nutrition, 3);
}

TEST_F(rod_evoking, mapping_magic_fails_in_a_labyrinth_and_is_still_paid_for) {
    you.level_type = LEVEL_LABYRINTH;
    item_record& rod = wield_rod(STAFF_DISCOVERY, 1000);
    const int result = evoke("d");
    EXPECT_TRUE(newest_message_is("Something interferes with your magic!"));
    // The failed spell costs its full 400 hundredths, leaving 600 of 1000, and food and the turn
    // are spent as well.
    EXPECT_EQ(rod.plus, 1000 - 100 * spell_mana_cost(magic_mapping));
    EXPECT_EQ(rod.plus, 600);
    EXPECT_LT(you.nutrition, 6000);
    // The result of the failure varies, so it is held between 1 and half the spell's level plus 1.
    EXPECT_GE(result, 1);
    EXPECT_LE(result, spell_level(magic_mapping) / 2 + 1);
    EXPECT_TRUE(you.turn_is_over);
    // A spell that maps nothing works there as anywhere.
    messages.history.clear();
    evoke("a");
    EXPECT_FALSE(was_printed("Something interferes with your magic!"));
    // The second spell costs 100 more, taking the rod from 600 to 500.
    EXPECT_EQ(rod.plus, 500);
}

TEST_F(rod_evoking, a_single_spell_needs_no_letter_and_a_cancelled_aim_costs_nothing) {
    item_record& rod = wield_rod(STAFF_SMITING, 1000);
    // No keys are scripted, since a rod with one spell goes straight to its aim. No target is
    // scripted either, so the aim is cancelled.
    EXPECT_EQ(evoke(""), -1);
    EXPECT_FALSE(printed_starting_with("Evoke which spell"));
    ASSERT_EQ(scripted_target_prompts().size(), 1u);
    EXPECT_EQ(scripted_target_prompts().front(), "Smite whom?");
    // The charge must be taken after the aim is settled, or this cancelled smite would already
    // have cost something.
    EXPECT_EQ(rod.plus, 1000);
    EXPECT_EQ(you.nutrition, 6000);
    EXPECT_FALSE(you.turn_is_over);
}

}  // namespace

// Acquirement: the class prompt, what each class gives which kind of player, the gods' rules
// and the ends of the tries.
#include "magic/acquirement.h"

#include <gtest/gtest.h>

#include <set>

#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/view_level.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "ui/message_channel.h"
#include "world/item_record.h"

namespace {

constexpr int feat_deep_water = 62;

// Every test begins as a human with 12 in each attribute and changes species or skills itself
// where the outcome depends on them.
class acquiring : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        // Turned off so that no such prompt comes between the messages or takes the keys a test
        // pushes.
        current_options.show_more_prompts = false;
        you.species = SPECIES_HUMAN;
        you.strength = you.intel = you.dex = 12;
    }
    // The item acquirement left at the player's feet; null when none.
    static const item_record* item_at_feet() {
        // The grid holds an index into the level's item array. The returned pointer leads into
        // that array, so it shows a blank record once acquire_one has cleared the level.
        const int index = current_level.item_grid(you.grid_pos);
        return index == NO_ITEM ? nullptr : &current_level.items[index];
    }
    // Acquires one item of the class and clears the player's cell again for the next.
    static item_record acquire_one(int item_class, int agent) {
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one. The code therefore runs on after a failure and must cope with
        // a null item below.
        EXPECT_TRUE(acquirement(item_class, agent));
        const item_record* item = item_at_feet();
        EXPECT_NE(item, nullptr);
        // The copy has to be taken before the loop, which blanks the very record that item points
        // to.
        item_record copy = item ? *item : item_record{};
        // Clears every item of the level, not just the new one, so items a test placed elsewhere
        // are lost as well. This lets a test acquire hundreds of items without running out of
        // slots or stacking them in one cell.
        for (item_record& record : current_level.items)
            record = item_record{};
        current_level.item_grid.init(NO_ITEM);
        return copy;
    }
};

TEST_F(acquiring, the_prompt_asks_again_until_a_class_key_and_the_item_appears_at_the_feet) {
    // The z is no class key and must be passed over; the capital B then has to count as [b]
    // Armour.
    host().push_text("zB");
    ASSERT_TRUE(acquirement(ACQUIRE_ASK, ACQUIRE_AGENT_SCROLL));
    EXPECT_TRUE(was_printed("[a] Weapon  [b] Armour  [c] Jewellery      [d] Book"));
    EXPECT_TRUE(was_printed("[e] Staff   [f] Food    [g] Miscellaneous  [h] Gold"));
    EXPECT_TRUE(was_printed("What kind of item would you like to acquire? "));
    EXPECT_TRUE(was_printed("Something appears at your feet!"));
    const item_record* item = item_at_feet();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->item_class, ICLASS_ARMOUR);
    EXPECT_FALSE(item->flags & IFLAG_CURSED);
}

// The acquirement still counts as a success when the item is lost. The splash is recognised by its
// message channel, not its wording.
TEST_F(acquiring, deep_water_swallows_the_item_with_its_splash) {
    current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(feat_deep_water);
    EXPECT_TRUE(acquirement(ICLASS_WEAPON, ACQUIRE_AGENT_SCROLL));
    EXPECT_EQ(item_at_feet(), nullptr);
    EXPECT_EQ(last_printed_channel(), MSGCH_SOUND);
    EXPECT_FALSE(was_printed("Something appears at your feet!"));
}

TEST_F(acquiring, forty_tries_without_a_free_item_slot_end_with_the_void) {
    // With every record in use no new item can be made, so all the tries fail and the call returns
    // false.
    for (item_record& record : current_level.items)
        record = make_item(ICLASS_GOLD, 0);
    EXPECT_FALSE(acquirement(ICLASS_ARMOUR, ACQUIRE_AGENT_SCROLL));
    EXPECT_TRUE(was_printed("The demon of the infinite void smiles upon you."));
}

TEST_F(acquiring, gold_is_generous_and_the_gift_records_its_giver) {
    const item_record gold = acquire_one(ICLASS_GOLD, GOD_OKAWARU);
    EXPECT_GT(gold.quantity, 150);
    const item_record gift = acquire_one(ICLASS_ARMOUR, GOD_OKAWARU);
    // The expected origin is made by stamping a copy of the gift with set_item_special_origin, so
    // the test does not depend on how a god is encoded in origin_source.
    item_record expected = gift;
    set_item_special_origin(expected, GOD_OKAWARU);
    EXPECT_EQ(gift.origin_source, expected.origin_source);
}

// Each row lists kinds that must not appear for a species in 60 seeded acquirements. It does not
// demand that any other kind turns up.
TEST_F(acquiring, armour_fits_the_body_of_each_species) {
    struct row {
        int species;
        std::set<int> never;
    };
    const row rows[] = {
        {SPECIES_CENTAUR, {ARM_BOOTS, ARM_NAGA_BARDING}},
        {SPECIES_NAGA, {ARM_BOOTS, ARM_CENTAUR_BARDING}},
        {SPECIES_SPRIGGAN, {ARM_SHIELD, ARM_LARGE_SHIELD, ARM_GLOVES, ARM_BOOTS}},
        {SPECIES_OGRE, {ARM_GLOVES, ARM_BOOTS, ARM_BUCKLER}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.species);
        you.species = r.species;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            // A fixed seed per pass makes the item repeatable, so a failure comes back with the
            // same species and seed.
            seed_rng(seed);
            const int kind = acquire_one(ICLASS_ARMOUR, ACQUIRE_AGENT_SCROLL).kind;
            EXPECT_EQ(r.never.count(kind), 0u) << kind;
        }
    }
}

// The skill in long blades is set before the draws, and three species with 40 seeds each give 120
// weapons, none of which may carry either brand.
TEST_F(acquiring, an_undead_or_demonic_player_never_gets_a_holy_weapon) {
    you.skills[SKILL_LONG_BLADES] = 20;
    for (int species : {SPECIES_MUMMY, SPECIES_DEMONSPAWN, SPECIES_GHOUL}) {
        you.species = species;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            seed_rng(seed);
            const item_record weapon = acquire_one(ICLASS_WEAPON, ACQUIRE_AGENT_SCROLL);
            EXPECT_NE(weapon_brand(weapon), SPWPN_HOLY_WRATH);
            EXPECT_NE(weapon_brand(weapon), SPWPN_DISRUPTION);
        }
    }
}

// The two gods are held to different fields: Trog's weapon may not have a negative plus, Okawaru's
// may not have a negative plus2. Artefacts of all three sorts are exempt, but the ban on the Trog
// brand covers them too.
TEST_F(acquiring, trog_gives_damage_and_okawaru_accuracy_never_below_zero) {
    you.skills[SKILL_AXES] = 15;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seed_rng(seed);
        const item_record trog = acquire_one(ICLASS_WEAPON, GOD_TROG);
        if (!item_is_random_artefact(trog) && !item_is_fixed_artefact(trog) && !item_is_unrandom_artefact(trog)) {
            EXPECT_GE(trog.plus, 0);
        }
        EXPECT_NE(trog.special, SPWPN_WRATH_OF_TROG);
        // This draw continues the random sequence the Trog weapon began, so changing the order of
        // the two calls changes both items.
        const item_record okawaru = acquire_one(ICLASS_WEAPON, GOD_OKAWARU);
        if (!item_is_random_artefact(okawaru) && !item_is_fixed_artefact(okawaru) &&
            !item_is_unrandom_artefact(okawaru)) {
            EXPECT_GE(okawaru.plus2, 0);
        }
    }
}

// Kinds are gathered over all seeds before judging: none of the big polearms may occur even once,
// while one spear or trident among the 40 weapons is enough.
TEST_F(acquiring, a_weapon_follows_the_trained_skill_and_a_small_player_gets_a_small_one) {
    you.skills[SKILL_POLEARMS] = 27;
    you.species = SPECIES_HALFLING;
    std::set<int> kinds;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seed_rng(seed);
        kinds.insert(acquire_one(ICLASS_WEAPON, ACQUIRE_AGENT_SCROLL).kind);
    }
    for (int big : {WPN_HALBERD, WPN_GLAIVE, WPN_SCYTHE, WPN_LOCHABER_AXE})
        EXPECT_EQ(kinds.count(big), 0u) << big;
    EXPECT_GT(kinds.count(WPN_SPEAR) + kinds.count(WPN_TRIDENT), 0u);
}

// The first skill is set to 12 and the second to 6, and books already had are skipped. With both
// fire books seen, the third row moves on to ice and expects BOOK_FROST; the last has used up
// necromancy and BOOK_AIR, which leaves BOOK_SKY.
TEST_F(acquiring, a_book_comes_from_the_best_school_then_the_second) {
    struct row {
        int first, second;
        std::set<int> seen;
        int expected;
    };
    const row rows[] = {
        {SKILL_FIRE_MAGIC, SKILL_ICE_MAGIC, {}, BOOK_FLAMES},
        {SKILL_FIRE_MAGIC, SKILL_ICE_MAGIC, {BOOK_FLAMES}, BOOK_FIRE},
        {SKILL_FIRE_MAGIC, SKILL_ICE_MAGIC, {BOOK_FLAMES, BOOK_FIRE}, BOOK_FROST},
        {SKILL_NECROMANCY, SKILL_AIR_MAGIC, {BOOK_NECROMANCY, BOOK_DEATH, BOOK_UNLIFE, BOOK_AIR}, BOOK_SKY},
    };
    for (const row& r : rows) {
        // A new player drops the skills and had_book marks of the row before; otherwise fire magic
        // at 12 would still compete in the necromancy row.
        you = player();
        you.skills[r.first] = 12;
        you.skills[r.second] = 6;
        for (int kind : r.seen)
            you.had_book[kind] = true;
        int quantity = 1;
        EXPECT_EQ(choose_acquirement_kind(ICLASS_BOOK, quantity), r.expected);
    }
}

TEST_F(acquiring, food_comes_by_the_handful_and_suits_the_eater) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        seed_rng(seed);
        // The quantity is passed by reference: it goes in as 1 and comes back as the size of the
        // pile.
        int quantity = 1;
        const int kind = choose_acquirement_kind(ICLASS_FOOD, quantity);
        // Honeycombs have a wider range, up to 16, while every other kind stops at 7; both start
        // at 3.
        if (kind == FOOD_HONEYCOMB) {
            EXPECT_GE(quantity, 3);
            EXPECT_LE(quantity, 16);
        } else {
            EXPECT_GE(quantity, 3);
            EXPECT_LE(quantity, 7);
        }
    }
    you.species = SPECIES_VAMPIRE;
    // A vampire's food becomes a potion, a change of class that the kind from
    // choose_acquirement_kind could not show, so a whole item is acquired here.
    const item_record blood = acquire_one(ICLASS_FOOD, ACQUIRE_AGENT_SCROLL);
    EXPECT_EQ(blood.item_class, ICLASS_POTION);
    EXPECT_EQ(blood.kind, POT_BLOOD);
    you.species = SPECIES_GHOUL;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seed_rng(seed);
        int quantity = 1;
        const int kind = choose_acquirement_kind(ICLASS_FOOD, quantity);
        EXPECT_TRUE(kind == FOOD_CHUNK || kind == FOOD_ROYAL_JELLY) << kind;
    }
}

// Only the choice of kind is tested, over 80 seeds, so no item is created and the level needs no
// clearing.
TEST_F(acquiring, miscellaneous_items_skip_the_unique_and_empty_kinds) {
    for (unsigned seed = 1; seed <= 80; ++seed) {
        seed_rng(seed);
        int quantity = 1;
        const int kind = choose_acquirement_kind(ICLASS_MISC, quantity);
        EXPECT_TRUE(kind != MISC_HORN_OF_GERYON && kind != MISC_EMPTY_EBONY_CASKET &&
                    kind != MISC_CRYSTAL_BALL_OF_FIXATION && kind != MISC_RUNE_OF_ZOT)
            << kind;
    }
}

}  // namespace

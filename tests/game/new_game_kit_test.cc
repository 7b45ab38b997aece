/*
 * Builds starting kits for pairs of species and class and looks at the pack, the equipment, the
 * skills and the god that come out. Each kit is made by resetting you, setting the pair and
 * calling give_class_kit, with questions answered beforehand through current_options. Those
 * options outlive the reset, so a later kit in the same test still sees them. Equipment entries
 * are pack indexes, or -1 for nothing worn, and must point at a slot in use. Where a kit is
 * random, the tests check rules that hold for any draw.
 */
#include "game/new_game_kit.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "core/text_helpers.h"
#include "names/ability_type.h"
#include "game/new_game_choices.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "names/god_names.h"
#include "../support/global_reset.h"
#include "new_game_screens.h"

namespace {

class new_game_kit : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        // Every test starts from the same seed, so its random kits do not depend on which tests
        // ran before.
        seed_rng(1234);
    }

    // The kit of the pair, every choice answered by the options.
    bool kit(int species, int cls) {
        // The reset lets one test make many kits without items or skills piling up. Species and
        // class are set after it, as they are part of what it clears.
        you.reset();
        you.species = species;
        you.char_class = cls;
        return give_class_kit();
    }

    static const item_record& slot(int n) { return you.inventory[n]; }
    static bool holds(int n, int item_class, int kind) {
        // In use is asked first, so a class and kind left behind in an emptied slot do not count
        // as an item.
        return item_record_in_use(slot(n)) && slot(n).item_class == item_class && slot(n).kind == kind;
    }
    static int skill(int s) { return you.skills[s]; }

    // A member is constructed before SetUp runs, so the console is in place before any kit is
    // made.
    headless_console console;
};

TEST_F(new_game_kit, every_allowed_pair_gets_a_whole_kit) {
    // No keys are queued, so random picks have to settle every question a class may ask.
    current_options.random_pick = true;
    for_each_allowed_pair([&](int species, int cls) {
        // A failed ASSERT returns from the lambda alone: the rest of this pair is skipped, and the
        // remaining pairs are still tried.
        ASSERT_TRUE(kit(species, cls));
        int items = 0;
        for (const item_record& item : you.inventory)
            items += item_record_in_use(item);
        EXPECT_GE(items, 1);
        for (int eq = 0; eq < NUM_EQUIP; ++eq) {
            const int n = you.equipment[eq];
            // Minus one means nothing is worn there. Any other value must lead to a real item, or
            // later code would wear an empty slot.
            if (n != -1) {
                EXPECT_TRUE(item_record_in_use(slot(n))) << "equipment slot " << eq;
            }
        }
        const int body = you.equipment[EQ_BODY_ARMOUR];
        // Ends this pair before -1 could be used as a pack index on the next line.
        ASSERT_NE(body, -1);
        EXPECT_EQ(slot(body).item_class, ICLASS_ARMOUR);
        for (int s = 0; s <= SKILL_EVOCATIONS; ++s)
            EXPECT_LE(skill(s), 5) << "skill " << s;
        if (you.religion != GOD_NONE) {
            // Taking a god counts once. A 2 would mean that the god was joined twice, or that the
            // count survived the reset.
            EXPECT_EQ(you.worshipped[you.religion], 1);
        }
    });
}

TEST_F(new_game_kit, species_change_the_fighters_kit) {
    // The troll fights bare-handed: no weapon is wielded, and the weapon skill goes to Unarmed
    // Combat instead.
    ASSERT_TRUE(kit(SPECIES_TROLL, CLASS_FIGHTER));
    EXPECT_EQ(you.equipment[EQ_WEAPON], -1);
    EXPECT_EQ(skill(SKILL_UNARMED_COMBAT), 3);
    EXPECT_TRUE(holds(1, ICLASS_ARMOUR, ARM_ANIMAL_SKIN));

    ASSERT_TRUE(kit(SPECIES_OGRE, CLASS_FIGHTER));
    EXPECT_TRUE(holds(0, ICLASS_WEAPON, WPN_ANCUS));
    EXPECT_EQ(skill(SKILL_MACES_FLAILS), 2);

    // Elven armour is light, so a High Elf in scale mail trains Dodging.
    current_options.weapon = WPN_MACE;
    ASSERT_TRUE(kit(SPECIES_HIGH_ELF, CLASS_FIGHTER));
    EXPECT_TRUE(holds(0, ICLASS_WEAPON, WPN_MACE));
    EXPECT_EQ(item_race_bits(slot(1)), ISFLAG_ELVEN);
    EXPECT_EQ(skill(SKILL_DODGING), 2);
    EXPECT_EQ(skill(SKILL_ARMOUR), 0);
    ASSERT_TRUE(kit(SPECIES_HUMAN, CLASS_FIGHTER));
    EXPECT_EQ(skill(SKILL_ARMOUR), 2);
    EXPECT_EQ(skill(SKILL_MACES_FLAILS), 2);
}

TEST_F(new_game_kit, gods_and_their_servants) {
    // No option names a god here, yet the kit succeeds: a mummy priest is given Yredelemnul
    // without being asked.
    ASSERT_TRUE(kit(SPECIES_MUMMY, CLASS_PRIEST));
    EXPECT_EQ(you.religion, GOD_YREDELEMNUL);
    EXPECT_EQ(you.piety, 45);
    // The god's powers take a to e from the start, Renounce Religion X.
    EXPECT_EQ(you.ability_letter_table[0], ABIL_YRED_ANIMATE_CORPSE);
    EXPECT_EQ(you.ability_letter_table[4], ABIL_YRED_CONTROL_UNDEAD);
    EXPECT_EQ(you.ability_letter_table[letter_to_index('X')], ABIL_RENOUNCE_RELIGION);
    // The whole pack is searched, since a potion would be wrong in any slot.
    for (const item_record& item : you.inventory)
        EXPECT_FALSE(item_record_in_use(item) && item.item_class == ICLASS_POTION);

    // The same 2 that death_knight_screen returns for Yredelemnul.
    current_options.death_knight = 2;
    current_options.weapon = WPN_SPEAR;
    ASSERT_TRUE(kit(SPECIES_HUMAN, CLASS_DEATH_KNIGHT));
    EXPECT_EQ(you.religion, GOD_YREDELEMNUL);
    // The weapon chosen by option keeps the bonus of the class, +1 in both values, and the skill
    // follows it: a spear trains Polearms.
    EXPECT_EQ(slot(0).plus, 1);
    EXPECT_EQ(slot(0).plus2, 1);
    EXPECT_FALSE(item_record_in_use(slot(2)));
    EXPECT_EQ(skill(SKILL_INVOCATIONS), 3);
    EXPECT_EQ(skill(SKILL_POLEARMS), 2);

    current_options.chaos_knight = GOD_XOM;
    ASSERT_TRUE(kit(SPECIES_HUMAN, CLASS_CHAOS_KNIGHT));
    EXPECT_EQ(you.religion, GOD_XOM);
    // The spear option is still set, but the checks here keep to what does not depend on the
    // weapon.
    EXPECT_EQ(skill(SKILL_FIGHTING), 4);
    EXPECT_EQ(you.piety, 100);
    EXPECT_EQ(you.worshipped[GOD_XOM], 1);
}

TEST_F(new_game_kit, ranged_kits_follow_the_species) {
    ASSERT_TRUE(kit(SPECIES_DEEP_ELF, CLASS_ASSASSIN));
    EXPECT_TRUE(holds(1, ICLASS_WEAPON, WPN_HAND_CROSSBOW));
    EXPECT_TRUE(holds(4, ICLASS_MISSILE, MI_DART));
    EXPECT_EQ(missile_brand(slot(4)), 3);
    // The deep elf has a single stack of missiles, so slot 5 is empty; the human below has a
    // second stack there with another brand.
    EXPECT_FALSE(item_record_in_use(slot(5)));

    ASSERT_TRUE(kit(SPECIES_HUMAN, CLASS_ASSASSIN));
    EXPECT_TRUE(holds(1, ICLASS_WEAPON, WPN_BLOWGUN));
    EXPECT_TRUE(holds(4, ICLASS_MISSILE, MI_NEEDLE));
    EXPECT_TRUE(holds(5, ICLASS_MISSILE, MI_NEEDLE));
    EXPECT_EQ(missile_brand(slot(5)), 5);

    // The merfolk hunter throws instead of shooting: javelins take the place of bow and arrows,
    // and the search through the pack makes sure no bow is left in another slot.
    ASSERT_TRUE(kit(SPECIES_MERFOLK, CLASS_HUNTER));
    EXPECT_TRUE(holds(0, ICLASS_WEAPON, WPN_TRIDENT));
    EXPECT_TRUE(holds(1, ICLASS_ARMOUR, ARM_LEATHER_ARMOUR));
    EXPECT_EQ(you.equipment[EQ_BODY_ARMOUR], 1);
    EXPECT_TRUE(holds(2, ICLASS_MISSILE, MI_JAVELIN));
    EXPECT_TRUE(holds(3, ICLASS_WEAPON, WPN_KNIFE));
    for (const item_record& item : you.inventory)
        EXPECT_FALSE(item_record_in_use(item) && item.item_class == ICLASS_WEAPON && item.kind == WPN_BOW);

    ASSERT_TRUE(kit(SPECIES_SPRIGGAN, CLASS_WARPER));
    EXPECT_EQ(slot(0).item_class, ICLASS_STAFF);
    EXPECT_EQ(slot(0).kind, 22);
    EXPECT_GE(slot(0).plus2, 600);
    // Both values start equal, at 600 or more, and the staff lies in the pack without being
    // wielded.
    EXPECT_EQ(slot(0).plus, slot(0).plus2);
    EXPECT_EQ(you.equipment[EQ_WEAPON], -1);
    EXPECT_TRUE(holds(1, ICLASS_ARMOUR, ARM_ROBE));
}

TEST_F(new_game_kit, the_wanderers_kit_follows_its_random_skills) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
        // Seeding inside the loop makes each kit depend on its own number alone, so a seed named
        // in a failure can be run by itself.
        seed_rng(seed);
        SCOPED_TRACE(seed);
        ASSERT_TRUE(kit(SPECIES_HUMAN, CLASS_WANDERER));
        int total = 0;
        for (int s = 0; s <= SKILL_EVOCATIONS; ++s)
            total += skill(s);
        // The skills are drawn at random but their sum is fixed at 10, however they are spread.
        EXPECT_EQ(total, 10);
        EXPECT_EQ(you.equipment[EQ_WEAPON], 0);
        EXPECT_EQ(you.equipment[EQ_BODY_ARMOUR], 2);
        ASSERT_EQ(slot(0).item_class, ICLASS_WEAPON);
        // The remaining checks read the drawn skills and weapon and test what must follow from
        // them. They run one way: Fighting with Armour means ring mail and nothing in slot 3, but
        // an empty slot 3 says nothing about the skills.
        const bool fighter = skill(SKILL_FIGHTING) > 0;
        if (fighter && skill(SKILL_ARMOUR) > 0) {
            EXPECT_EQ(slot(2).kind, ARM_RING_MAIL);
            EXPECT_FALSE(item_record_in_use(slot(3)));
        }
        const int kind = slot(0).kind;
        if (fighter && (kind == WPN_HAND_AXE || kind == WPN_QUARTERSTAFF || kind == WPN_SHORT_SWORD)) {
            EXPECT_FALSE(item_record_in_use(slot(3)));
        }
        // A hand axe is handed out along with the skill to use it.
        if (kind == WPN_HAND_AXE) {
            EXPECT_GT(skill(SKILL_AXES), 0);
        }
    }
    // Draconians never keep Armour.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        seed_rng(seed);
        ASSERT_TRUE(kit(SPECIES_GREY_DRACONIAN, CLASS_WANDERER));
        EXPECT_EQ(skill(SKILL_ARMOUR), 0) << seed;
    }
}

TEST_F(new_game_kit, the_elemental_book_follows_the_stronger_element) {
    // Fire and earth lead to the first book, ice and air to the second. In each row the side with
    // the larger sum wins: in the third, fire and earth have 1 + 1 = 2 against 1 + 2 = 3 for ice
    // and air, so the second book is expected.
    const struct { int fire, ice, air, earth, book; } cases[] = {
        {1, 2, 0, 0, BOOK_CONJURATIONS_II}, {2, 1, 0, 0, BOOK_CONJURATIONS_I},
        {1, 1, 2, 1, BOOK_CONJURATIONS_II}, {1, 1, 1, 2, BOOK_CONJURATIONS_I},
        {0, 0, 0, 3, BOOK_CONJURATIONS_I},
    };
    you.species = SPECIES_HUMAN;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fire << c.ice << c.air << c.earth);
        // Skills are stored as unsigned char, so the int from the table is narrowed explicitly.
        you.skills[SKILL_FIRE_MAGIC] = static_cast<unsigned char>(c.fire);
        you.skills[SKILL_ICE_MAGIC] = static_cast<unsigned char>(c.ice);
        you.skills[SKILL_AIR_MAGIC] = static_cast<unsigned char>(c.air);
        you.skills[SKILL_EARTH_MAGIC] = static_cast<unsigned char>(c.earth);
        EXPECT_EQ(choose_elemental_book_kind(), c.book);
    }
    // With no fire or earth skill the aptitudes decide, by a draw each.
    for (int s : {SKILL_FIRE_MAGIC, SKILL_ICE_MAGIC, SKILL_AIR_MAGIC, SKILL_EARTH_MAGIC})
        you.skills[s] = 0;
    // Subtracting the first book's kind turns the result into index 0 or 1, which relies on the
    // two kinds being neighbours. Two hundred draws must show both.
    bool both[2] = {};
    for (int i = 0; i < 200; ++i)
        both[choose_elemental_book_kind() - BOOK_CONJURATIONS_I] = true;
    EXPECT_TRUE(both[0] && both[1]);
}

TEST_F(new_game_kit, pack_items_fill_the_first_free_slot_and_leave_their_equipment) {
    // A slot of -1 asks for the first free one, and the return value says which it was. The second
    // argument is the equipment entry to fill, with -1 for an item that is just carried.
    EXPECT_EQ(give_pack_item(-1, EQ_CLOAK, ICLASS_ARMOUR, ARM_CLOAK, 1), 0);
    EXPECT_EQ(give_pack_item(-1, -1, ICLASS_POTION, POT_HEALING, 2, 0, 0), 1);
    EXPECT_EQ(you.equipment[EQ_CLOAK], 0);
    remove_pack_item(0);
    // If the entry kept pointing at slot 0, the potion put there next would count as the worn
    // cloak.
    EXPECT_EQ(you.equipment[EQ_CLOAK], -1);
    EXPECT_FALSE(item_record_in_use(slot(0)));
    // Slot 1 still holds the first potions, so filling slot 0 shows that the search starts from
    // the front and takes the gap.
    EXPECT_EQ(give_pack_item(-1, -1, ICLASS_POTION, POT_HEALING, 1), 0);
}

}  // namespace

/*
 * Generates weapons, armour, jewellery and missiles in large numbers and checks which kinds,
 * brands, egos, makes and artefacts may come out for a given level and request. Rules without
 * exceptions are asserted on each draw, while chances are compared with a measured share inside a
 * tolerance. One test instead reseeds the generator and repeats the armour draws step by step, so
 * it depends on the exact number and order of random calls.
 */
#include "items/random_item.h"

#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/level_item_removal.h"
#include "items/random_weapon.h"
#include "level_fixture.h"

namespace {

class random_equipment : public level_fixture {
protected:
    // Uniques are off by default and the make is left to chance, so a test that wants an artefact
    // or a certain make must say so.
    static item_record make(int item_class, int kind, int level, int allow_uniques = 0, int race = MAKE_RANDOM) {
        return make_unplaced(item_class, kind, level, allow_uniques, race);
    }
};

const std::set<int> common_weapons = {WPN_KNIFE, WPN_QUARTERSTAFF, WPN_SLING, WPN_SPEAR, WPN_HAND_AXE, WPN_DAGGER,
                                      WPN_MACE,  WPN_CLUB,         WPN_HAMMER, WPN_WHIP, WPN_SABRE};

}  // namespace

TEST_F(random_equipment, level_zero_weapons_are_common) {
    std::set<int> seen;
    // The set is checked from both sides: no draw may fall outside it, and 2000 draws must have
    // produced each of its members.
    for (int i = 0; i < 2000; ++i) {
        const int kind = make(ICLASS_WEAPON, ITEM_ANY, 0).kind;
        ASSERT_EQ(common_weapons.count(kind), 1u) << kind;
        seen.insert(kind);
    }
    EXPECT_EQ(seen, common_weapons);
}

// The swap needs both an explicit kind and ITEM_LEVEL_GOOD. A club asked for at level 20 stays a
// club, and a randomly chosen kind may still be a club at the good level.
TEST_F(random_equipment, good_clubs_and_slings_asked_for_become_long_swords) {
    EXPECT_EQ(make(ICLASS_WEAPON, WPN_CLUB, ITEM_LEVEL_GOOD).kind, WPN_LONG_SWORD);
    EXPECT_EQ(make(ICLASS_WEAPON, WPN_SLING, ITEM_LEVEL_GOOD).kind, WPN_LONG_SWORD);
    EXPECT_EQ(make(ICLASS_WEAPON, WPN_CLUB, 20).kind, WPN_CLUB);
    bool random_club_stayed = false;
    // The loop stops at the first club. The 3000 tries only bound the search, so that a generator
    // which swaps these as well fails instead of running on.
    for (int i = 0; i < 3000 && !random_club_stayed; ++i)
        random_club_stayed = make(ICLASS_WEAPON, ITEM_ANY, ITEM_LEVEL_GOOD).kind == WPN_CLUB;
    EXPECT_TRUE(random_club_stayed);
}

TEST_F(random_equipment, good_weapons_are_branded_or_well_enchanted) {
    for (int i = 0; i < 500; ++i) {
        const item_record sword = make(ICLASS_WEAPON, WPN_LONG_SWORD, ITEM_LEVEL_GOOD);
        // A good sword without a brand must make up for it with at least +2 in both enchantments;
        // a branded one has no such minimum here.
        if (weapon_brand(sword) == SPWPN_NORMAL) {
            ASSERT_GE(sword.plus, 2);
            ASSERT_GE(sword.plus2, 2);
        }
        ASSERT_NE(item_race_bits(sword), ISFLAG_ORCISH);
        // A good bow always runs its brand pass, and the bow row always brands.
        ASSERT_NE(weapon_brand(make(ICLASS_WEAPON, WPN_BOW, ITEM_LEVEL_GOOD)), SPWPN_NORMAL);
    }
}

TEST_F(random_equipment, a_sling_brands_only_on_tails) {
    int branded = 0;
    constexpr int passes = 4000;
    // The records are built by hand so that roll_weapon_brand runs on its own, without the
    // generator's earlier choices of level, make or artefact.
    for (int i = 0; i < passes; ++i) {
        item_record sling;
        sling.item_class = ICLASS_WEAPON;
        sling.kind = WPN_SLING;
        sling.quantity = 1;
        roll_weapon_brand(sling);
        if (weapon_brand(sling) != SPWPN_NORMAL)
            ++branded;
        item_record bow = sling;
        bow.kind = WPN_BOW;
        roll_weapon_brand(bow);
        ASSERT_NE(weapon_brand(bow), SPWPN_NORMAL);
    }
    // For a fair coin over 4000 passes the standard deviation is about 0.008, so a margin of 0.03
    // rarely fails by chance yet still notices a changed probability.
    EXPECT_NEAR(branded / double(passes), 0.5, 0.03);
}

TEST_F(random_equipment, orcish_weapons_never_keep_holy_wrath_or_orc_slaying) {
    for (int i = 0; i < 3000; ++i) {
        // The make is forced to orcish so that each of the 3000 daggers tests the conflict between
        // make and brand.
        const item_record dagger = make(ICLASS_WEAPON, WPN_DAGGER, 30, 0, MAKE_ORCISH);
        ASSERT_EQ(item_race_bits(dagger), ISFLAG_ORCISH);
        ASSERT_NE(weapon_brand(dagger), SPWPN_ORC_SLAYING);
        ASSERT_NE(weapon_brand(dagger), SPWPN_HOLY_WRATH);
    }
}

TEST_F(random_equipment, makes_by_kind_and_by_request) {
    // Daggers must show exactly these four results over 3000 draws, plain included as 0. Katanas
    // stay plain, and longbows may have a make but not the orcish one.
    std::set<unsigned> makes;
    for (int i = 0; i < 3000; ++i) {
        makes.insert(item_race_bits(make(ICLASS_WEAPON, WPN_DAGGER, 10)));
        ASSERT_EQ(item_race_bits(make(ICLASS_WEAPON, WPN_KATANA, 10)), 0u);
        ASSERT_NE(item_race_bits(make(ICLASS_WEAPON, WPN_LONGBOW, 10)), ISFLAG_ORCISH);
    }
    EXPECT_EQ(makes, (std::set<unsigned>{0, ISFLAG_ORCISH, ISFLAG_DWARVEN, ISFLAG_ELVEN}));
    // A requested make replaces the random choice, and a request of 0 gives a plain item rather
    // than a random make.
    EXPECT_EQ(item_race_bits(make(ICLASS_WEAPON, WPN_MACE, 10, 0, MAKE_ELVEN)), ISFLAG_ELVEN);
    EXPECT_EQ(item_race_bits(make(ICLASS_WEAPON, WPN_MACE, 10, 0, 0)), 0u);
    EXPECT_EQ(item_race_bits(make(ICLASS_ARMOUR, ARM_CHAIN_MAIL, 10, 0, MAKE_DWARVEN)), ISFLAG_DWARVEN);
}

TEST_F(random_equipment, artefacts_only_when_allowed) {
    int artefacts = 0;
    for (int i = 0; i < 3000; ++i) {
        // With allow_uniques at 0 even level 50 yields no artefact. The same weapon request with 1
        // is then counted.
        ASSERT_FALSE(item_is_artefact(make(ICLASS_WEAPON, ITEM_ANY, 50, 0)));
        ASSERT_FALSE(item_is_random_artefact(make(ICLASS_ARMOUR, ITEM_ANY, 50, 0)));
        ASSERT_FALSE(item_is_random_artefact(make(ICLASS_JEWELLERY, ITEM_ANY, 50, 0)));
        if (item_is_artefact(make(ICLASS_WEAPON, ITEM_ANY, 50, 1)))
            ++artefacts;
    }
    // About 250 in 2000 pass the level check and half of those the coin.
    EXPECT_NEAR(artefacts / 3000.0, 0.0625, 0.02);
}

TEST_F(random_equipment, hides_and_dragon_armour_have_no_make_or_ego) {
    for (int i = 0; i < 500; ++i) {
        const item_record hide = make(ICLASS_ARMOUR, ARM_DRAGON_HIDE, 40);
        ASSERT_EQ(item_race_bits(hide), 0u);
        ASSERT_EQ(armour_ego(hide), SPARM_NORMAL);
        // Asked for at the good level, the hide comes out as the finished armour; at level 40 it
        // remains a hide.
        ASSERT_EQ(make(ICLASS_ARMOUR, ARM_DRAGON_HIDE, ITEM_LEVEL_GOOD).kind, ARM_DRAGON_ARMOUR);
    }
}

TEST_F(random_equipment, only_good_accessories_get_egos) {
    int good_egos = 0;
    for (int kind : {ARM_SHIELD, ARM_CLOAK, ARM_HELMET, ARM_GLOVES, ARM_BOOTS}) {
        for (int i = 0; i < 400; ++i) {
            const item_record plain = make(ICLASS_ARMOUR, kind, 50);
            ASSERT_EQ(armour_ego(plain), SPARM_NORMAL) << kind;
            if (armour_ego(make(ICLASS_ARMOUR, kind, ITEM_LEVEL_GOOD)) != SPARM_NORMAL)
                ++good_egos;
        }
    }
    // Five kinds times 400 draws make 2000 good accessories, so more than half of them must carry
    // an ego.
    EXPECT_GT(good_egos, 1000);
}

// This repeats the draws of random_armour_kind one for one. Adding, dropping or reordering a
// random call on either side shifts all later draws and makes the kinds differ.
TEST_F(random_equipment, random_armour_kind_follows_its_draws) {
    for (unsigned seed = 1; seed < 300; ++seed) {
        seed_rng(seed);
        // The threshold is the level plus 10, here 15. Since the comparison includes equality,
        // random2(35) <= 15 passes for 16 of 35 values.
        const int a = 5 + 10;
        int kind = random2(3);
        if (random2(35) <= a) {
            kind = random2(5);
            if (one_chance_in(4))
                kind = ARM_ANIMAL_SKIN;
        }
        if (random2(60) <= a)
            kind = random2(8);
        // The second chance is drawn only when the first comparison holds. The short circuit is
        // part of the sequence: drawing both in advance would use up an extra number.
        if (random2(400) <= a && one_chance_in(20))
            kind = 15 + random2(7);
        if (random2(500) <= a && one_chance_in(20)) {
            kind = 22 + random2(11);
            if (kind == ARM_ANIMAL_SKIN && one_chance_in(20))
                kind = ARM_CRYSTAL_PLATE_MAIL;
        }
        // This step comes last and overrides whatever body armour was chosen. Of the shields
        // drawn, half become bucklers, a third of the other half become large shields, and the
        // remaining third stay shields.
        if (one_chance_in(5)) {
            kind = 8 + random2(5);
            if (kind == ARM_SHIELD) {
                if (coinflip())
                    kind = ARM_BUCKLER;
                else if (one_chance_in(3))
                    kind = ARM_LARGE_SHIELD;
            }
        }
        seed_rng(seed);
        ASSERT_EQ(random_armour_kind(5), kind) << seed;
    }
}

TEST_F(random_equipment, random_armour_kinds_skip_studded_leather_caps_and_bardings) {
    std::set<int> seen;
    // The four levels give 20000 draws in total. The kinds required below, crystal plate mail
    // being a rare one, show that the sample is large enough for the absences to mean something.
    for (int level : {0, 20, 50, ITEM_LEVEL_GOOD})
        for (int i = 0; i < 5000; ++i)
            seen.insert(random_armour_kind(level));
    for (int never : {ARM_STUDDED_LEATHER_ARMOUR, ARM_CAP, ARM_CENTAUR_BARDING, ARM_NAGA_BARDING})
        EXPECT_EQ(seen.count(never), 0u) << never;
    EXPECT_EQ(seen.count(ARM_SHIELD), 1u);
    EXPECT_EQ(seen.count(ARM_BUCKLER), 1u);
    EXPECT_EQ(seen.count(ARM_CRYSTAL_PLATE_MAIL), 1u);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(armour_slot_of_kind(random_body_armour_kind(10)), EQ_BODY_ARMOUR);
}

TEST_F(random_equipment, the_cosmetic_look_of_weapons) {
    item_record club;
    club.item_class = ICLASS_WEAPON;
    club.kind = WPN_CLUB;
    club.quantity = 1;
    club.special = SPWPN_FLAMING;
    EXPECT_FALSE(weapon_gets_cosmetic_look(club));
    item_record sword = club;
    sword.kind = WPN_LONG_SWORD;
    EXPECT_TRUE(weapon_gets_cosmetic_look(sword));
    sword.flags = ISFLAG_RUNED;
    EXPECT_FALSE(weapon_gets_cosmetic_look(sword));
    // The copy is taken from the club, not the sword, because the sword now carries the runed
    // flag. The missing brand is then the only reason for the refusal.
    item_record plain = club;
    plain.kind = WPN_LONG_SWORD;
    plain.special = 0;
    EXPECT_FALSE(weapon_gets_cosmetic_look(plain));
}

TEST_F(random_equipment, missile_kinds_by_weight) {
    std::map<int, int> kinds;
    constexpr int draws = 8000;
    for (int i = 0; i < draws; ++i)
        ++kinds[make(ICLASS_MISSILE, ITEM_ANY, 10).kind];
    // Indexing the map creates a zero for a kind that was not drawn, so the sum works even when
    // none of the three appeared.
    EXPECT_EQ(kinds[MI_BOLT] + kinds[MI_LARGE_ROCK] + kinds[MI_THROWING_NET], 0);
    // The weights add up to 87: stones with 30 should be about 2759 of the 8000 draws, and
    // javelins with 2 about 184.
    EXPECT_NEAR(kinds[MI_STONE] / double(draws), 30.0 / 87, 0.02);
    EXPECT_NEAR(kinds[MI_JAVELIN] / double(draws), 2.0 / 87, 0.01);
}

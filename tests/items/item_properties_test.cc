/*
 * Pins the rules that turn an item's class, kind, flags and plus fields into facts such as its
 * name, weight, damage type, skill and hands needed. A test builds a record, asks about it and
 * compares the answer; longer lists of cases sit in tables, and SCOPED_TRACE labels the row that
 * failed. The meaning of a field depends on the class: special can hold a brand, an ego or an
 * artefact's number, and plus2 packs a helmet's style and decoration. Questions about worn items
 * read the global you, so those tests use a fixture that resets it before and after.
 */
#include "items/item_properties.h"

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "world/player.h"
#include "names/skill_names.h"

namespace {

TEST(item_properties, curse_flags) {
    item_record item = make_item(ICLASS_WEAPON, WPN_DAGGER);
    curse_item(item);
    EXPECT_TRUE(item_is_cursed(item));
    // Being cursed and being known as cursed are separate flags. Until IFLAG_CURSE_KNOWN is set,
    // the item is neither known cursed nor known uncursed.
    EXPECT_FALSE(item_known_cursed(item));
    EXPECT_FALSE(item_known_uncursed(item));
    item.flags |= IFLAG_CURSE_KNOWN;
    EXPECT_TRUE(item_known_cursed(item));
    uncurse_item(item);
    // Uncursing removes the curse but keeps the knowledge flag, which is why the item now reads as
    // known uncursed.
    EXPECT_EQ(item.flags, IFLAG_CURSE_KNOWN);
    EXPECT_TRUE(item_known_uncursed(item));
    EXPECT_TRUE(item_has_flags(item, IFLAG_CURSE_KNOWN));
    // Asking for two flags needs both present, so having one of them is not enough.
    EXPECT_FALSE(item_has_flags(item, IFLAG_CURSE_KNOWN | IFLAG_KIND_KNOWN));
    clear_item_flags(item, IFLAG_CURSE_KNOWN);
    EXPECT_EQ(item.flags, 0u);
}

TEST(item_properties, cosmetic_and_race_fields_replace_their_value) {
    // Starts with a curse and a glow to show that writing one field replaces the old value in that
    // field and leaves the neighbouring bits alone.
    item_record item = make_item(ICLASS_ARMOUR, ARM_CHAIN_MAIL, {.flags = IFLAG_CURSED | ISFLAG_GLOWING});
    set_item_cosmetic_bits(item, ISFLAG_RUNED);
    EXPECT_EQ(item_cosmetic_bits(item), ISFLAG_RUNED);
    set_item_race_bits(item, ISFLAG_ORCISH);
    // If the setter merely added bits, the race would now read as orcish and elven combined.
    set_item_race_bits(item, ISFLAG_ELVEN);
    EXPECT_EQ(item_race_bits(item), ISFLAG_ELVEN);
    EXPECT_TRUE(item_is_cursed(item));
}

// One attempt to give an item a race. When accepted is false, the race field must stay 0.
struct race_case {
    int item_class;
    int kind;
    unsigned race;
    bool accepted;
};

// Acceptance depends on the pair of kind and race, not on the kind alone: plate mail takes the
// dwarven make but refuses the elven one. Wands stand for a class that takes no make.
const race_case race_cases[] = {
    {ICLASS_WEAPON, WPN_KATANA, ISFLAG_ELVEN, false},
    {ICLASS_WEAPON, WPN_LAJATANG, ISFLAG_ORCISH, false},
    {ICLASS_WEAPON, WPN_LONG_SWORD, ISFLAG_ELVEN, true},
    {ICLASS_MISSILE, MI_STONE, ISFLAG_DWARVEN, false},
    {ICLASS_MISSILE, MI_THROWING_NET, ISFLAG_DWARVEN, false},
    {ICLASS_MISSILE, MI_BOLT, ISFLAG_DWARVEN, true},
    {ICLASS_ARMOUR, ARM_CRYSTAL_PLATE_MAIL, ISFLAG_DWARVEN, false},
    {ICLASS_ARMOUR, ARM_DRAGON_HIDE, ISFLAG_ELVEN, false},
    {ICLASS_ARMOUR, ARM_SWAMP_DRAGON_ARMOUR, ISFLAG_ELVEN, false},
    {ICLASS_ARMOUR, ARM_STUDDED_LEATHER_ARMOUR, ISFLAG_DWARVEN, false},
    {ICLASS_ARMOUR, ARM_ROBE, ISFLAG_ELVEN, true},
    {ICLASS_ARMOUR, ARM_PLATE_MAIL, ISFLAG_DWARVEN, true},
    {ICLASS_ARMOUR, ARM_PLATE_MAIL, ISFLAG_ELVEN, false},
    {ICLASS_ARMOUR, ARM_CHAIN_MAIL, ISFLAG_ELVEN, true},
    {ICLASS_WAND, WAND_FLAME, ISFLAG_ELVEN, false},
};

TEST(item_properties, only_some_items_take_a_make) {
    for (const auto& c : race_cases) {
        SCOPED_TRACE(testing::Message() << c.item_class << "/" << c.kind << " race " << c.race);
        item_record item = make_item(c.item_class, c.kind);
        set_item_race_bits(item, c.race);
        EXPECT_EQ(item_race_bits(item), c.accepted ? c.race : 0u);
    }
}

TEST(item_properties, nets_are_the_only_stationary_missiles) {
    item_record net = make_item(ICLASS_MISSILE, MI_THROWING_NET);
    item_record dart = make_item(ICLASS_MISSILE, MI_DART);
    set_net_stationary(net);
    set_net_stationary(dart);
    EXPECT_TRUE(net_is_stationary(net));
    // Looks at the raw field, because a dart that had been marked could still answer false to
    // net_is_stationary.
    EXPECT_EQ(dart.plus2, 0);
    EXPECT_FALSE(net_is_stationary(dart));
    clear_net_stationary(net);
    EXPECT_FALSE(net_is_stationary(net));
}

TEST(item_properties, helmet_style_and_decoration) {
    item_record cap = make_item(ICLASS_ARMOUR, ARM_CAP);
    // Giving a cap a style changes its kind to ARM_HELMET, since the style is kept in the helmet's
    // plus2.
    set_helmet_style(cap, THELM_HELMET);
    EXPECT_EQ(cap.kind, ARM_HELMET);

    item_record hat = make_item(ICLASS_ARMOUR, ARM_HELMET);
    set_helmet_style(hat, THELM_WIZARD_HAT);
    // A visor does not suit a soft hat, so the request is dropped and the decoration stays 0. The
    // plume that follows is accepted and must leave the hat style in place.
    set_helmet_decoration(hat, THELM_DESC_VISORED);
    EXPECT_EQ(helmet_decoration(hat), 0);
    set_helmet_decoration(hat, THELM_DESC_PLUMED);
    EXPECT_EQ(helmet_decoration(hat), THELM_DESC_PLUMED);
    EXPECT_EQ(helmet_style(hat), THELM_WIZARD_HAT);
    EXPECT_FALSE(is_hard_helmet(hat));

    item_record helm = make_item(ICLASS_ARMOUR, ARM_HELMET);
    set_helmet_style(helm, THELM_HELM);
    set_helmet_decoration(helm, THELM_DESC_JEWELLED);
    // Style and decoration share plus2, so comparing the whole value shows that both parts were
    // stored and nothing else was.
    EXPECT_EQ(helm.plus2, THELM_DESC_JEWELLED | THELM_HELM);
    EXPECT_TRUE(is_hard_helmet(helm));
}

TEST(item_properties, random_decorations_stay_in_range) {
    // A fixed seed makes the 200 draws the same on each run, so a failure can be repeated.
    seed_rng(7);
    for (int n = 0; n < 200; ++n) {
        item_record hat = make_item(ICLASS_ARMOUR, ARM_HELMET);
        set_helmet_style(hat, THELM_CAP);
        set_random_helmet_decoration(hat);
        // Soft and hard headgear draw from different ranges. The bounds rely on the numeric order
        // of the THELM_DESC values, with the plume as the limit for a cap and the jewelled
        // decoration as the limit for a helmet.
        EXPECT_LE(helmet_decoration(hat), THELM_DESC_PLUMED);
        item_record helm = make_item(ICLASS_ARMOUR, ARM_HELMET);
        set_random_helmet_decoration(helm);
        EXPECT_LE(helmet_decoration(helm), THELM_DESC_JEWELLED);
        EXPECT_EQ(helmet_style(helm), THELM_HELMET);
    }
}

// An item and the name expected for it. plus2 is nonzero in the helmet rows alone, where it holds
// style and decoration.
struct base_name_case {
    int item_class;
    int kind;
    int plus2;
    const char* expected;
};

// The helmet rows cover the odd values: an unnamed decoration such as 0x800 reads as buggy, an
// unnamed style such as 7 falls back to helmet, and horns on a cap are left out of the name. A
// class without base names, or a kind outside its table, gives an empty string.
const base_name_case base_name_cases[] = {
    {ICLASS_WEAPON, WPN_EXECUTIONERS_AXE, 0, "executioner's axe"},
    {ICLASS_MISSILE, MI_SLING_BULLET, 0, "sling bullet"},
    {ICLASS_ARMOUR, ARM_NAGA_BARDING, 0, "naga barding"},
    {ICLASS_ARMOUR, ARM_HELMET, 0, "helmet"},
    {ICLASS_ARMOUR, ARM_HELMET, THELM_DESC_WINGED | THELM_HELM, "winged helm"},
    {ICLASS_ARMOUR, ARM_HELMET, THELM_DESC_SPIKED, "spiked helmet"},
    {ICLASS_ARMOUR, ARM_HELMET, 0x800, "buggy helmet"},
    {ICLASS_ARMOUR, ARM_HELMET, THELM_DESC_HORNED | THELM_CAP, "cap"},
    {ICLASS_ARMOUR, ARM_HELMET, THELM_WIZARD_HAT, "wizard's hat"},
    {ICLASS_ARMOUR, ARM_HELMET, 7, "helmet"},
    {ICLASS_WAND, WAND_FLAME, 0, ""},
    {ICLASS_WEAPON, NUM_WEAPONS, 0, ""},
    {ICLASS_ARMOUR, 200, 0, ""},
};

TEST(item_properties, base_names) {
    for (const auto& c : base_name_cases) {
        SCOPED_TRACE(c.expected);
        item_record item = make_item(c.item_class, c.kind);
        item.plus2 = static_cast<short>(c.plus2);
        EXPECT_EQ(item_base_name(item), c.expected);
    }
}

TEST(item_properties, hides_turn_into_armour_once) {
    // The two arrays are paired by index, so kind 15 must become 18 and kind 31 must become 32.
    // Plain numbers are used, which means that renumbering the armour kinds breaks this test.
    const int hides[] = {15, 16, 20, 22, 24, 26, 28, 31};
    const int armours[] = {18, 19, 21, 23, 25, 27, 29, 32};
    for (int n = 0; n < 8; ++n) {
        item_record item = make_item(ICLASS_ARMOUR, hides[n]);
        EXPECT_TRUE(hide_to_armour(item));
        EXPECT_EQ(item.kind, armours[n]);
        // The kind is now an armour and no longer a hide, so a second conversion has nothing to
        // do.
        EXPECT_FALSE(hide_to_armour(item));
    }
    // Kind 15 is a hide only within the armour class; the same number on a wand must be refused.
    item_record wand = make_item(ICLASS_WAND, 15);
    EXPECT_FALSE(hide_to_armour(wand));
}

TEST(item_properties, egos_and_artefacts) {
    item_record cloak = make_item(ICLASS_ARMOUR, ARM_CLOAK);
    EXPECT_TRUE(set_item_ego(cloak, ICLASS_ARMOUR, SPARM_DARKNESS));
    EXPECT_EQ(armour_ego(cloak), SPARM_DARKNESS);
    // The class argument has to match the item's own class, so a weapon ego is refused on a cloak.
    EXPECT_FALSE(set_item_ego(cloak, ICLASS_WEAPON, SPWPN_VENOM));

    item_record randart = make_item(ICLASS_ARMOUR, ARM_CLOAK, {.flags = IFLAG_RANDART});
    // On a randart this number is not an ego. It must read as no ego, and a refused change must
    // leave it untouched.
    randart.special = 12345;
    EXPECT_EQ(armour_ego(randart), 0);
    EXPECT_FALSE(set_item_ego(randart, ICLASS_ARMOUR, SPARM_RUNNING));
    EXPECT_EQ(randart.special, 12345);

    item_record fixed = make_item(ICLASS_WEAPON, WPN_LONG_SWORD);
    // A special of 181 blocks a new brand even though no randart flag is set.
    fixed.special = 181;
    EXPECT_FALSE(set_item_ego(fixed, ICLASS_WEAPON, SPWPN_VENOM));
    EXPECT_EQ(armour_ego(make_item(ICLASS_WEAPON, WPN_LONG_SWORD)), 0);
}

TEST(item_properties, shields_amulets_and_ring_plusses) {
    EXPECT_TRUE(armour_is_shield(make_item(ICLASS_ARMOUR, ARM_BUCKLER)));
    EXPECT_FALSE(armour_is_shield(make_item(ICLASS_ARMOUR, ARM_CLOAK)));
    // Kind 34 is still on the ring side of the jewellery numbering.
    EXPECT_FALSE(jewellery_is_amulet(make_item(ICLASS_JEWELLERY, 34)));
    EXPECT_TRUE(jewellery_is_amulet(make_item(ICLASS_JEWELLERY, AMU_RAGE)));
    // The result is the number of plusses the ring carries, not a yes or no: two for slaying, one
    // for intelligence, none for hunger.
    EXPECT_EQ(ring_has_plusses(make_item(ICLASS_JEWELLERY, RING_SLAYING)), 2);
    EXPECT_EQ(ring_has_plusses(make_item(ICLASS_JEWELLERY, RING_INTELLIGENCE)), 1);
    EXPECT_EQ(ring_has_plusses(make_item(ICLASS_JEWELLERY, RING_HUNGER)), 0);
}

TEST(item_properties, damage_types_and_flags) {
    const item_record morningstar = make_item(ICLASS_WEAPON, WPN_MORNINGSTAR);
    // The type is a single answer while the flags keep the full set, so a morningstar that both
    // crushes and pierces is reported as piercing.
    EXPECT_EQ(weapon_damage_type(morningstar), DAM_PIERCING);
    EXPECT_EQ(weapon_damage_flags(morningstar), DAM_FLAG_CRUSH | DAM_FLAG_PIERCE);
    EXPECT_FALSE(weapon_can_cut(morningstar));
    EXPECT_TRUE(weapon_can_cut(make_item(ICLASS_WEAPON, WPN_HALBERD)));
    EXPECT_TRUE(weapon_has_damage_flag(make_item(ICLASS_WEAPON, WPN_WHIP), DAM_FLAG_LASH));
    // Staves have no damage type here, although other lookups treat them as quarterstaves.
    EXPECT_EQ(weapon_damage_type(make_item(ICLASS_STAFF, STAFF_FIRE)), 0);
    EXPECT_TRUE(is_demon_weapon(make_item(ICLASS_WEAPON, WPN_DEMON_TRIDENT)));
    EXPECT_FALSE(is_demon_weapon(make_item(ICLASS_WEAPON, WPN_TRIDENT)));
}

TEST(item_properties, staves_read_the_quarterstaff_row) {
    const item_record staff = make_item(ICLASS_STAFF, STAFF_POWER);
    EXPECT_EQ(weapon_strength_share(staff), 7);
    EXPECT_EQ(weapon_size(staff), 4);
    // The difference is weapon size minus body size: 4 - 3 = 1.
    EXPECT_EQ(weapon_size_difference(staff, 3), 1);
    EXPECT_EQ(item_table_property(staff, 0), 9);
    EXPECT_EQ(item_table_property(staff, 1), 2);
    EXPECT_EQ(item_table_property(staff, 2), 12);
    EXPECT_EQ(item_table_property(staff, 3), 0);
    // A staff is either plain or a rod; the staff of smiting is on the rod side.
    EXPECT_TRUE(item_is_plain_staff(staff));
    EXPECT_FALSE(staff_is_rod(staff));
    EXPECT_TRUE(staff_is_rod(make_item(ICLASS_STAFF, STAFF_SMITING)));
    EXPECT_EQ(melee_skill_for_item(staff), SKILL_STAVES);
}

TEST(item_properties, table_numbers_by_class) {
    const item_record katana = make_item(ICLASS_WEAPON, WPN_KATANA);
    EXPECT_EQ(item_table_property(katana, 0), 13);
    EXPECT_EQ(item_table_property(katana, 1), 2);
    EXPECT_EQ(item_table_property(katana, 2), 13);
    EXPECT_EQ(item_table_property(katana, 3), 2);
    // Weapon numbers end at index 3, and an index past them yields 0.
    EXPECT_EQ(item_table_property(katana, 4), 0);
    EXPECT_EQ(item_table_property(make_item(ICLASS_MISSILE, MI_JAVELIN), 0), 10);
    // A missile has its number at index 0 and gives 0 at index 1.
    EXPECT_EQ(item_table_property(make_item(ICLASS_MISSILE, MI_JAVELIN), 1), 0);
    EXPECT_EQ(item_table_property(make_item(ICLASS_ARMOUR, ARM_GOLD_DRAGON_ARMOUR), 0), 13);
    // The second armour number may be negative, so 0 cannot be taken as its lowest value.
    EXPECT_EQ(item_table_property(make_item(ICLASS_ARMOUR, ARM_GOLD_DRAGON_ARMOUR), 1), -9);
    EXPECT_EQ(item_table_property(make_item(ICLASS_POTION, POT_MIGHT), 0), 0);
    // Kind 100 is outside the weapon table and must give 0 too.
    EXPECT_EQ(item_table_property(make_item(ICLASS_WEAPON, 100), 0), 0);
}

TEST(item_properties, launchers_and_their_ammunition) {
    const item_record sling = make_item(ICLASS_WEAPON, WPN_SLING);
    const item_record club = make_item(ICLASS_WEAPON, WPN_CLUB);
    EXPECT_TRUE(item_is_launcher(sling));
    EXPECT_EQ(launcher_ammo_kind(club), MI_NONE);
    EXPECT_EQ(launcher_ammo_kind(make_item(ICLASS_STAFF, 0)), MI_NONE);
    // The name mentions stones, yet the fit checks below accept both stones and sling bullets.
    EXPECT_EQ(launcher_ammo_name(sling), "stone");
    EXPECT_EQ(launcher_ammo_name(make_item(ICLASS_WEAPON, WPN_BLOWGUN)), "needle");
    // "eggplant" is the fallback name when there is no ammunition to name, and also for missile
    // kinds outside the table, here -1 and 9.
    EXPECT_EQ(launcher_ammo_name(club), "eggplant");
    EXPECT_EQ(missile_name_of_kind(-1), "eggplant");
    EXPECT_EQ(missile_name_of_kind(9), "eggplant");
    EXPECT_EQ(weapon_name_of_kind(WPN_LOCHABER_AXE), "lochaber axe");

    EXPECT_TRUE(missile_fits_launcher(make_item(ICLASS_MISSILE, MI_SLING_BULLET), sling));
    EXPECT_TRUE(missile_fits_launcher(make_item(ICLASS_MISSILE, MI_STONE), sling));
    EXPECT_FALSE(missile_fits_launcher(make_item(ICLASS_MISSILE, MI_ARROW), sling));
    EXPECT_TRUE(missile_fits_launcher(make_item(ICLASS_MISSILE, MI_ARROW), make_item(ICLASS_WEAPON, WPN_LONGBOW)));
    // The number matches an arrow but the class is weapon, so the class has to be checked before
    // the kind is compared.
    EXPECT_FALSE(missile_fits_launcher(make_item(ICLASS_WEAPON, MI_ARROW), make_item(ICLASS_WEAPON, WPN_BOW)));
}

TEST(item_properties, skills_for_items) {
    EXPECT_EQ(ranged_skill_for_item(make_item(ICLASS_WEAPON, WPN_HAND_CROSSBOW)), SKILL_CROSSBOWS);
    EXPECT_EQ(ranged_skill_for_item(make_item(ICLASS_MISSILE, MI_DART)), SKILL_DARTS);
    EXPECT_EQ(ranged_skill_for_item(make_item(ICLASS_MISSILE, MI_JAVELIN)), SKILL_POLEARMS);
    // A dagger has no launcher skill, so its ranged use falls back to throwing.
    EXPECT_EQ(ranged_skill_for_item(make_item(ICLASS_WEAPON, WPN_DAGGER)), SKILL_THROWING);
    EXPECT_EQ(melee_skill_for_item(make_item(ICLASS_WEAPON, WPN_SABRE)), SKILL_SHORT_BLADES);
    // A bow in melee falls back to plain fighting, the same answer a potion gets.
    EXPECT_EQ(melee_skill_for_item(make_item(ICLASS_WEAPON, WPN_BOW)), SKILL_FIGHTING);
    EXPECT_EQ(melee_skill_for_item(make_item(ICLASS_POTION, 0)), SKILL_FIGHTING);
    // The kind variants answer for a class and kind directly, without an item record.
    EXPECT_EQ(melee_skill_for_kind(ICLASS_WEAPON, WPN_GLAIVE), SKILL_POLEARMS);
    EXPECT_EQ(ranged_skill_for_kind(ICLASS_WEAPON, WPN_BOW), SKILL_BOWS);
}

TEST(item_properties, throwing_by_body_size) {
    EXPECT_TRUE(item_is_throwable(make_item(ICLASS_WEAPON, WPN_SPEAR), 1));
    EXPECT_FALSE(item_is_throwable(make_item(ICLASS_WEAPON, WPN_LONG_SWORD), 3));
    // The javelin needs a body of at least size 3, as size 2 is refused just below.
    EXPECT_TRUE(item_is_throwable(make_item(ICLASS_MISSILE, MI_JAVELIN), 3));
    EXPECT_FALSE(item_is_throwable(make_item(ICLASS_MISSILE, MI_JAVELIN), 2));
    EXPECT_FALSE(item_is_throwable(make_item(ICLASS_MISSILE, MI_THROWING_NET), 2));
    // Being a missile is not enough: an arrow has to be shot, so even a size 3 body cannot throw
    // it.
    EXPECT_FALSE(item_is_throwable(make_item(ICLASS_MISSILE, MI_ARROW), 3));
    EXPECT_FALSE(item_is_throwable(make_item(ICLASS_POTION, 0), 3));

    const item_record bow = make_item(ICLASS_WEAPON, WPN_BOW);
    // The modes seen here are 1 for a shot from a matching launcher, 2 for a throw and 0 for
    // neither. A dart ignores the bow and is thrown.
    EXPECT_EQ(missile_fire_mode(3, &bow, make_item(ICLASS_MISSILE, MI_ARROW)), 1);
    EXPECT_EQ(missile_fire_mode(3, nullptr, make_item(ICLASS_MISSILE, MI_ARROW)), 0);
    EXPECT_EQ(missile_fire_mode(3, &bow, make_item(ICLASS_MISSILE, MI_DART)), 2);
    // Without a launcher the javelin depends on throwing, which a size 1 body cannot do with it.
    EXPECT_EQ(missile_fire_mode(1, nullptr, make_item(ICLASS_MISSILE, MI_JAVELIN)), 0);
}

// An item, the size of the body holding it, and the hands it takes up.
struct hands_case {
    int item_class;
    int kind;
    int body_size;
    int hands;
};

// Hands fall as the body grows: a quarterstaff takes 2 at size 1, 1 at size 3 and 0 at size 6.
// Results stay between 0 and 2. Whips, launchers and the items that are not weapons or staves need
// separate rows because they do not follow the weapon sizing.
const hands_case hands_cases[] = {
    {ICLASS_WEAPON, WPN_QUARTERSTAFF, 1, 2},
    {ICLASS_WEAPON, WPN_QUARTERSTAFF, 3, 1},
    {ICLASS_WEAPON, WPN_QUARTERSTAFF, 6, 0},
    {ICLASS_STAFF, STAFF_WIZARDRY, 4, 1},
    {ICLASS_STAFF, STAFF_STRIKING, 5, 0},
    {ICLASS_WEAPON, WPN_GREAT_SWORD, 3, 2},
    {ICLASS_WEAPON, WPN_GREAT_SWORD, 6, 0},
    {ICLASS_WEAPON, WPN_GREAT_SWORD, 5, 1},
    {ICLASS_WEAPON, WPN_LONG_SWORD, 1, 2},   // size 3 for a size-1 body: 0 + 2
    {ICLASS_WEAPON, WPN_DAGGER, 0, 1},
    {ICLASS_WEAPON, WPN_LAJATANG, 5, 2},     // column 3 counts as 2, -1 + 1
    {ICLASS_WEAPON, WPN_LAJATANG, 7, 0},     // 2 - 3 + 1
    {ICLASS_WEAPON, WPN_DIRE_FLAIL, 7, 0},   // 2 - 4 + 1, clamped to 0
    {ICLASS_WEAPON, WPN_WHIP, 0, 0},         // whips keep their column
    {ICLASS_WEAPON, WPN_LONGBOW, 7, 2},      // launchers keep their column
    {ICLASS_WEAPON, WPN_SPEAR, 3, 1},
    {ICLASS_ARMOUR, ARM_PLATE_MAIL, 3, 2},
    {ICLASS_ARMOUR, ARM_CENTAUR_BARDING, 3, 2},
    {ICLASS_ARMOUR, ARM_BOOTS, 3, 0},
    {ICLASS_CORPSE, CORPSE_BODY, 3, 2},
    {ICLASS_POTION, POT_WATER, 0, 0},
};

TEST(item_properties, hands_needed) {
    for (const auto& c : hands_cases) {
        SCOPED_TRACE(testing::Message() << c.item_class << "/" << c.kind << " body " << c.body_size);
        EXPECT_EQ(item_hands_needed(make_item(c.item_class, c.kind), c.body_size), c.hands);
        // The lookup by kind must agree with the lookup by item for the same row, so callers can
        // use either.
        EXPECT_EQ(hands_needed_for_kind(c.item_class, c.kind, c.body_size), c.hands);
    }
}

struct mass_case {
    item_record item;
    int mass;
};

// Takes the record by value and returns the changed copy, which lets a table row build its item in
// one expression.
item_record with_flags(item_record item, unsigned flags) {
    item.flags = flags;
    return item;
}

// Same idea for plus, which holds the monster type of a corpse and the type of a rune in the tests
// below.
item_record with_plus(item_record item, int plus) {
    item.plus = static_cast<short>(plus);
    return item;
}

TEST(item_properties, unit_mass) {
    // The elven rows take a fifth off, rounded down to a multiple of 5 but never less than 5.
    // Plate mail loses 650 / 5 = 130 and weighs 520; a cap of 40 loses 5 instead of 8 and weighs
    // 35. Dwarven plate keeps its full 650. Gold, a weapon kind outside the table and the empty
    // class weigh 0.
    const mass_case cases[] = {
        {make_item(ICLASS_WEAPON, WPN_GIANT_SPIKED_CLUB), 350},
        {make_item(ICLASS_MISSILE, MI_LARGE_ROCK), 600},
        {make_item(ICLASS_FOOD, FOOD_CHUNK), 100},
        {make_item(ICLASS_ARMOUR, ARM_PLATE_MAIL), 650},
        {with_flags(make_item(ICLASS_ARMOUR, ARM_PLATE_MAIL), ISFLAG_ELVEN), 520},
        {with_flags(make_item(ICLASS_ARMOUR, ARM_CAP), ISFLAG_ELVEN), 35},     // 8 rounds down to 5
        {with_flags(make_item(ICLASS_ARMOUR, ARM_GLOVES), ISFLAG_ELVEN), 15},  // below 25: 5 less
        {with_flags(make_item(ICLASS_ARMOUR, ARM_PLATE_MAIL), ISFLAG_DWARVEN), 650},
        {make_item(ICLASS_WAND, 0), 100},
        {make_item(ICLASS_SCROLL, 0), 20},
        {make_item(ICLASS_JEWELLERY, 0), 10},
        {make_item(ICLASS_POTION, 0), 40},
        {make_item(ICLASS_BOOK, 0), 70},
        {make_item(ICLASS_STAFF, 0), 130},
        {make_item(ICLASS_ORB, 0), 300},
        {make_item(ICLASS_UNUSED_5, 0), 200},
        {make_item(ICLASS_UNUSED_9, 0), 5},
        {make_item(ICLASS_MISC, MISC_DECK_OF_WAR), 50},
        {make_item(ICLASS_MISC, MISC_CRYSTAL_BALL_OF_FIXATION), 150},
        {make_item(ICLASS_MISC, MISC_LAMP_OF_FIRE), 100},
        {make_item(ICLASS_GOLD, 0), 0},
        {make_item(ICLASS_WEAPON, 99), 0},
        {make_item(ICLASS_NONE, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item.item_class << "/" << int(c.item.kind));
        EXPECT_EQ(item_unit_mass(c.item), c.mass);
    }
}

TEST(item_properties, a_skeleton_weighs_a_tenth_of_its_corpse) {
    // Type 14 is the orc, which leaves a corpse.
    const int corpse = item_unit_mass(with_plus(make_item(ICLASS_CORPSE, CORPSE_BODY), 14));
    // A corpse weight of 0 would make the tenth below hold trivially, so the test stops here in
    // that case.
    ASSERT_GT(corpse, 0);
    EXPECT_EQ(item_unit_mass(with_plus(make_item(ICLASS_CORPSE, CORPSE_SKELETON), 14)), corpse / 10);
    // A negative monster type has no weight to look up and must give 0.
    EXPECT_EQ(item_unit_mass(with_plus(make_item(ICLASS_CORPSE, CORPSE_BODY), -5)), 0);
}

TEST(item_properties, critical_items) {
    item_record orb = make_item(ICLASS_ORB, 0);
    EXPECT_TRUE(item_is_critical(orb));
    // A quantity of 0 marks an empty record, so even the orb stops being critical.
    orb.quantity = 0;
    EXPECT_FALSE(item_is_critical(orb));
    EXPECT_TRUE(item_is_critical(with_plus(make_item(ICLASS_MISC, MISC_RUNE_OF_ZOT), RUNE_SLIMY)));
    // Rune types differ: the slimy rune is critical, while the demonic and abyssal ones are not.
    EXPECT_FALSE(item_is_critical(with_plus(make_item(ICLASS_MISC, MISC_RUNE_OF_ZOT), RUNE_DEMONIC)));
    EXPECT_FALSE(item_is_critical(with_plus(make_item(ICLASS_MISC, MISC_RUNE_OF_ZOT), RUNE_ABYSSAL)));
    EXPECT_FALSE(item_is_critical(make_item(ICLASS_MISC, MISC_HORN_OF_GERYON)));
}

// The player's pack and equipment for one test, reset afterwards.
class equipped_player : public testing::Test {
protected:
    void SetUp() override { you.reset(); }
    void TearDown() override { you.reset(); }

    // Stores the item as carried: the position is -1, and link and pack letter follow from the
    // slot, so slot 2 gets the letter c. The returned reference points into you.inventory and is
    // therefore valid only as long as that slot keeps its item.
    item_record& give(int slot, item_record item) {
        item.x = -1;
        item.y = -1;
        item.link = static_cast<short>(slot);
        item.pack_letter = static_cast<short>('a' + slot);
        you.inventory[slot] = item;
        return you.inventory[slot];
    }
};

TEST_F(equipped_player, shields_forbid_two_handed_weapons) {
    const item_record great_sword = make_item(ICLASS_WEAPON, WPN_GREAT_SWORD);
    const item_record shield = make_item(ICLASS_ARMOUR, ARM_SHIELD);
    you.species = 1;
    // Without a shield argument the function looks at the worn shield, and nothing is worn yet.
    EXPECT_FALSE(shield_incompatible(great_sword));
    EXPECT_TRUE(shield_incompatible(great_sword, &shield));
    EXPECT_FALSE(shield_incompatible(make_item(ICLASS_WEAPON, WPN_LONG_SWORD), &shield));
    // A bow does not conflict with a shield, unlike the great sword.
    EXPECT_FALSE(shield_incompatible(make_item(ICLASS_WEAPON, WPN_BOW), &shield));
    EXPECT_FALSE(shield_incompatible(make_item(ICLASS_STAFF, STAFF_STRIKING), &shield));

    give(1, shield);
    you.equipment[EQ_SHIELD] = 1;
    // The same call as at the start now answers true, because the shield in slot 1 is worn.
    EXPECT_TRUE(shield_incompatible(great_sword));
}

TEST_F(equipped_player, protective_and_evocable_items_need_kind_known_and_equipped) {
    const item_record& ring = give(0, make_item(ICLASS_JEWELLERY, RING_PROTECTION_FROM_FIRE, {.flags = IFLAG_KIND_KNOWN}));
    // Its kind is known, but it is merely carried; wearing it in the next step is what makes it
    // protective.
    EXPECT_FALSE(item_is_protective(ring));
    you.equipment[EQ_RIGHT_RING] = 0;
    EXPECT_TRUE(item_is_protective(ring));

    const item_record& rage = give(1, make_item(ICLASS_JEWELLERY, AMU_RAGE, {.flags = IFLAG_KIND_KNOWN}));
    you.equipment[EQ_AMULET] = 1;
    // Protective and evocable are separate questions. The amulet of rage is evocable but not
    // protective, and the staff of air below is the reverse.
    EXPECT_FALSE(item_is_protective(rage));
    EXPECT_TRUE(item_has_evocable_ability(rage));

    const item_record& staff = give(2, make_item(ICLASS_STAFF, STAFF_AIR, {.flags = IFLAG_KIND_KNOWN}));
    you.equipment[EQ_WEAPON] = 2;
    EXPECT_TRUE(item_is_protective(staff));
    EXPECT_FALSE(item_has_evocable_ability(staff));

    // The copy keeps the slot and letter of the worn ring, so the cleared flags are the one
    // difference that can turn the answer to false.
    item_record unknown = ring;
    unknown.flags = 0;
    EXPECT_FALSE(item_is_protective(unknown));
}

TEST(item_properties, weapon_brands) {
    item_record sword = make_item(ICLASS_WEAPON, WPN_LONG_SWORD);
    sword.special = SPWPN_PAIN;
    EXPECT_EQ(weapon_brand(sword), SPWPN_PAIN);
    // Numbers such as 188 and 194 are not brands themselves; they are translated to the brand that
    // the weapon carries. 181 is handled the same way but has no brand, so it reads as normal.
    sword.special = 188;
    EXPECT_EQ(weapon_brand(sword), SPWPN_FLAMING);
    sword.special = 194;
    EXPECT_EQ(weapon_brand(sword), SPWPN_VAMPIRICISM);
    sword.special = 181;
    EXPECT_EQ(weapon_brand(sword), SPWPN_NORMAL);
    item_record arrow = make_item(ICLASS_MISSILE, MI_ARROW);
    arrow.special = SPMSL_CURARE;
    EXPECT_EQ(missile_brand(arrow), SPMSL_CURARE);
    // Missile and weapon brands are numbered separately, so weapon_brand must not interpret an
    // arrow's special.
    EXPECT_EQ(weapon_brand(arrow), 0);
    // The stored brand is unchanged, but the randart flag means that special may no longer be read
    // as one.
    arrow.flags = IFLAG_RANDART;
    EXPECT_EQ(missile_brand(arrow), 0);
}

}  // namespace

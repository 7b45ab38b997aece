/*
 * Adds up one resistance score from level, gear, skill, mutation and form, and sets two random
 * draws against it when an enchantment lands. The warding strength is a separate figure that never
 * enters that sum. Everything is read from the global you at the time of the call, so nothing has
 * to be refreshed when gear or form changes.
 */
#include "player/player_magic_resistance.h"

#include "core/number_helpers.h"
#include "core/random.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/player_equipment.h"
#include "player/transformation_type.h"
#include "world/player.h"

namespace {

// Vehumet wards once the piety reaches the third power.
constexpr int piety_for_ward = 75;

int species_magic_factor(int species) {
    switch (species) {
    case SPECIES_HIGH_ELF:
    case SPECIES_GREY_ELF:
    case SPECIES_DEEP_ELF:
    case SPECIES_SLUDGE_ELF:
    case SPECIES_MOUNTAIN_DWARF:
    case SPECIES_DEMIGOD:
    case SPECIES_VAMPIRE: return 4;
    case SPECIES_NAGA:
    case SPECIES_OGRE_MAGE: return 5;
    case SPECIES_GNOME:
    case SPECIES_PURPLE_DRACONIAN: return 6;
    case SPECIES_SPRIGGAN: return 7;
    default: return 3;
    }
}

}  // namespace

int player_magic_resistance() {
    // A level 10 Spriggan starts from 10 * 7 = 70, a level 10 species without a case of its own
    // from 30.
    int mr = you.experience_level * species_magic_factor(you.species);
    mr += sum_artefact_property(ARTP_MAGIC, true);
    mr += 30 * count_worn_armour_ego(SPARM_MAGIC_RESISTANCE);
    mr += 40 * count_worn_subtype(WORN_RINGS, RING_PROTECTION_FROM_MAGIC, true);
    mr += 2 * you.skills[SKILL_ENCHANTMENTS];
    mr += 30 * you.mutation[MUT_MAGIC_RESISTANCE];
    if (you.attribute[ATTR_TRANSFORMATION] == TRAN_LICH)
        mr += 50;
    return mr;
}

bool player_resists_magic(int power) {
    const int p = diminishing_value(power, 30, 40, 100, 120);
    // Kept in a variable so that this draw comes before the second one; inside a single sum C++
    // leaves the order open.
    const int roll = random2(100);
    // With resistance 40 and p at 30 the two draws must total less than 110.
    return roll + random2(101) < player_magic_resistance() + 100 - p;
}

int player_warding_strength() {
    if (count_worn_subtype(EQ_AMULET, AMU_WARDING, true))
        return 30;
    if (you.religion != GOD_VEHUMET || you.duration[DURATION_PRAYER] == 0 || you.penance[GOD_VEHUMET] != 0 ||
        you.piety < piety_for_ward)
        return 0;
    // Piety 75 gives 225 / 16 = 14 and piety 160 gives 30, so the cap sets in without a jump.
    return you.piety > 160 ? 30 : you.piety * 3 / 16;
}

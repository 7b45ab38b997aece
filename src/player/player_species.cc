// Species rules asked of the player: experience thresholds, what the body can wear, small tests.
#include "player/player_species.h"

#include "core/branch.h"
#include "names/mutation_type.h"
#include "world/player.h"
#include "names/species.h"
#include "player/species_genus.h"

int experience_for_level(int k) {
    return experience_for_level(k, species_experience_factor(you.species));
}

// The first matching test decides, so their order is part of the rule.
bool species_can_wear_slot(int slot, bool special) {
    const int sp = you.species;
    switch (slot) {
    case EQ_WEAPON: case EQ_CLOAK: case EQ_LEFT_RING: case EQ_RIGHT_RING: case EQ_AMULET:
        return true;
    default:
        break;
    }
    // Elven species return here, before the horns are looked at, so horns never bar them from a
    // helmet.
    if (species_in_genus(GENPC_ELVEN, sp))
        return true;
    // Comes before the species bans, so even a Troll can use a helmet, shield or body armour made
    // for unusual bodies. Gloves and boots are not covered.
    if (special && (slot == EQ_HELMET || slot == EQ_SHIELD || slot == EQ_BODY_ARMOUR))
        return true;
    // Nagas and Centaurs take only special boots; other species go on to the tests below.
    if (slot == EQ_BOOTS && (sp == SPECIES_NAGA || sp == SPECIES_CENTAUR))
        return special;
    if (sp == SPECIES_TROLL || sp == SPECIES_SPRIGGAN || species_in_genus(GENPC_OGRE, sp) ||
        species_in_genus(GENPC_DRACONIAN, sp))
        return false;
    if (sp == SPECIES_KENKU && (slot == EQ_HELMET || slot == EQ_BOOTS))
        return false;
    if (slot == EQ_HELMET && you.mutation[MUT_HORNS] > 0)
        return special;
    if (slot == EQ_GLOVES && sp == SPECIES_GHOUL)
        return false;
    return true;
}

bool has_sense_of_smell() { return you.species != SPECIES_MUMMY; }

bool player_is_ogre_or_troll() {
    return you.species == SPECIES_OGRE || you.species == SPECIES_TROLL ||
           you.species == SPECIES_OGRE_MAGE;
}

bool player_in_hell_subbranch() {
    // Relies on the branch constants lying in one unbroken run from BRANCH_DIS to
    // BRANCH_UNUSED_20.
    return you.level_type == 0 && you.branch >= BRANCH_DIS && you.branch <= BRANCH_UNUSED_20;
}

// Tests the level kind only, so other special levels pass.
bool not_labyrinth_or_abyss() { return you.level_type != 1 && you.level_type != 2; }

/*
 * Sums each property afresh from what is worn, mutated, active for a time or given by the current
 * form, then usually clamps the total. The small helpers return counts, or 0 when a source is
 * absent, so that sources can simply be added. The functions ending in _sources give raw totals,
 * and the public functions cut them to range. Because clamping comes last, surplus protection can
 * make up for a weakness. The unid flag reaches only the item counts and artefact sums that take
 * it; ego counts ignore it.
 */
#include "player/player_resistances.h"

#include <algorithm>

#include "items/artefact.h"
#include "items/item_kinds.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "player/player_equipment.h"
#include "player/species_genus.h"
#include "player/transformation_type.h"
#include "world/player.h"

namespace {

int rings(int kind, bool unid) { return count_worn_subtype(WORN_RINGS, kind, unid); }
int staff(int kind, bool unid) { return count_worn_subtype(WORN_STAFF, kind, unid); }
int body_armour(int kind, bool unid) { return count_worn_subtype(EQ_BODY_ARMOUR, kind, unid); }
int amulet(int kind, bool unid) { return count_worn_subtype(EQ_AMULET, kind, unid); }
// Yields 0 or 1, so the time left never changes the strength of a resistance.
int lasts(int duration) { return you.duration[duration] > 0 ? 1 : 0; }
int form() { return you.attribute[ATTR_TRANSFORMATION]; }
// Only one form holds at a time, so among several of these terms in a sum at most one is not 0.
int form_is(int which, int value) { return form() == which ? value : 0; }
bool vampire_fed() { return you.species == SPECIES_VAMPIRE && you.hunger_state > 4; }
bool cloak_of_preservation() { return count_worn_ego(EQ_CLOAK, SPARM_PRESERVATION) > 0; }

int fire_sources(bool unid) {
    // A ring of fire helps here and hurts in cold_sources, and a ring of ice does the reverse;
    // change both functions together.
    int r = rings(RING_PROTECTION_FROM_FIRE, unid) + rings(RING_FIRE, unid) - rings(RING_ICE, unid);
    r += staff(STAFF_FIRE, unid);
    // Dragon armour gives 2 against fire and costs 1 against cold, with ice dragon armour as its
    // mirror image. Gold dragon armour gives 1 to both.
    r += 2 * body_armour(ARM_DRAGON_ARMOUR, unid) + body_armour(ARM_GOLD_DRAGON_ARMOUR, unid) -
         body_armour(ARM_ICE_DRAGON_ARMOUR, unid);
    r += count_worn_armour_ego(SPARM_FIRE_RESISTANCE) + count_worn_armour_ego(SPARM_RESISTANCE);
    r += sum_artefact_property(ARTP_FIRE, unid);
    // The flame ring is worth 2 here and takes 2 away in cold_sources.
    r += lasts(DURATION_RESIST_FIRE) + 2 * lasts(DURATION_FLAME_RING);
    r += you.mutation[MUT_HEAT_RESISTANCE];
    if (you.species == SPECIES_MUMMY)
        --r;
    return r + form_is(TRAN_ICE_BEAST, -1) + form_is(TRAN_DRAGON, 2) + form_is(TRAN_SERPENT_OF_HELL, 2) +
           form_is(TRAN_AIR, -2);
}

int cold_sources(bool unid) {
    int r = rings(RING_PROTECTION_FROM_COLD, unid) + rings(RING_ICE, unid) - rings(RING_FIRE, unid);
    r += staff(STAFF_COLD, unid);
    r += 2 * body_armour(ARM_ICE_DRAGON_ARMOUR, unid) + body_armour(ARM_GOLD_DRAGON_ARMOUR, unid) -
         body_armour(ARM_DRAGON_ARMOUR, unid);
    r += count_worn_armour_ego(SPARM_COLD_RESISTANCE) + count_worn_armour_ego(SPARM_RESISTANCE);
    r += sum_artefact_property(ARTP_COLD, unid);
    r += lasts(DURATION_RESIST_COLD);
    r += you.mutation[MUT_COLD_RESISTANCE];
    r -= 2 * lasts(DURATION_FLAME_RING);
    return r + form_is(TRAN_ICE_BEAST, 3) + form_is(TRAN_DRAGON, -1) + form_is(TRAN_LICH, 1) +
           form_is(TRAN_AIR, -2);
}

int electricity_sources(bool unid) {
    int r = lasts(DURATION_INSULATION) + staff(STAFF_AIR, unid) + body_armour(ARM_STORM_DRAGON_ARMOUR, unid);
    r += sum_artefact_property(ARTP_ELECTRICITY, unid);
    // Black Draconians gain this from level 18.
    if (you.species == SPECIES_BLACK_DRACONIAN && you.experience_level > 17)
        ++r;
    r += you.mutation[MUT_SHOCK_IMMUNITY];
    // Air form adds 2 although the public result stops at 1, so the extra point matters only when
    // another source is negative.
    return r + form_is(TRAN_STATUE, 1) + form_is(TRAN_AIR, 2);
}

bool olgrebs_staff_wielded() {
    const item_record* weapon = player_equipped_item(EQ_WEAPON);
    // The class and artefact tests come before special is compared, so another kind of item with
    // the same number there is not taken for the staff.
    return weapon && weapon->item_class == ICLASS_WEAPON && item_is_fixed_artefact(*weapon) &&
           weapon->special == SPWPN_STAFF_OF_OLGREB;
}

int poison_sources(bool unid) {
    int r = rings(RING_POISON_RESISTANCE, unid) + staff(STAFF_POISON, unid);
    r += olgrebs_staff_wielded() ? 1 : 0;
    r += count_worn_armour_ego(SPARM_POISON_RESISTANCE);
    r += body_armour(ARM_GOLD_DRAGON_ARMOUR, unid) + body_armour(ARM_SWAMP_DRAGON_ARMOUR, unid);
    r += lasts(DURATION_RESIST_POISON) + sum_artefact_property(ARTP_POISON, unid);
    r += you.mutation[MUT_POISON_IMMUNITY];
    // A range test that depends on the order of the form constants: every form from TRAN_STATUE to
    // TRAN_AIR resists poison, and a constant moved into or out of that span changes the result.
    return r + (form() >= TRAN_STATUE && form() <= TRAN_AIR ? 1 : 0);
}

int negative_energy_sources(bool unid) {
    int r = amulet(AMU_WARDING, unid) + rings(RING_LIFE_PROTECTION, unid);
    r += count_worn_armour_ego(SPARM_POSITIVE_ENERGY);
    r += vampire_fed() ? 2 : 0;
    r += form_is(TRAN_LICH, 3) + form_is(TRAN_SERPENT_OF_HELL, 2) + form_is(TRAN_STATUE, 1);
    r += sum_artefact_property(ARTP_NEGATIVE_ENERGY, unid);
    return r + you.mutation[MUT_NEGATIVE_ENERGY_RESISTANCE];
}

int see_invisible_sources(bool unid) {
    int r = rings(RING_SEE_INVISIBLE, unid) + count_worn_ego(EQ_HELMET, SPARM_SEE_INVISIBLE);
    r += vampire_fed() ? 1 : 0;
    r += you.mutation[MUT_ACUTE_EYESIGHT] + lasts(DURATION_SEE_INVISIBLE);
    return r + sum_artefact_property(ARTP_EYESIGHT, unid);
}

// Gates the artefact share of player_teleportation_level. Both random and fixed artefacts pass,
// while an empty hand or an item of another class fails.
bool artefact_weapon_wielded() {
    const item_record* weapon = player_equipped_item(EQ_WEAPON);
    return weapon && weapon->item_class == ICLASS_WEAPON &&
           (item_is_random_artefact(*weapon) || item_is_fixed_artefact(*weapon));
}

bool draconian() { return species_in_genus(GENPC_DRACONIAN, you.species); }

}  // namespace

// A ring of protection, a staff of fire and an active flame ring give 1 + 1 + 2 = 4, cut to 3.
int player_fire_resistance(bool unid) { return std::clamp(fire_sources(unid), -3, 3); }
int player_cold_resistance(bool unid) { return std::clamp(cold_sources(unid), -3, 3); }

int player_electricity_resistance(bool unid) {
    // Returns before the clamp, which would otherwise hold the result at 1.
    if (you.attribute[ATTR_DIVINE_LIGHTNING_PROTECTION])
        return 3;
    return std::clamp(electricity_sources(unid), 0, 1);
}

int player_poison_resistance(bool unid) { return std::clamp(poison_sources(unid), 0, 1); }
int player_negative_energy_resistance(bool unid) { return std::clamp(negative_energy_sources(unid), 0, 3); }
int player_see_invisible(bool unid) { return std::clamp(see_invisible_sources(unid), 0, 1); }
// Not clamped, so two such rings count as 2.
int player_sustain_abilities(bool unid) { return rings(RING_SUSTAIN_ABILITIES, unid); }

bool player_teleport_control(bool unid) {
    return lasts(DURATION_TELEPORT_CONTROL) || rings(RING_TELEPORT_CONTROL, unid) ||
           you.mutation[MUT_TRANSLOCATION_CONTROL] > 0;
}

int player_teleportation_level(bool unid) {
    // One ring with distortion at level 2 gives 8 + 6 = 14.
    int level = 8 * rings(RING_TELEPORTATION, unid) + 3 * you.mutation[MUT_SPACE_DISTORTION];
    if (artefact_weapon_wielded())
        level += sum_artefact_property(ARTP_CAUSE_TELEPORTATION, unid);
    return level;
}

int player_mental_clarity(bool unid) {
    // The amulet alone reaches the cap, so the mutation's level shows only without it.
    return std::clamp(3 * amulet(AMU_CLARITY, unid) + you.mutation[MUT_CLARITY], 0, 3);
}

// The cloak counts whatever unid says, because its ego test takes no such flag.
bool player_item_conservation(bool unid) { return amulet(AMU_CONSERVATION, unid) || cloak_of_preservation(); }
bool player_resists_corrosion(bool unid) { return amulet(AMU_RESIST_CORROSION, unid) || cloak_of_preservation(); }

int player_acid_resistance(bool unid) {
    int r = 0;
    // In any other form the species and the scales give nothing, while the amulet below still
    // counts.
    if (form() == TRAN_NONE) {
        if (you.species == SPECIES_YELLOW_DRACONIAN && you.experience_level > 6)
            r += 2;
        // Integer division, so levels 1 and 2 of the scales add nothing.
        r += you.mutation[MUT_YELLOW_SCALES] / 3;
    }
    return r + amulet(AMU_RESIST_CORROSION, unid);
}

int acid_damage_percentage(int acid_resistance) {
    if (acid_resistance <= 0)
        return 100;
    if (acid_resistance == 1)
        return 50;
    if (acid_resistance == 2)
        return 34;
    int percent = 30;
    // Each level from 3 up keeps nine tenths, rounded down: 27 at 3, 24 at 4, 21 at 5 and 18 at 6.
    // The test against 20 then ends the loop, so higher resistance stays at 18.
    for (int level = 3; level <= acid_resistance && percent >= 20; ++level)
        percent = percent * 9 / 10;
    return percent;
}

int player_steam_resistance(bool unid) {
    int r = you.species == SPECIES_PALE_DRACONIAN && you.experience_level > 5 ? 2 : 0;
    // Fire resistance arrives already clamped, so this adds from -1 to 1: 3 / 2 is 1, and -1 / 2
    // rounds to 0.
    r += player_fire_resistance(unid) / 2;
    return r + 2 * body_armour(ARM_STEAM_DRAGON_ARMOUR, unid);
}

// A worn amulet settles the answer at once. Only the four kinds in the switch have substitutes, so
// for other kinds the amulet is the only source.
bool amulet_effect_active(int amulet_kind, bool unid) {
    if (amulet(amulet_kind, unid))
        return true;
    switch (amulet_kind) {
    case AMU_CONTROLLED_FLIGHT:
        // Being draconian is enough at any experience level, and the dragon and bat forms count
        // without the duration.
        return lasts(DURATION_CONTROLLED_FLIGHT) || draconian() || form() == TRAN_DRAGON || form() == TRAN_BAT;
    case AMU_CLARITY: return you.mutation[MUT_CLARITY] > 0;
    case AMU_RESIST_CORROSION:
    case AMU_CONSERVATION: return cloak_of_preservation();
    default: return false;
    }
}

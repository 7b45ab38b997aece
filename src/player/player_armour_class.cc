/*
 * Adds up armour class in hundredths and cuts it to whole points once, at the end. Worn pieces and
 * magical protection count in all forms but air, which uses its own skill formula. The body's
 * share then comes either from species hide and mutations, for forms that keep the player's body,
 * or from a formula that replaces them. Everything is read from the global player on each call and
 * nothing is stored, so the result follows any change at once.
 */
#include "player/player_armour_class.h"

#include <bit>

#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/player_equipment.h"
#include "player/species_genus.h"
#include "player/transformation_type.h"
#include "world/player.h"

namespace {

int skill(int which) { return you.skills[which]; }
bool lasts(int duration) { return you.duration[duration] > 0; }

// The flag an item's make must equal to count as the player's own. Species without such a make get
// 0, which make_bonus must not match with unmarked armour.
unsigned player_race_mark() {
    if (species_in_genus(GENPC_DWARVEN, you.species))
        return ISFLAG_DWARVEN;
    if (species_in_genus(GENPC_ELVEN, you.species))
        return ISFLAG_ELVEN;
    return you.species == SPECIES_HILL_ORC ? ISFLAG_ORCISH : 0;
}

// Beogh's favour makes armour of the player's own make fit better still.
int beogh_grown(int r) {
    if (you.religion != GOD_BEOGH || you.penance[GOD_BEOGH] != 0)
        return r;
    const int piety = you.piety;
    if (piety >= 160 && piety < 185)
        return 3 * r;
    // Adds k quarters of r, rounded down. With r at 4 and piety 100, k is 5 and the result 9;
    // piety 160 to 184 triples it to 12 above, and 185 or more gives 13.
    const int k = piety < 40 ? 1 : piety < 80 ? 3 : piety < 120 ? 5 : piety < 160 ? 7 : 9;
    return r + k * r / 4;
}

// The bonus joins the skill term in armour_piece, where 30 is worth one full base value. Dwarven
// make gives 4 to anyone and 8 to dwarves, before Beogh's share; elven make gives 2 and orcish 4,
// but only to their own kind.
int make_bonus(const item_record& item) {
    const unsigned make = item_race_bits(item);
    int r = make == ISFLAG_DWARVEN ? 4 : 0;
    // The test for 0 keeps plain armour on a species without a mark from passing as its own make.
    if (make != 0 && make == player_race_mark())
        r = beogh_grown(r + (make == ISFLAG_ELVEN ? 2 : 4));
    return r;
}

bool soft_headgear(const item_record& item) {
    const int style = helmet_style(item);
    return item.kind == ARM_HELMET && style >= THELM_CAP && style <= 4;
}

// Hundredths for one slot. An empty slot, or an item there that is not armour, gives 0.
int armour_piece(int slot) {
    const item_record* item = player_equipped_item(slot);
    if (!item || item->item_class != ICLASS_ARMOUR)
        return 0;
    int ac = 100 * item->plus;
    // Soft headgear gives only its enchantment; base value, skill and make are left out.
    if (slot == EQ_HELMET && soft_headgear(*item))
        return ac;
    const int base = item_table_property(*item, 0);
    // At skill 0 with no bonus this is just base times 100. Base 5 at skill 10 gives 50 * 5 * 100
    // / 30 = 833. Multiplying before dividing keeps the fraction.
    ac += (2 * skill(SKILL_ARMOUR) + 30 + make_bonus(*item)) * base * 100 / 30;
    // A deformed body loses half the base value of body armour, whatever the skill: 250 for base
    // 5.
    if (slot == EQ_BODY_ARMOUR && you.mutation[MUT_DEFORMED] > 0)
        ac -= base * 100 / 2;
    return ac;
}

// One bit per slot, numbered as the slot itself. The shield is left out, so its base value and
// plus do not count here; only its protection ego does, in magical_protection.
constexpr unsigned armour_slots =
    1u << EQ_CLOAK | 1u << EQ_HELMET | 1u << EQ_GLOVES | 1u << EQ_BOOTS | 1u << EQ_BODY_ARMOUR;

// Only the filled slots are looked at: an empty one adds nothing.
int worn_armour() {
    int ac = 0;
    // Each round handles the lowest set bit, whose position is the slot number, and then clears
    // it, so the loop runs once per filled slot and ends at 0.
    for (unsigned slots = filled_equipment_slots() & armour_slots; slots != 0; slots &= slots - 1)
        ac += armour_piece(std::countr_zero(slots));
    return ac;
}

int magical_protection() {
    int ac = 100 * count_worn_subtype(WORN_RING_PLUSES, RING_PROTECTION, true);
    ac += 500 * count_worn_ego(EQ_WEAPON, SPWPN_PROTECTION);
    ac += 300 * count_worn_ego(EQ_SHIELD, SPARM_PROTECTION);
    ac += 100 * sum_artefact_property(ARTP_AC, true);
    // The three spells stack with each other and count in every form that reaches this code. Ice
    // Magic 9 gives 300 + 400 = 700 here.
    if (lasts(DURATION_ICY_ARMOUR))
        ac += skill(SKILL_ICE_MAGIC) * 100 / 3 + 400;
    if (lasts(DURATION_STONE_MAIL))
        ac += skill(SKILL_EARTH_MAGIC) * 100 / 2 + 500;
    if (lasts(DURATION_STONESKIN))
        ac += skill(SKILL_EARTH_MAGIC) * 100 / 5 + 200;
    return ac;
}

int species_hide() {
    const int level = you.experience_level;
    if (species_in_genus(GENPC_DRACONIAN, you.species)) {
        if (level < 8)
            return 200;
        // Both formulas start from 300 at level 8, but the grey one climbs twice as fast: at level
        // 20 it gives 900 against 600.
        if (you.species == SPECIES_GREY_DRACONIAN)
            return (level * 100 - 400) / 2 + 100;
        return level * 100 / 4 + 100;
    }
    switch (you.species) {
    case SPECIES_OGRE: return 100;
    case SPECIES_NAGA: return level * 100 / 3;
    case SPECIES_TROLL:
    case SPECIES_CENTAUR: return 300;
    default: return 0;
    }
}

// The mutations that mutation_armour_hundredths gives armour for, in their order: the others
// give none, so only these are looked at of the player's many.
constexpr int skin_and_scale_mutations[] = {
    MUT_TOUGH_SKIN,         MUT_GREEN_SCALES,       MUT_THICK_BLACK_SCALES, MUT_SUPPLE_GREY_SCALES,
    MUT_BONE_PLATES,        MUT_RED_SCALES,         MUT_NACREOUS_SCALES,    MUT_RIDGED_GREY_SCALES,
    MUT_METALLIC_SCALES,    MUT_BLACK_SCALES,       MUT_WHITE_SCALES,       MUT_YELLOW_SCALES,
    MUT_BROWN_SCALES,       MUT_BLUE_SCALES,        MUT_PURPLE_SCALES,      MUT_SPECKLED_SCALES,
    MUT_ORANGE_SCALES,      MUT_INDIGO_SCALES,      MUT_KNOBBLY_RED_SCALES, MUT_IRIDESCENT_SCALES,
    MUT_PATTERNED_SCALES,
};

// Most players have none of them: one unrolled look at their levels settles that.
bool has_skin_or_scales() {
    unsigned levels = 0;
#pragma GCC unroll 32
    for (const int mutation : skin_and_scale_mutations)
        levels |= you.mutation[mutation];
    return levels != 0;
}

int skin_mutations() {
    if (!has_skin_or_scales())
        return 0;
    int ac = 0;
    for (const int mutation : skin_and_scale_mutations)
        ac += mutation_armour_hundredths(mutation, you.mutation[mutation]);
    return ac;
}

// Used only for the forms that keep the player's own body; of these the lich adds Necromancy, 500
// at skill 12.
int natural_armour(int form) {
    int ac = form == TRAN_LICH ? skill(SKILL_NECROMANCY) * 100 / 6 + 300 : 0;
    return ac + species_hide() + skin_mutations();
}

// Replaces hide and mutations altogether, so scales give nothing in these forms. A form not listed
// gives 0.
int form_armour(int form) {
    switch (form) {
    case TRAN_SPIDER: return skill(SKILL_POISON_MAGIC) * 100 / 6 + 200;
    case TRAN_STATUE: {
        int ac = skill(SKILL_EARTH_MAGIC) * 100 / 2 + 1700;
        // One extra share even when both spells run, on top of what magical_protection already
        // gave for each. At Earth Magic 10 it is 250 + 100 = 350.
        if (lasts(DURATION_STONESKIN) || lasts(DURATION_STONE_MAIL))
            ac += skill(SKILL_EARTH_MAGIC) * 100 / 4 + 100;
        return ac;
    }
    case TRAN_ICE_BEAST: {
        int ac = (skill(SKILL_ICE_MAGIC) + 1) * 100 / 4 + 500;
        if (lasts(DURATION_ICY_ARMOUR))
            ac += skill(SKILL_ICE_MAGIC) * 100 / 4 + 100;
        return ac;
    }
    case TRAN_DRAGON: return skill(SKILL_FIRE_MAGIC) * 100 / 3 + 700;
    case TRAN_SERPENT_OF_HELL: return skill(SKILL_FIRE_MAGIC) * 100 / 3 + 1000;
    default: return 0;
    }
}

}  // namespace

int mutation_armour_hundredths(int mutation, int level) {
    // The formulas below hold only from level 1 up: at 0, bone plates would give 100 and green
    // scales take 100 away.
    if (level <= 0)
        return 0;
    switch (mutation) {
    case MUT_TOUGH_SKIN:
    case MUT_SUPPLE_GREY_SCALES:
    case MUT_BLUE_SCALES:
    case MUT_SPECKLED_SCALES:
    case MUT_IRIDESCENT_SCALES:
    case MUT_PATTERNED_SCALES: return 100 * level;
    case MUT_GREEN_SCALES:
    case MUT_NACREOUS_SCALES:
    case MUT_BLACK_SCALES:
    case MUT_WHITE_SCALES: return 100 * (2 * level - 1);
    case MUT_RIDGED_GREY_SCALES:
    case MUT_YELLOW_SCALES:
    case MUT_PURPLE_SCALES: return 100 * 2 * level;
    case MUT_THICK_BLACK_SCALES: return 100 * 3 * level;
    case MUT_BONE_PLATES: return 100 * (level + 1);
    // A comparison adds 1 when true, which gives the uneven steps: red scales go 100, 200, 400,
    // brown 200, 400, 500 and metallic 300, 700, 1000.
    case MUT_RED_SCALES: return 100 * (level + (level == 3));
    case MUT_BROWN_SCALES: return 100 * (2 * level - (level == 3));
    case MUT_ORANGE_SCALES: return 100 * (level + (level > 1));
    case MUT_INDIGO_SCALES: return 100 * (level + 1 + (level == 3));
    case MUT_KNOBBLY_RED_SCALES: return 100 * (2 * level + (level > 1));
    case MUT_METALLIC_SCALES: return 100 * (3 * level + (level > 1));
    default: return 0;
    }
}

int player_armour_class() {
    const int form = you.attribute[ATTR_TRANSFORMATION];
    // Air form ignores armour, magic and body alike: one and a half points per level of Air Magic,
    // rounded down, so skill 7 gives 10.
    if (form == TRAN_AIR)
        return skill(SKILL_AIR_MAGIC) * 300 / 2 / 100;
    int ac = worn_armour() + magical_protection();
    if (form == TRAN_NONE || form == TRAN_BLADE_HANDS || form == TRAN_LICH)
        ac += natural_armour(form);
    else
        ac += form_armour(form);
    // Cutting once at the end lets fractions join: 866 from armour and 266 from hide make 11,
    // where cutting each first would give 10.
    return ac / 100;
}

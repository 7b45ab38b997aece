/*
 * Works out a monster's resistances, flight, magic defence and sight from its type, its ghost
 * record and what it carries. The fire, cold and electricity queries return a ghost's stored value
 * outright; otherwise they start from type flags and add artefact properties and armour.
 * monster_item_property supplies the artefact share. Nothing here changes the monster, but
 * monster_resists_magic rolls dice, so its answer can differ between calls.
 */
#include "monsters/monster_senses.h"

#include "core/number_helpers.h"
#include "core/random.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "monsters/monster_items.h"
#include "monsters/monster_queries.h"
#include "player/player_water.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"

namespace {

// Doubles as a marker that is compared for equality, so it has to be passed on unscaled.
constexpr int magic_immune = 5000;
constexpr int item_user_level = 3;

// The ghost pointer is part of the test, so ghost_field, which dereferences it, can follow without
// a null check of its own.
bool ghost_like(const monsters& monster) {
    return (monster.type == MONS_PLAYER_GHOST || monster.type == MONS_PANDEMONIUM_LORD) && monster.ghost;
}

int ghost_field(const monsters& monster, int value) { return monster.ghost->values[value]; }

bool item_user(const monsters& monster) { return monster_type_item_use(monster.type) >= item_user_level; }

// The armour it wears, when it is an item user; else null.
const item_record* worn_armour(const monsters& monster) {
    if (!item_user(monster))
        return nullptr;
    const item_record* armour = monster_inventory_item(monster, MSLOT_ARMOUR);
    return armour && armour->item_class == ICLASS_ARMOUR ? armour : nullptr;
}

// An item has one kind, so among several calls for different kinds at most one adds its bonus.
int armour_kind_bonus(const item_record* armour, int kind, int bonus) {
    return armour && armour->kind == kind ? bonus : 0;
}

bool armour_has_ego(const item_record* armour, int ego) { return armour && armour_ego(*armour) == ego; }

// An empty slot, an item of another class or anything but a random artefact contributes 0.
int carried_artefact_property(const monsters& monster, int slot, int item_class, int property) {
    const item_record* item = monster_inventory_item(monster, slot);
    if (!item || item->item_class != item_class || !item_is_random_artefact(*item))
        return 0;
    return artefact_property(*item, property);
}

// The type's own flight mode from the summary table, which every step reads; the full record
// only for a type outside the table.
int own_flight_mode(int type) {
    if (type < 0 || type >= NUM_MONSTERS)
        return monster_type_flight_mode(type);
    const unsigned flags = monster_type_summaries[type].class_flags;
    // Flying wins when both flags are set.
    return (flags & mf_flies) ? 1 : (flags & mf_levitates) ? 2 : 0;
}

}  // namespace

int monster_item_property(const monsters& monster, int property) {
    // Asked on every step (the flight mode): most monsters carry none of the three.
    if (monster.inventory[MSLOT_WEAPON] == NO_ITEM && monster.inventory[MSLOT_MISSILE] == NO_ITEM &&
        monster.inventory[MSLOT_ARMOUR] == NO_ITEM)
        return 0;
    if (!item_user(monster))
        return 0;
    // The missile slot counts only when it holds a weapon-class item. The values add up, so two
    // artefacts with 1 each give 2.
    return carried_artefact_property(monster, MSLOT_WEAPON, ICLASS_WEAPON, property) +
           carried_artefact_property(monster, MSLOT_MISSILE, ICLASS_WEAPON, property) +
           carried_artefact_property(monster, MSLOT_ARMOUR, ICLASS_ARMOUR, property);
}

int monster_res_fire(const monsters& monster) {
    if (ghost_like(monster))
        return ghost_field(monster, GVAL_RES_FIRE);
    const unsigned flags = monster_resist_flags(monster);
    // The first matching flag decides, so a resistance hides a vulnerability instead of cancelling
    // it.
    int level = (flags & mr_res_fire_strong) ? 3 : (flags & mr_res_fire) ? 2 : (flags & mr_vul_fire) ? -1 : 0;
    if (!item_user(monster))
        return level;
    const item_record* armour = worn_armour(monster);
    // A type at level 2 wearing ice dragon armour, with no artefact bonus or ego, ends at 2 - 1 =
    // 1.
    level += monster_item_property(monster, ARTP_FIRE) + armour_kind_bonus(armour, ARM_DRAGON_ARMOUR, 2) +
             armour_kind_bonus(armour, ARM_GOLD_DRAGON_ARMOUR, 1) + armour_kind_bonus(armour, ARM_ICE_DRAGON_ARMOUR, -1);
    if (armour_has_ego(armour, SPARM_FIRE_RESISTANCE) || armour_has_ego(armour, SPARM_RESISTANCE))
        ++level;
    return level;
}

int monster_res_cold(const monsters& monster) {
    if (ghost_like(monster))
        return ghost_field(monster, GVAL_RES_COLD);
    const unsigned flags = monster_resist_flags(monster);
    // There is no strong grade for cold, so the type alone reaches 2 at most.
    int level = (flags & mr_res_cold) ? 2 : (flags & mr_vul_cold) ? -1 : 0;
    if (!item_user(monster))
        return level;
    const item_record* armour = worn_armour(monster);
    level += monster_item_property(monster, ARTP_COLD) + armour_kind_bonus(armour, ARM_ICE_DRAGON_ARMOUR, 2) +
             armour_kind_bonus(armour, ARM_GOLD_DRAGON_ARMOUR, 1) + armour_kind_bonus(armour, ARM_DRAGON_ARMOUR, -1);
    if (armour_has_ego(armour, SPARM_COLD_RESISTANCE) || armour_has_ego(armour, SPARM_RESISTANCE))
        ++level;
    return level;
}

int monster_res_elec(const monsters& monster) {
    if (ghost_like(monster))
        return ghost_field(monster, GVAL_RES_ELEC);
    int level = (monster_resist_flags(monster) & mr_res_elec) ? 1 : 0;
    if (item_user(monster))
        level += monster_item_property(monster, ARTP_ELECTRICITY) +
                 armour_kind_bonus(worn_armour(monster), ARM_STORM_DRAGON_ARMOUR, 1);
    return level;
}

int monster_res_poison(const monsters& monster) {
    const unsigned flags = monster_resist_flags(monster);
    // Unlike fire and cold, the two flags cancel out: a type with both starts at 0.
    int level = ((flags & mr_res_poison) ? 1 : 0) - ((flags & mr_vul_poison) ? 1 : 0);
    if (!item_user(monster))
        return level;
    const item_record* armour = worn_armour(monster);
    level += monster_item_property(monster, ARTP_POISON) + (armour_has_ego(armour, SPARM_POISON_RESISTANCE) ? 1 : 0) +
             armour_kind_bonus(armour, ARM_GOLD_DRAGON_ARMOUR, 1) + armour_kind_bonus(armour, ARM_SWAMP_DRAGON_ARMOUR, 1);
    return level;
}

int monster_res_negative_energy(const monsters& monster) {
    const int holiness = monster_holiness(monster);
    // Relies on the order of the holiness constants, as everything from MH_UNDEAD to MH_PLANT
    // counts. These monsters get 3 whatever they carry.
    if ((holiness >= MH_UNDEAD && holiness <= MH_PLANT) || monster.type == MONS_SHADOW_DRAGON ||
            monster.type == MONS_DEATH_DRAKE)
        return 3;
    if (!item_user(monster))
        return 0;
    return monster_item_property(monster, ARTP_NEGATIVE_ENERGY) +
           (armour_has_ego(worn_armour(monster), SPARM_POSITIVE_ENERGY) ? 1 : 0);
}

int monster_flight_mode(const monsters& monster) {
    // A zero in the ghost record does not settle the matter; the type and then the items are still
    // asked.
    if (monster.type == MONS_PANDEMONIUM_LORD && monster.ghost && ghost_field(monster, GVAL_FLIES))
        return 1;
    const int own = own_flight_mode(monster.type);
    if (own != 0)
        return own;
    // Reached only when the type has no flight of its own, so an item never replaces an innate
    // mode.
    return monster_item_property(monster, ARTP_LEVITATE) >= 1 ? 2 : 0;
}

int monster_magic_resistance(const monsters& monster) {
    const int value = monster_record_or_fallback(monster.type).magic_resistance;
    if (value == magic_immune)
        return magic_immune;
    // A negative value scales with hit dice: -3 at 5 hit dice gives 3 * 5 * 4 / 3 = 20.
    // Multiplying before dividing leaves the rounding to the end.
    int resistance = value < 0 ? -value * monster.hit_dice * 4 / 3 : value;
    // The property works as a percentage: 20 raises a resistance of 20 to 24.
    resistance = resistance * (monster_item_property(monster, ARTP_MAGIC) + 100) / 100;
    const item_record* armour = monster_inventory_item(monster, MSLOT_ARMOUR);
    // Added after the percentage, so these 30 points are not scaled by it.
    if (armour && armour->item_class == ICLASS_ARMOUR && armour_ego(*armour) == SPARM_MAGIC_RESISTANCE)
        resistance += 30;
    return resistance;
}

bool monster_resists_magic(const monsters& monster, int power) {
    const int resistance = monster_magic_resistance(monster);
    if (resistance == magic_immune)
        return true;
    // The coin is tossed only at a resistance of 5 or less, giving such monsters an extra chance
    // to fail before the main roll.
    if (resistance <= 5 && coinflip())
        return false;
    power = diminishing_value(power, 30, 40, 100, 120);
    // Being a separate statement fixes the order of the two draws; C++ leaves the evaluation order
    // of a sum's operands unspecified.
    const int roll = random2(100);
    // Resistance 40 against a power of 60 needs a sum below 80; equal values need one below 100.
    // Each point of resistance raises that limit by 1.
    return roll + random2(101) < resistance - power + 100;
}

bool monster_is_magic_immune(const monsters& monster) { return monster_magic_resistance(monster) == magic_immune; }

bool monster_sees_invisible(const monsters& monster) {
    if (ghost_like(monster))
        return ghost_field(monster, GVAL_SEE_INVIS) != 0;
    return monster_type_flag(monster.type, mf_see_invisible) || monster_item_property(monster, ARTP_EYESIGHT) > 0;
}

bool monster_perceives_monster(const monsters& observer, const monsters& target) {
    // Seeing invisible does not help against a submerged target.
    return !monster_is_submerged(target) && (!target.is_invisible() || monster_sees_invisible(observer));
}

bool monster_sees_invisible_player(const monsters& monster) {
    // Any one of these is enough, so an invisible player in water is noticed even by a monster
    // without special sight.
    return !you.is_invisible() || player_in_water() || monster_sees_invisible(monster) ||
           monster_has_keen_senses(monster);
}

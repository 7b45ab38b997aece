// The player's stealth score and the time one step takes.
#include "player/movement_speed.h"

#include <algorithm>

#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "names/mutation_type.h"
#include "player/player_armour_weight.h"
#include "world/player.h"
#include "player/player_burden.h"
#include "player/player_equipment.h"
#include "player/player_water.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/transformation_type.h"

namespace {

constexpr int shadow_wield_state = 50;
constexpr int stealth_artefact_property = 29;
constexpr int hunger_below_stealthy = 5;

bool is_elven(const item_record& item) { return item_race_bits(item) == ISFLAG_ELVEN; }

// A vampire in bat form or with a low enough hunger state gains the skill once more, as if the
// species factor were one higher: skill 10 adds another 10.
int skill_stealth() {
    const int skill = you.skills[SKILL_STEALTH];
    if (skill <= 0)
        return 0;
    int s = skill * species_stealth_factor(you.species);
    if (you.species == SPECIES_VAMPIRE &&
        (you.attribute[ATTR_TRANSFORMATION] == TRAN_BAT || you.hunger_state < hunger_below_stealthy))
        s += skill;
    return s;
}

int worn_stealth_bonus() {
    int s = 0;
    const item_record* cloak = player_equipped_item(EQ_CLOAK);
    if (cloak && cloak->item_class == ICLASS_ARMOUR && is_elven(*cloak))
        s += 20;
    // The ego and the elven make of the boots are counted separately, so elven boots of stealth
    // give 50 + 20 = 70.
    const item_record* boots = player_equipped_item(EQ_BOOTS);
    if (boots && boots->item_class == ICLASS_ARMOUR) {
        if (armour_ego(*boots) == SPARM_STEALTH)
            s += 50;
        if (is_elven(*boots))
            s += 20;
    }
    return s + sum_artefact_property(stealth_artefact_property, true);
}

// Works on the running score, so water halves the bonuses already added as well. Flight is tested
// first: a flyer above water gets the 10, and neither the halving nor the hooves apply. On dry
// ground hooves at level 3 cost 30.
int footing_stealth(int s) {
    if (you.is_airborne())
        return s + 10;
    if (player_in_water())
        return you.species == SPECIES_MERFOLK ? s + 50 : s / 2;
    return s - 10 * you.mutation[MUT_HOOVES];
}

// Blade hands and the lich form count as the natural body here, so they keep innate fast movement
// and the Naga's slower step.
bool body_transformed() {
    const int form = you.attribute[ATTR_TRANSFORMATION];
    return form != TRAN_NONE && form != TRAN_BLADE_HANDS && form != TRAN_LICH;
}

int form_step_time() {
    switch (you.attribute[ATTR_TRANSFORMATION]) {
    case TRAN_SPIDER: return 8;
    case TRAN_BAT: return 5;
    default: return 10;
    }
}

int equipment_step_change() {
    int t = 0;
    const item_record* boots = player_equipped_item(EQ_BOOTS);
    if (boots && boots->item_class == ICLASS_ARMOUR && armour_ego(*boots) == SPARM_RUNNING)
        t -= 2;
    const item_record* body = player_equipped_item(EQ_BODY_ARMOUR);
    if (body && body->item_class == ICLASS_ARMOUR && armour_ego(*body) == SPARM_PONDEROUSNESS)
        t += 2;
    return t;
}

// Innate levels belong to the natural body, so a transformed body loses them.
int fast_movement_change() {
    const int n = you.mutation[MUT_FAST_MOVEMENT];
    // One innate level is enough for a transformed body to lose the whole change, levels gained
    // later included.
    if (n <= 0 || (you.demon_pow[MUT_FAST_MOVEMENT] > 0 && body_transformed()))
        return 0;
    // The first level already saves 2 units and each further one saves 1 more, so level 3 gives
    // -4.
    return -(n + 1);
}

int burden_step_change() {
    switch (you.burden_state) {
    case BS_BURDENED: return 1;
    case BS_OVERLOADED: return 3;
    default: return 0;
    }
}

}  // namespace

int player_stealth() {
    if (you.special_wield == shadow_wield_state || you.duration[DURATION_BERSERK] > 0)
        return 0;
    // The order of the steps sets what each one scales. Burden and confusion divide only dexterity
    // and skill, since the equipment and spell bonuses come later: 100 becomes 50 when burdened,
    // 16 when also confused, and 96 with the stealth duration's 80.
    int s = you.dex * 3 + skill_stealth();
    if (you.burden_state == BS_BURDENED)
        s /= 2;
    else if (you.burden_state == BS_OVERLOADED)
        s /= 5;
    if (you.duration[DURATION_CONFUSED] > 0)
        s /= 3;
    // Only body armour that is not light costs stealth, a tenth of its mass: 250 takes 25.
    if (const item_record* body = player_equipped_item(EQ_BODY_ARMOUR);
        body && !player_wears_light_armour(false))
        s -= item_unit_mass(*body) / 10;
    s += worn_stealth_bonus();
    if (you.duration[DURATION_STEALTH] > 0)
        s += 80;
    s = footing_stealth(s);
    // Taken after the footing, so water does not halve this penalty.
    if (you.duration[DURATION_SILENCE] > 0)
        s -= 50;
    // The floor comes last, so a score that went below zero on the way must first be made good by
    // later bonuses.
    return std::max(s, 0);
}

int player_movement_time() {
    // Leaves before every other modifier, so neither burden nor equipment alters a swimming
    // Merfolk's step.
    if (you.species == SPECIES_MERFOLK && you.is_swimming())
        return 6;
    int t = form_step_time() + equipment_step_change();
    if (kenku_fast_flight())
        t -= 1;
    if (you.duration[DURATION_SWIFTNESS] > 0 && !player_in_water())
        t -= you.flight_mode() == FL_FLY ? 4 : 2;
    t += fast_movement_change() + burden_step_change();
    // The floor is applied before the Naga's factor, so the fastest Naga in its own body needs 6 *
    // 14 / 10 = 8 units, and one without modifiers 14.
    t = std::max(t, 6);
    if (you.species == SPECIES_NAGA && !body_transformed())
        t = t * 14 / 10;
    return t;
}

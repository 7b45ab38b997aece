// How much strength against dexterity a weapon rewards: the weighting of to-hit and damage.
#include "combat/stat_weighting.h"

#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "world/item_record.h"
#include "world/player.h"
#include "player/player_body_size.h"
#include "names/skill_names.h"

namespace {

int skill_weight(int skill) {
    switch (skill) {
    case SKILL_SHORT_BLADES: return 2;
    case SKILL_LONG_BLADES:
    case SKILL_POLEARMS:
    case SKILL_STAVES: return 3;
    case SKILL_AXES: return 6;
    case SKILL_MACES_FLAILS: return 7;
    default: return 5;
    }
}

stat_weighting_inputs current_stat_weighting_inputs() {
    stat_weighting_inputs in;
    in.strength = you.strength;
    in.dexterity = you.dex;
    in.body_size = player_body_size(1, false);
    const int slot = you.equipment[EQ_WEAPON];
    // The slot is checked before it is used as an index. If a test fails, weapon_class keeps its
    // -1, which wielded_str_weight takes as bare hands.
    if (slot >= 0 && slot < ENDOFPACK && item_record_in_use(you.inventory[slot])) {
        in.weapon_class = you.inventory[slot].item_class;
        in.weapon_kind = you.inventory[slot].kind;
    }
    in.shield_worn = you.equipment[EQ_SHIELD] != -1;
    return in;
}

}  // namespace

int weapon_kind_str_weight(int item_class, int kind, int body_size) {
    int weight = skill_weight(melee_skill_for_kind(item_class, kind));
    if (kind == WPN_QUICK_BLADE)
        weight = 1;
    else if (kind == WPN_WHIP || kind == WPN_DEMON_WHIP)
        weight = 2;
    if (hands_needed_for_kind(item_class, kind, body_size) == HANDS_TWO_HANDED)
        weight += 2;
    // A two-handed mace reaches 7 + 2 = 9 and is cut to 8, while a giant club stays at 9.
    if (weight >= 9)
        weight = (kind == WPN_GIANT_CLUB || kind == WPN_GIANT_SPIKED_CLUB) ? 9 : 8;
    return weight;
}

int weapon_kind_str_weight(int item_class, int kind) {
    return weapon_kind_str_weight(item_class, kind, player_body_size(1, false));
}

int wielded_str_weight(const stat_weighting_inputs& in) {
    if (in.weapon_class < 0)
        return 4;
    int weight = weapon_kind_str_weight(in.weapon_class, in.weapon_kind, in.body_size);
    // Added after the cap in weapon_kind_str_weight: a half-handed long blade goes from 3 to 4
    // without a shield.
    if (!in.shield_worn &&
        hands_needed_for_kind(in.weapon_class, in.weapon_kind, in.body_size) == HANDS_HALF_HANDED)
        ++weight;
    return weight;
}

int wielded_str_weight() { return wielded_str_weight(current_stat_weighting_inputs()); }

// Starts from dexterity and moves towards strength by half the difference times weight / 10.
// Strength 18, dexterity 10, weight 3: 10 + 4 * 3 / 10 = 11. C++ cuts each division towards zero.
int stat_to_hit_base(const stat_weighting_inputs& in) {
    return in.dexterity + ((in.strength - in.dexterity) / 2) * wielded_str_weight(in) / 10;
}

int stat_to_hit_base() { return stat_to_hit_base(current_stat_weighting_inputs()); }

// The mirror image, starting from strength with the remaining weight 10 - 3 = 7: the same numbers
// give 18 + (-4) * 7 / 10 = 16.
int stat_to_damage_base(const stat_weighting_inputs& in) {
    return in.strength + ((in.dexterity - in.strength) / 2) * (10 - wielded_str_weight(in)) / 10;
}

int stat_to_damage_base() { return stat_to_damage_base(current_stat_weighting_inputs()); }

// Weights under 5 turn the sign: with strength 18 and dexterity 10, weight 3 gives 8 * -2 / 10 =
// -1 and weight 8 gives 2. Naming a kind leaves out the half-handed extra, which
// wielded_str_weight adds.
int effective_stat_bonus(const stat_weighting_inputs& in, int kind) {
    const int weight =
        kind == -1 ? wielded_str_weight(in) : weapon_kind_str_weight(ICLASS_WEAPON, kind, in.body_size);
    return (in.strength - in.dexterity) * (weight - 5) / 10;
}

int effective_stat_bonus(int kind) { return effective_stat_bonus(current_stat_weighting_inputs(), kind); }

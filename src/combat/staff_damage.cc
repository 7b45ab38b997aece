// The player's magical staff discharging into the monster it strikes, by the staff's kind.
#include <algorithm>

#include "combat/melee_attack.h"
#include "combat/monster_enchantment_bolts.h"
#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "names/skill_names.h"
#include "player/magic_points.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/actor.h"
#include "world/item_record.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/player.h"

namespace {

int skill(int which) { return you.skills[which]; }

// Evocations counts as much as the staff's own school, and the average is cut to a whole number:
// skills 6 and 5 give 3 dice of 11 / 2 + 1 = 6 sides.
int staff_damage_dice(int school_skill) { return dice_roll_sum(3, (skill(school_skill) + skill(SKILL_EVOCATIONS)) / 2 + 1); }

// Fire and cold: a resisting monster takes nothing, a vulnerable one a second roll.
int elemental_staff_damage(int resistance, int school_skill) {
    if (resistance >= 1)
        return 0;
    int damage = staff_damage_dice(school_skill);
    if (resistance < 0)
        damage += staff_damage_dice(school_skill);
    return damage;
}

}  // namespace

// Sets special_damage and its message for apply_staff_and_brand. The reset comes first, so the
// early return reports 0. At Evocations 6 the staff works on rolls of 0 to 6, 7 times in 15; from
// 14 up the roll cannot fail.
void melee_attack::apply_staff_damage() {
    special_damage = 0;
    if (!weapon || !item_is_plain_staff(*weapon) || you.magic_points < 2 || random2(15) > skill(SKILL_EVOCATIONS))
        return;
    const std::string name1 = defender->name(1);
    switch (weapon->kind) {
    case STAFF_FIRE:
        special_damage = elemental_staff_damage(defender->fire_resistance(), SKILL_FIRE_MAGIC);
        if (special_damage)
            special_damage_message = "You burn " + name1 + "!";
        break;
    case STAFF_COLD:
        special_damage = elemental_staff_damage(defender->cold_resistance(), SKILL_ICE_MAGIC);
        if (special_damage)
            special_damage_message = "You freeze " + name1 + "!";
        break;
    case STAFF_POISON:
        // The chance in percent is the blow's damage plus the skill, held at 30: 12 and 8 give 20.
        // special_damage stays 0, so this kind spends no magic points here and does not reach the
        // identification below.
        if (random2(100) < std::min(damage_done + skill(SKILL_POISON_MAGIC), 30)) {
            flush_no_damage_message();
            poison_monster(*defender_monster, ench_source_player, 1, false, true);
        }
        break;
    case STAFF_DEATH:
        // At Necromancy 3 the roll passes 4 times in 8, and from 7 up it cannot fail.
        if (defender->negative_energy_resistance() < 1 && random2(8) <= skill(SKILL_NECROMANCY)) {
            special_damage = staff_damage_dice(SKILL_NECROMANCY);
            if (special_damage) {
                special_damage_message = defender->name(0) + " convulses in agony!";
                god_conduct(1, 4);
            }
        }
        break;
    case STAFF_AIR:
        // A harder blow raises the chance: damage 8 and skill 4 pass for 12 rolls in 20.
        if (random2(20) < damage_done + skill(SKILL_AIR_MAGIC) && defender->electricity_resistance() == 0) {
            special_damage = staff_damage_dice(SKILL_AIR_MAGIC);
            if (special_damage)
                special_damage_message = defender->name(0) + " is jolted!";
        }
        break;
    case STAFF_EARTH:
        special_damage = staff_damage_dice(SKILL_EARTH_MAGIC);
        if (special_damage)
            special_damage_message = "You crush " + name1 + "!";
        break;
    default: break;
    }
    if (special_damage <= 0)
        return;
    // Paid after the damage is known, so a resisted discharge is free. The test for 2 magic points
    // at the top makes sure the price can be met.
    spend_magic_points(2);
    if (!item_has_flags(*weapon, IFLAG_KIND_KNOWN)) {
        set_ident_bits(*weapon, IFLAG_KIND_KNOWN);
        mpr("You are wielding " + item_display_name(*weapon, DESC_NOCAP_A) + ".");
        more_prompt();
        you.wield_change = true;
    }
}

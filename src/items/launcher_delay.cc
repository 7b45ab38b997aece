/*
 * Turns a launcher's speed into a shot delay, slowed by the shield penalty, shortened by skill and
 * stats, then held to a floor.
 */
#include "items/launcher_delay.h"

#include <algorithm>

#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/item_tables.h"
#include "names/skill_names.h"
#include "player/player_body_size.h"
#include "world/player.h"

namespace {

int shield_base_penalty(int shield_kind, bool two_handed) {
    switch (shield_kind) {
    case ARM_BUCKLER: return two_handed ? 125 : 105;
    case ARM_SHIELD: return two_handed ? 150 : 125;
    case ARM_LARGE_SHIELD: return two_handed ? 200 : 150;
    default: return 100;
    }
}

}  // namespace

int shield_fire_penalty(const item_record& launcher, const item_record* shield) {
    if (shield == nullptr)
        return 100;
    const bool two_handed = item_hands_needed(launcher, player_body_size(1, false)) == HANDS_TWO_HANDED;
    int penalty = shield_base_penalty(shield->kind, two_handed);
    // Full skill wins back about half of the excess over 100: a penalty of 150 at skill 27 gives
    // 250 / 10 * 27 / 27 = 25, so 125 remains.
    if (penalty > 100)
        penalty -= ((5 * penalty - 500) / 10 * you.skills[SKILL_SHIELDS]) / 27;
    return penalty;
}

int launcher_fire_delay(const item_record& launcher, const item_record* shield) {
    const weapon_property_row* row = weapon_property(launcher.kind);
    if (row == nullptr)
        return 100;
    int delay = row->speed * 10;
    int minimum = row->skill == SKILL_BOWS ? 60 : 70;
    if (shield != nullptr) {
        const int penalty = shield_fire_penalty(launcher, shield);
        delay = delay * penalty / 100;
        // The floor grows with the shield as well, otherwise high skill would cancel the shield's
        // cost.
        minimum = minimum * penalty / 100;
    }
    const int w = row->strength_share;
    // Strength and dexterity are weighted w to 10 - w. Skill 10 with both stats at 15 takes off 10
    // * 4 * 150 / 250 = 24.
    delay -= (you.skills[row->skill] * 4 * (w * you.strength + you.dex * (10 - w))) / 250;
    delay = std::max(delay, minimum);
    // Applied after the floor, so a speed launcher can go below it: 60 becomes 40.
    if (weapon_brand(launcher) == SPWPN_SPEED)
        delay = delay * 2 / 3;
    return delay;
}

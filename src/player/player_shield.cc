/*
 * Derives a shield class from the worn shield, or from the protective spells when none is worn,
 * and turns it into a random value for one block. The two sources never add up: with a shield on,
 * the spells count for nothing here. The player's state is only read.
 */
#include "player/player_shield.h"

#include "core/random.h"
#include "items/item_kinds.h"
#include "names/skill_names.h"
#include "world/player.h"

namespace {

constexpr int no_block = -100;

int shield_base(int kind) {
    switch (kind) {
    case ARM_SHIELD: return 5;
    case ARM_BUCKLER: return 3;
    case ARM_LARGE_SHIELD: return 7;
    default: return 0;
    }
}

int spell_shield_class() {
    int shield = 0;
    if (you.duration[DURATION_MAGIC_SHIELD] > 0)
        shield += 2 + you.skills[SKILL_EVOCATIONS] / 6;
    if (you.duration[DURATION_ICY_SHIELD] > 0 && you.duration[DURATION_FLAME_RING] == 0)
        shield += 2 + you.skills[SKILL_ICE_MAGIC] / 6;
    return shield;
}

// The attribute that backs a block, by the shield worn.
int block_stat(const item_record* shield) {
    if (!shield)
        return you.intel / 2;
    if (shield->kind == ARM_BUCKLER)
        return you.dex;
    // Strength 16 and dexterity 8 give 56 / 4 = 14.
    if (shield->kind == ARM_LARGE_SHIELD)
        return (3 * you.strength + you.dex) / 4;
    return (you.strength + you.dex) / 2;
}

}  // namespace

int player_shield_class() {
    const item_record* shield = you.equipped_item(EQ_SHIELD);
    if (!shield)
        return spell_shield_class();
    // Multiplying before dividing keeps the skill's share: a plain shield at skill 10 gives 5 * 30
    // / 20 = 7.
    return shield_base(shield->kind) * (you.skills[SKILL_SHIELDS] + 20) / 20 + shield->plus;
}

int player_shield_block_value() {
    const int shield_class = player_shield_class();
    // Returns before any random draw.
    if (shield_class == 0)
        return no_block;
    const int stat = block_stat(you.equipped_item(EQ_SHIELD));
    // Separate variables fix the order of the draws, class first and then the attribute.
    const int from_class = random2(shield_class);
    const int from_stat = random2(stat) / 4;
    return from_class + from_stat + random2(you.skill_level(SKILL_SHIELDS, true)) / 4 - 1;
}

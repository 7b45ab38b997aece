// Whether the player's body armour is light: robes, leathers, some hides and elven make.
#include "player/player_armour_weight.h"

#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "world/player.h"
#include "player/player_equipment.h"
#include "names/skill_names.h"

bool is_light_armour(const item_record& item) {
    if (item_race_bits(item) == ISFLAG_ELVEN)
        return true;
    switch (item.kind) {
    case ARM_ROBE:
    case ARM_LEATHER_ARMOUR:
    case ARM_STEAM_DRAGON_HIDE:
    case ARM_STEAM_DRAGON_ARMOUR:
    case ARM_MOTTLED_DRAGON_HIDE:
    case ARM_MOTTLED_DRAGON_ARMOUR:
    case ARM_ANIMAL_SKIN: return true;
    default: return false;
    }
}

bool player_wears_light_armour(bool with_skill) {
    const item_record* armour = player_equipped_item(EQ_BODY_ARMOUR);
    if (!armour)
        return true;
    // Property 1 of armour is its evasion penalty, 0 or below.
    if (with_skill && item_table_property(*armour, 1) + you.skills[SKILL_ARMOUR] / 3 >= 0)
        return true;
    return is_light_armour(*armour);
}

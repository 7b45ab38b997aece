#include "magic/strike_spells.h"

#include <algorithm>
#include <string>

#include "combat/bolt.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "magic/spell_targeting.h"
#include "monsters/hurt_monster_by_index.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "monsters/monster_type_predicates.h"
#include "ui/message.h"
#include "world/item_record.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/target_result.h"

namespace {

constexpr int twist_power_cap = 25;
constexpr int target_square_mode = 1;
constexpr int start_on_enemies = 1;
constexpr int unarmed_damage = 3;
constexpr int normal_speed = 10;
constexpr int strength_factor = 78;

// The monster on the aimed cell, or null after "There is no monster there!"; null without a
// word when the prompt was cancelled.
monsters* aimed_monster() {
    target_result target;
    bolt beam;
    if (!ask_spell_target(target, beam, target_square_mode, start_on_enemies, true, nullptr))
        return nullptr;
    monsters* monster = target.target() == you.grid_pos ? nullptr : monster_at(target.target());
    if (!monster || !monster->is_alive()) {
        mpr("There is no monster there!");
        return nullptr;
    }
    return monster;
}

// True, with " is unaffected." or " resists.", when the monster withstands the power.
bool withstands(const monsters& monster, int power) {
    if (!monster_resists_magic(monster, power))
        return false;
    monster_text_message(monster, std::string(" ") + magic_immunity_word(monster) + ".");
    return true;
}

struct blow_numbers {
    int damage = unarmed_damage;
    int speed = normal_speed;
};

// A weapon by its table, a speed brand halving its time, a plain staff as a quarterstaff;
// anything else fights as bare hands.
blow_numbers wielded_blow() {
    blow_numbers blow;
    const int slot = you.equipment[EQ_WEAPON];
    if (slot < 0)
        return blow;
    const item_record& item = you.inventory[slot];
    const bool weapon = item.item_class == ICLASS_WEAPON;
    if (!weapon && !(item.item_class == ICLASS_STAFF && !staff_is_rod(item)))
        return blow;
    blow.damage = item_table_property(item, 0);
    blow.speed = item_table_property(item, 2);
    if (weapon && weapon_brand(item) == SPWPN_SPEED)
        blow.speed = blow.speed * 5 / 10;
    blow.speed = std::max(blow.speed, normal_speed);
    return blow;
}

// The base damage scaled by strength; draws only for strength outside 9 to 11.
int strength_scaled(int base, int strength) {
    int factor = strength_factor;
    if (strength >= 12)
        factor += 2 * random2(strength - 11);
    else if (strength < 9)
        factor -= 3 * random2(9 - strength);
    return base * factor / strength_factor;
}

}  // namespace

void cast_twist(int power) {
    power = std::min(power, twist_power_cap);
    monsters* monster = aimed_monster();
    if (!monster || withstands(*monster, 2 * power))
        return;
    hurt_monster_by_index(monster_slot_of(*monster), 1 + random2(power / 5 + 3));
}

void cast_remote_strike(int power) {
    monsters* monster = aimed_monster();
    if (!monster)
        return;
    const blow_numbers blow = wielded_blow();
    you.time_taken = you.time_taken * blow.speed / normal_speed;
    int base = strength_scaled(blow.damage, you.strength);
    if (monster->armour_class >= 1)
        base -= random2(monster->armour_class + 1);
    const int damage = 1 + random2(base);
    if (withstands(*monster, 2 * power))
        return;
    hurt_monster_by_index(monster_slot_of(*monster), damage);
}

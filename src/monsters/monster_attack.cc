#include "monsters/monster_attack.h"

#include "core/random.h"
#include "items/item_properties.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int random_flavour = 22;
constexpr int random_flavours[] = {16, 20, 8, 10, 3, 2};

bool is_simulacrum(int type) { return type == MONS_SMALL_SIMULACRUM || type == MONS_LARGE_SIMULACRUM; }

// A zombie hits plainly and a little weaker.
void weaken_for_zombie(monster_attack_record& attack, int type) {
    if (attack.type >= 3 && attack.type <= 6)
        attack.type = 1;
    attack.flavour = is_simulacrum(type) ? 3 : 0;
    // Each step is measured against the undead body's original damage.
    const int damage = attack.damage;
    attack.damage -= (damage > 1) + (damage > 4) + (damage > 11) + (damage > 14);
}

bool is_ghost_kind(int type) { return type == MONS_PLAYER_GHOST || type == MONS_PANDEMONIUM_LORD; }

// Outside 0-3, and every attack of a hydra, counts as 0.
int attack_slot(const monsters& monster, int n) { return n < 0 || n > 3 || monster.type == MONS_HYDRA ? 0 : n; }

// The attack as the type table holds it: a zombie's is its base type's.
const monster_attack_record& table_attack(const monsters& monster, int slot, bool zombie) {
    return monster_record_or_fallback(zombie ? monster.number : monster.type).attacks[slot];
}

}  // namespace

monster_attack_record get_monster_attack(const monsters& monster, int n) {
    bool drew = false;
    return get_monster_attack(monster, n, drew);
}

monster_attack_record get_monster_attack(const monsters& monster, int n, bool& drew) {
    n = attack_slot(monster, n);
    drew = false;
    if (is_ghost_kind(monster.type)) {
        if (n != 0)
            return {};
        return {monster.ghost ? monster.ghost->values[GVAL_DAMAGE] : 0, 1, 0};
    }
    const bool zombie = monster_is_zombie_kind(monster);
    monster_attack_record attack = table_attack(monster, n, zombie);
    if (attack.flavour == random_flavour) {
        drew = true;
        attack.flavour = random_flavours[random2(6)];
    }
    if (zombie)
        weaken_for_zombie(attack, monster.type);
    return attack;
}

bool monster_attack_is_blank(const monsters& monster, int n) {
    n = attack_slot(monster, n);
    if (is_ghost_kind(monster.type))
        return n != 0;
    // A zombie's weakening keeps a blank attack blank.
    const monster_attack_record& attack = table_attack(monster, n, monster_is_zombie_kind(monster));
    return attack.type == 0 && attack.flavour != random_flavour;
}

int monster_held_item_brand(const item_record* item) {
    return item && !item_is_launcher(*item) ? weapon_brand(*item) : 0;
}

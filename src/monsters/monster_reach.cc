/*
 * Turns a two-cell gap into an ordinary melee attack. monster_reach_attack rules monsters out by
 * weapon, side and submersion, then strike compares the foe's real position with the stored target
 * cell and calls the attack function for a player or a monster foe. Weapon identification comes
 * last because it depends on a strike having been made.
 */
#include "monsters/monster_reach.h"

#include "combat/melee_attack.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_items.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_state.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int reach_distance = 2;

// Both tests count: a foe that has left the aimed cell is not struck, and neither is an adjacent
// one, since distance 1 is not 2.
bool foe_stands_on_target(const monsters& monster, const coord_def& foe_cell) {
    return coord_def(monster.target_x, monster.target_y) == foe_cell &&
           hex_distance(monster.pos(), foe_cell) == reach_distance;
}

// Attacks the foe when it stands where the reach lands; true when it attacked.
bool strike(monsters& monster) {
    const int index = monster_slot_of(monster);
    if (monster.foe == FOE_PLAYER) {
        if (!foe_stands_on_target(monster, you.grid_pos))
            return false;
        monster_attack(index);
        return true;
    }
    // Must come before the mons lookup below, which uses foe as an index.
    if (monster.foe < 0 || monster.foe >= MAX_MONSTERS)
        return false;
    if (!foe_stands_on_target(monster, current_level.mons[monster.foe].pos()))
        return false;
    monsters_fight(index, monster.foe);
    return true;
}

}  // namespace

bool monster_reach_attack(monsters& monster) {
    // The weapon first: most monsters hold none that reaches, and the other tests cost more.
    item_record* weapon = monster_inventory_item(monster, MSLOT_WEAPON);
    if (!weapon || weapon->item_class != ICLASS_WEAPON || weapon_brand(*weapon) != SPWPN_REACHING)
        return false;
    if (monsters_aligned(monster_slot_of(monster), monster.foe) || monster_has_enchantment(monster, ench_submerged))
        return false;
    if (!strike(monster))
        return false;
    // Artefacts are left out, and a wielder the player cannot perceive reveals nothing.
    if (!item_is_artefact(*weapon) && monster.perceptible_to_player())
        set_ident_bits(*weapon, IFLAG_KIND_KNOWN);
    return true;
}

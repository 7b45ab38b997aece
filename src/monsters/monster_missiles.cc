#include "monsters/monster_missiles.h"

#include <algorithm>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_predicates.h"
#include "items/item_properties.h"
#include "monsters/monster_death.h"
#include "monsters/monster_items.h"
#include "monsters/monster_missile_fire.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_state.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int hand_thrower_size = 3;

bool is_archer(const monsters& monster) { return monster_type_flag(monster.type, mf_archer); }

// Without anything in these slots there is nothing to throw or fire.
bool holds_something_to_throw(const monsters& monster) {
    return monster.inventory[MSLOT_WEAPON] != NO_ITEM || monster.inventory[MSLOT_ALT_WEAPON] != NO_ITEM ||
           monster.inventory[MSLOT_MISSILE] != NO_ITEM;
}

// Paralysed, confused, caught or submerged. Each is an enchantment, so a monster without any,
// as most are, is asked nothing more: the confusion test is not inlined here.
bool held_by_enchantment(const monsters& monster) {
    return !monster.enchantments.empty() && (monster_is_incapacitated(monster) || monster_is_submerged(monster));
}

// The checks before anything is chosen; each roll is drawn only when the earlier ones pass.
// The empty hands end the checks right after the roll, which comes first whatever is held.
// Of the tests before the roll, none draws: the kind's, which stops most monsters, goes first.
bool may_throw_now(const monsters& monster, const coord_def& target) {
    if (monster_type_item_use(monster.type) <= 1 || monster.is_asleep() || held_by_enchantment(monster))
        return false;
    const bool archer = is_archer(monster);
    if (one_chance_in(archer ? 9 : 5) || !holds_something_to_throw(monster))
        return false;
    if (monster.foe == FOE_PLAYER && !monster_near_foe(monster, FOE_PLAYER))
        return false;
    return archer || !cells_adjacent(target.x, target.y, monster.x, monster.y);
}

// A launcher to be wielded in place of a cursed weapon cannot be taken up.
bool launcher_blocked(const monsters& monster, const item_record* launcher) {
    if (!launcher)
        return false;
    const item_record* wielded = monster_inventory_item(monster, MSLOT_WEAPON);
    return wielded && wielded != launcher && is_cursed_item(*wielded);
}

}  // namespace

int weapon_damage_value(const item_record& weapon) { return item_table_property(weapon, 0) + weapon.plus2; }

int missile_attack_value(const item_record* launcher, const item_record* missiles) {
    if (!missiles || (!launcher && !item_is_throwable(*missiles, hand_thrower_size)))
        return 0;
    const int launcher_damage = launcher ? item_table_property(*launcher, 0) : 0;
    return std::max(0, item_table_property(*missiles, 0) / 2 + 1 + launcher_damage);
}

int returning_weapon_value(const item_record* weapon) {
    if (!weapon || weapon->item_class != ICLASS_WEAPON || weapon_brand(*weapon) != SPWPN_RETURNING)
        return 0;
    return std::max(0, item_table_property(*weapon, 0) + weapon->plus2 / 2);
}

int choose_monster_missile(const monsters& monster, item_record*& launcher, bool skip_weapons) {
    item_record* candidate_launcher = nullptr;
    item_record* thrown = nullptr;
    for (int slot : {MSLOT_WEAPON, MSLOT_ALT_WEAPON}) {
        item_record* item = monster_inventory_item(monster, slot);
        if (!item)
            continue;
        if (item_is_launcher(*item))
            candidate_launcher = item;
        else if (!skip_weapons)
            thrown = item;
    }
    item_record* missiles = monster_inventory_item(monster, MSLOT_MISSILE);
    if (candidate_launcher && missiles && !missile_fits_launcher(*missiles, *candidate_launcher))
        candidate_launcher = nullptr;
    const int weapon_value = returning_weapon_value(thrown);
    const int missile_value = missile_attack_value(candidate_launcher, missiles);
    launcher = nullptr;
    if (weapon_value == 0 && missile_value == 0)
        return NO_ITEM;
    const item_record* chosen = thrown;
    if (weapon_value < missile_value) {
        launcher = candidate_launcher;
        chosen = missiles;
    }
    return static_cast<int>(chosen - &current_level.items[0]);
}

bolt& setup_monster_missile_bolt(const monsters& monster, bolt& beam) {
    beam.range = beam.max_range = 9;
    beam.source_monster = monster_slot_of(monster);
    beam.glyph = 96;
    beam.flavour = flav_missile;
    beam.thrower = kill_mon_missile;
    beam.aux_source.clear();
    beam.is_beam = false;
    return beam;
}

bool monster_may_throw(const monsters& monster, const coord_def& target) { return may_throw_now(monster, target); }

bool monster_try_missile(monsters& monster, bolt& beam) {
    return may_throw_now(monster, beam.target()) && monster_throw_missile(monster, beam);
}

bool monster_throw_missile(monsters& monster, bolt& beam) {
    item_record* launcher = nullptr;
    const int chosen = choose_monster_missile(monster, launcher, false);
    if (chosen == NO_ITEM || !item_record_in_use(current_level.items[chosen]))
        return false;
    const item_record& missile = current_level.items[chosen];
    if (missile.item_class == ICLASS_MISSILE && missile.kind == MI_THROWING_NET &&
        beam.target() == you.grid_pos && you.is_caught())
        return false;
    if (launcher_blocked(monster, launcher))
        return false;
    setup_monster_missile_bolt(monster, beam);
    // The tracer weighs the path as if the shot were a strong one.
    beam.damage = dice_spec(10, 10);
    fire_tracer(monster, beam);
    beam.damage = dice_spec(0, 0);
    if (!monster_should_fire(beam))
        return false;
    if (launcher && launcher != monster_inventory_item(monster, MSLOT_WEAPON))
        monster_swap_weapon_slots(monster, true);
    beam.name.clear();
    return monster_fire_missile(monster, beam, chosen);
}

/*
 * Decides whether a monster takes a weapon or a stack of missiles off the floor, and which of its
 * slots receives it. Weapons enter through monster_pickup_weapon, which runs the fitness test,
 * then sends launchers to one rule and other weapons to the melee rule, with throwing as the
 * fallback. Missiles, and weapons meant for throwing, go through monster_pickup_better_missiles,
 * which merges, replaces or refuses. Where something must make room, the old item is dropped
 * before the new one is taken, and a failed drop ends the attempt. The message gate is handed
 * through to the drop and take calls.
 */
#include "monsters/monster_weapon_pickup.h"

#include <algorithm>

#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/item_stacking.h"
#include "magic/spell_schools.h"
#include "magic/spell_table.h"
#include "monsters/monster_item_equip.h"
#include "monsters/monster_items.h"
#include "monsters/monster_missiles.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_spell_sets.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int man_size = 3;
constexpr int small_size = 2;
constexpr unsigned no_throwing_schools = SCHOOL_CONJURATION | SCHOOL_SUMMONING;
constexpr int most_counted = 8;

bool has_spell_of_schools(const monsters& monster, unsigned schools) {
    for (int spell : monster.spells)
        if (spell != SPELL_NO_SPELL && spell_has_school(spell, schools))
            return true;
    return false;
}

// Caps the count at 8, so a huge pile of poor missiles cannot outweigh a modest stack of good
// ones: 40 counts the same as 8.
int counted(const item_record& item) { return std::min<int>(item.quantity, most_counted); }

bool take(monsters& monster, int item_index, int slot, item_message_gate& gate) {
    return monster_take_item(monster, item_index, slot, gate, false);
}

// The launcher rule: one launcher per ammunition, a better one in place of a worse; a new one
// goes to the first empty hand.
bool pickup_launcher(monsters& monster, int item_index, item_message_gate& gate) {
    const item_record& launcher = current_level.items[item_index];
    int empty = -1;
    // The first launcher met settles the matter. One that uses other ammunition refuses the new
    // one even if the other hand is empty, and equal damage value also refuses, since only a
    // strictly better launcher is worth the exchange.
    for (int slot : {MSLOT_WEAPON, MSLOT_ALT_WEAPON}) {
        const item_record* held = monster_inventory_item(monster, slot);
        if (!held) {
            if (empty < 0)
                empty = slot;
            continue;
        }
        // A hand with a melee weapon is passed over: it is neither empty nor a rival to the
        // launcher.
        if (!item_is_launcher(*held))
            continue;
        if (launcher_ammo_kind(*held) != launcher_ammo_kind(launcher))
            return false;
        if (weapon_damage_value(*held) < weapon_damage_value(launcher) && monster_drop_item(monster, slot, gate))
            return take(monster, item_index, slot, gate);
        return false;
    }
    return empty >= 0 && take(monster, item_index, empty, gate);
}

// The melee rule: a two-weapon monster fills its hands first; otherwise a weapon that is worth
// more replaces the first worse one held, and one that is not waits for an empty hand.
bool pickup_melee_weapon(monsters& monster, int item_index, item_message_gate& gate) {
    if (monster_is_two_weapon(monster)) {
        // An empty hand is filled without comparing values. Only when both hands are full does a
        // two-weapon monster go on to the comparison below.
        for (int slot : {MSLOT_WEAPON, MSLOT_ALT_WEAPON})
            if (!monster_inventory_item(monster, slot))
                return take(monster, item_index, slot, gate);
    }
    const int value = weapon_damage_value(current_level.items[item_index]);
    int empty = -1;
    bool keep = false;
    for (int slot : {MSLOT_WEAPON, MSLOT_ALT_WEAPON}) {
        const item_record* held = monster_inventory_item(monster, slot);
        if (!held) {
            empty = slot;
            continue;
        }
        // A held launcher is not compared, so a melee weapon never displaces it here and can only
        // go in the other hand.
        if (item_is_launcher(*held))
            continue;
        if (weapon_damage_value(*held) < value)
            return monster_drop_item(monster, slot, gate) && take(monster, item_index, slot, gate);
        // A weapon at least as good is already held. The loop still goes on, because the other
        // hand may hold a worse one: with 12 and 5 held, a new weapon of 8 replaces the 5. If
        // nothing is replaced, this flag refuses the new weapon even when a hand is empty.
        keep = true;
    }
    // The loop remembers the last empty slot, so with both hands empty it ends on the alternate
    // one; this moves the choice back to the main hand.
    if (empty == MSLOT_ALT_WEAPON && !monster_inventory_item(monster, MSLOT_WEAPON))
        empty = MSLOT_WEAPON;
    if (empty < 0 || keep)
        return false;
    return take(monster, item_index, empty, gate);
}

}  // namespace

bool monster_can_use_weapon(const monsters& monster, const item_record& weapon) {
    if (item_is_fixed_artefact(weapon))
        return false;
    if (monster.type == MONS_DEEP_ELF_BLADEMASTER || monster.type == MONS_DEEP_ELF_MASTER_ARCHER)
        return false;
    const int species = monster_species(monster);
    if ((species == MONS_KOBOLD || species == MONS_GOBLIN) && item_table_property(weapon, 1) <= 0)
        return false;
    if (weapon.kind == WPN_GIANT_CLUB || weapon.kind == WPN_GIANT_SPIKED_CLUB)
        return false;
    const int holiness = monster_holiness(monster);
    const int brand = weapon_brand(weapon);
    if (holiness == MH_UNDEAD && brand == SPWPN_DISRUPTION)
        return false;
    return !((holiness == MH_UNDEAD || holiness == MH_DEMONIC) && brand == SPWPN_HOLY_WRATH);
}

// Spells are checked first, so one conjuration or summoning spell rules out throwing whatever the
// item is. The two size constants serve different tests: weapons are judged for a man-sized
// wielder whatever the monster's own size, while nets need a body larger than small.
bool monster_can_throw(const monsters& monster, const item_record& item) {
    if (has_spell_of_schools(monster, no_throwing_schools))
        return false;
    if (item.item_class == ICLASS_WEAPON)
        return item_is_throwable(item, man_size);
    if (item.item_class != ICLASS_MISSILE)
        return false;
    if (item.kind == MI_THROWING_NET)
        return monster.body_size(0, false) > small_size;
    return item.kind != MI_LARGE_ROCK || monster_throws_large_rocks(monster);
}

// forced skips only the fitness test; the slot and value rules still apply. A refused launcher
// ends here, whereas a refused melee weapon gets a second chance as something to throw, rated by
// its returning value.
bool monster_pickup_weapon(monsters& monster, int item_index, item_message_gate& gate, bool forced) {
    const item_record& weapon = current_level.items[item_index];
    if (!forced && !monster_can_use_weapon(monster, weapon))
        return false;
    if (item_is_launcher(weapon))
        return pickup_launcher(monster, item_index, gate);
    if (pickup_melee_weapon(monster, item_index, gate))
        return true;
    return monster_can_throw(monster, weapon) &&
           monster_pickup_better_missiles(monster, item_index, returning_weapon_value(&weapon), gate);
}

bool monster_pickup_better_missiles(monsters& monster, int item_index, int value, item_message_gate& gate) {
    const item_record& item = current_level.items[item_index];
    const item_record* held = monster_missiles(monster);
    // Stackable missiles are merged before any value is compared, so more of the same kind is
    // never weighed against itself.
    if (held && items_can_stack(*held, item, true))
        return monster_take_item(monster, item_index, MSLOT_MISSILE, gate, true);
    if (held) {
        const item_record* launcher = monster_launcher(monster);
        // A launcher that does not fit the held missiles must not raise their value, so they are
        // rated as if no launcher were held.
        if (launcher && !missile_fits_launcher(*held, *launcher))
            launcher = nullptr;
        const int held_value = missile_attack_value(launcher, held);
        // A tie keeps the held stack. For example, 20 held missiles worth 5 count as 8 x 5 = 40,
        // so 6 new ones worth 7 (42) replace them, but 5 (35) do not. Held missiles of zero or
        // negative value are given up for whatever is offered.
        if (held_value > 0 && value * counted(item) <= held_value * counted(*held))
            return false;
        if (!monster_drop_item(monster, MSLOT_MISSILE, gate))
            return false;
    }
    return take(monster, item_index, MSLOT_MISSILE, gate);
}

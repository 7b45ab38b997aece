/*
 * Works out what an element or acid does to the player and to the things carried.
 * player_elemental_damage picks a rule by flavour and returns the damage that is left; it does not
 * take hit points itself. expose_player_to_element deals with the icy shield and with items lost
 * from the pack. The acid functions go further: they call damage_player for bare skin and send
 * worn or wielded items to corrode_pack_item. All of them read and change the shared player
 * record.
 */
#include "player/player_elements.h"

#include <initializer_list>
#include <string>

#include "core/random.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/pack_items.h"
#include "player/canned_messages.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/player_poison.h"
#include "player/player_resistances.h"
#include "names/species.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "magic/body_part_words.h"
#include "world/player.h"

namespace {

constexpr int no_class = 100;
constexpr int chaos_interest_burn = 200;
constexpr int acid_death = 29;

bool one_of(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// Takes damage that is already reduced and passes it through, so a rule can print the message and
// return in one expression.
int resist(int damage) {
    print_canned_message(MSG_YOU_RESIST);
    return damage;
}

// Fire and cold by level: divided by r squared + 1, or half again for the vulnerable.
int graded(int damage, int level, const char* terrible, bool chaos) {
    // Damage 30 leaves 15 at level 1, 6 at level 2 and 3 at level 3.
    if (level > 0)
        return resist(damage / (level * level + 1));
    if (level < 0) {
        mpr(terrible);
        if (chaos)
            xom_react_to_interest(chaos_interest_burn);
        // Multiplying before dividing keeps the half: 7 becomes 105 / 10, which is 10.
        return damage * 15 / 10;
    }
    return damage;
}

int electricity(int damage) {
    const int level = player_electricity_resistance(true);
    // Level 3 stops the damage outright, while levels 1 and 2 both leave a third. A negative level
    // costs nothing extra.
    if (level > 2)
        return resist(0);
    return level >= 1 ? resist(damage / 3) : damage;
}

int poison(int damage) {
    // Resistance returns before the poisoning below, so a resistant player loses only the reduced
    // damage.
    if (player_poison_resistance(true) > 0)
        return resist(damage / 3);
    you.poison(nullptr, coinflip() ? 2 : 1);
    return damage;
}

int negative(int damage) {
    // The drain is called whatever the resistance, which here lowers only the damage.
    drain_experience(true);
    const int level = player_negative_energy_resistance(true);
    // The part taken off is truncated, not the part left: damage 20 leaves 20 - 6 = 14 at level 1,
    // 20 - 13 = 7 at level 2 and 0 at level 3.
    return level >= 1 ? damage - level * damage / 3 : damage;
}

// Strong poison gets through resistance, so both poisonings are forced.
int strong_poison(int damage) {
    if (player_poison_resistance(true) > 0) {
        mpr("You partially resist.");
        // Poison here is 2 to 4, against 6 to 8 without resistance. A player with a non-zero
        // undead_state is spared it but still takes half the damage.
        if (you.undead_state == 0)
            add_player_poison(2 + random2(3), true);
        return damage / 2;
    }
    add_player_poison(6 + random2(3), true);
    return damage;
}

int hellfire(int damage) {
    const int level = player_fire_resistance(true);
    // One level of resistance is not enough and leaves full damage. Level 2 leaves a third, level
    // 3 a quarter.
    if (level > 1) {
        mpr("You partially resist.");
        return damage / (level + 1);
    }
    if (level < 0) {
        mpr("It burns terribly!");
        xom_react_to_interest(chaos_interest_burn);
        return damage * 15 / 10;
    }
    return damage;
}

int ice(int damage) {
    const int level = player_cold_resistance(true);
    // Any positive level halves the damage, and higher levels add nothing. Vulnerability adds
    // three tenths, so 10 becomes 13.
    if (level > 0) {
        mpr("You partially resist.");
        return damage / 2;
    }
    if (level < 0) {
        mpr("You feel a painful chill!");
        xom_react_to_interest(chaos_interest_burn);
        return damage * 13 / 10;
    }
    return damage;
}

int holy(int damage) {
    // The test runs the opposite way to the other rules: the undead and demonspawn take full
    // damage, and everyone else takes none.
    if (you.undead_state != 0 || you.species == SPECIES_DEMONSPAWN)
        return damage;
    return resist(0);
}

const char* destroyed_message(int item_class, bool one) {
    switch (item_class) {
    case ICLASS_SCROLL: return one ? "A scroll you are carrying catches fire!" : "Some of the scrolls you are carrying catch fire!";
    case ICLASS_POTION:
        return one ? "A potion you are carrying freezes and shatters!"
                   : "Some of the potions you are carrying freeze and shatter!";
    case ICLASS_FOOD: return "Some of your food is covered with spores!";
    default: return one ? "An item you are carrying was destroyed!" : "Some items you are carrying were destroyed!";
    }
}

bool of_class(const item_record& item, int item_class) {
    if (item.item_class == item_class)
        return true;
    return item_class == ICLASS_FOOD && item.item_class == ICLASS_CORPSE;
}

// Units of one stack that the element takes, each with strength in 100.
int destroy_units(int slot, int strength) {
    int destroyed = 0;
    // Read before the loop removes anything, so the redraw does not depend on what the removal
    // does to the equipment table.
    const bool wielded = you.equipment[EQ_WEAPON] == slot;
    // The count is copied at the start, so each unit of the original stack gets at most one roll.
    // A true result from the removal ends the loop early, and the slot is not touched again.
    for (int units = you.inventory[slot].quantity; units > 0; --units) {
        if (random2(100) >= strength)
            continue;
        ++destroyed;
        if (wielded)
            you.wield_change = true;
        if (decrease_pack_item_quantity(slot, 1))
            break;
    }
    return destroyed;
}

int corroded_plus_of(item_record& item, short*& plus) {
    // Weapons corrode in their second plus, armour and missiles in the first. The pointer goes
    // back to the caller, which lowers the same field it tested.
    plus = item.item_class == ICLASS_WEAPON ? &item.plus2 : &item.plus;
    return *plus;
}

bool dwarven(const item_record& item) { return (item_race_bits(item) & ISFLAG_DWARVEN) != 0; }

// 0 not resisted, 1 resisted silently, 2 resisted with the message.
int class_resistance(const item_record& item) {
    // Artefact weapons and armour give 1 and never corrode. Dwarven items resist four times in
    // five. Crystal plate mail has its own four in five roll, and if that fails a dwarven one
    // still gets the second roll.
    switch (item.item_class) {
    case ICLASS_MISSILE: return dwarven(item) && !one_chance_in(5) ? 2 : 0;
    case ICLASS_ARMOUR:
        if (item_is_random_artefact(item))
            return 1;
        if (item.kind == ARM_CRYSTAL_PLATE_MAIL && !one_chance_in(5))
            return 2;
        return dwarven(item) && !one_chance_in(5) ? 2 : 0;
    case ICLASS_WEAPON:
        if (item_is_fixed_artefact(item) || item_is_random_artefact(item))
            return 1;
        return dwarven(item) && !one_chance_in(5) ? 2 : 0;
    default: return 0;
    }
}

bool plus_resists(int plus) {
    const int magnitude = plus < 0 ? -plus : plus;
    if (magnitude >= 5)
        return false;
    // The chance in 100 grows with the distance from zero, whatever the sign: 6 at 0, 18 at 1, 34
    // at 2, 58 at 3 and 98 at 4.
    return random2(100) < (4 << magnitude) + 8 * magnitude + 2;
}

}  // namespace

void melt_icy_shield() {
    // Does nothing without a running shield, so callers need not check the duration first.
    if (you.duration[DURATION_ICY_SHIELD] < 1)
        return;
    you.duration[DURATION_ICY_SHIELD] = 0;
    mpr("Your icy shield dissipates!", MSGCH_DURATION);
    you.redraw_armour_class = true;
}

int element_item_class(int flavour) {
    if (one_of(flavour, {element_fire, element_hellfire_flavour, 14, element_hellfire}))
        return ICLASS_SCROLL;
    if (one_of(flavour, {element_cold, element_fragmentation}))
        return ICLASS_POTION;
    if (flavour == element_spores)
        return ICLASS_FOOD;
    return no_class;
}

int player_elemental_damage(int damage, int flavour) {
    // The shield melts before any resistance is looked at, so it is lost even when the damage is
    // fully resisted.
    if (one_of(flavour, {element_fire, element_hellfire_flavour, element_fragmentation, element_hellfire}))
        melt_icy_shield();
    switch (flavour) {
    case element_fire: return graded(damage, player_fire_resistance(true), "It burns terribly!", true);
    case element_cold: return graded(damage, player_cold_resistance(true), "You feel a terrible chill!", true);
    case element_electricity: return electricity(damage);
    case element_poison: return poison(damage);
    case element_negative: return negative(damage);
    case element_acid:
        // The percentage is applied before the truncating division, and the resist message appears
        // for any positive level.
        if (player_acid_resistance(true) > 0)
            return resist(damage * acid_damage_percentage(player_acid_resistance(true)) / 100);
        return damage;
    case element_negative_all_or_nothing:
        // All or nothing: level 1 escapes one time in three, level 2 two in three, level 3 or more
        // every time, and level 0 or below never.
        return random2(3) < player_negative_energy_resistance(true) ? resist(0) : damage;
    case element_strong_poison: return strong_poison(damage);
    case element_steam: return graded(damage, player_steam_resistance(true), "It burns terribly!", false);
    case element_holy: return holy(damage);
    case element_hellfire: return hellfire(damage);
    case element_ice: return ice(damage);
    default: return damage;
    }
}

void expose_player_to_element(int flavour, int strength) {
    if (one_of(flavour, {element_fire, element_hellfire_flavour, 14, element_steam, element_fragmentation,
                         element_hellfire, 36}))
        melt_icy_shield();
    // Strength 0 lets a caller melt the shield without putting the pack at risk.
    if (strength != 0)
        destroy_carried_items_by_element(flavour, strength);
}

void destroy_carried_items_by_element(int flavour, int strength) {
    const int item_class = element_item_class(flavour);
    if (item_class == no_class)
        return;
    int destroyed = 0;
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        const item_record& item = you.inventory[slot];
        if (!item_record_in_use(item) || !of_class(item, item_class))
            continue;
        // Conservation is rolled once for a whole stack and spares it nine times in ten. The units
        // of a stack that fails are then rolled one by one.
        if (player_item_conservation(true) && !one_chance_in(10))
            continue;
        destroyed += destroy_units(slot, strength);
    }
    if (destroyed == 0)
        return;
    // The total over all stacks chooses the wording and the god's interest: a single unit gives
    // 16, any larger number 32.
    mpr(destroyed_message(item_class, destroyed == 1));
    xom_react_to_interest(destroyed == 1 ? 16 : 32);
}

void splash_player_with_acid(int strength) {
    int burn = 0;
    // A cloak halves the chance that an uncovered place burns. Without one, every empty slot of
    // the six, the cloak's own included, adds to the burn.
    const bool cloaked = you.equipment[EQ_CLOAK] != -1;
    for (int eq : {EQ_CLOAK, EQ_HELMET, EQ_GLOVES, EQ_BOOTS, EQ_SHIELD, EQ_BODY_ARMOUR}) {
        const int slot = you.equipment[eq];
        if (slot == -1) {
            // The roll is 0 to 19 and equality counts, so strength 5 corrodes a worn piece 6 times
            // in 20.
            if (!cloaked || coinflip())
                burn += dice_roll_sum(1, strength);
        } else if (random2(20) <= strength) {
            corrode_pack_item(slot);
        }
    }
    if (burn < 1)
        return;
    // The burns are added up before resistance is applied, so truncation happens once and not per
    // slot. If it brings the damage to 0, the player sees no message at all.
    const int damage = burn * acid_damage_percentage(player_acid_resistance(true)) / 100;
    if (damage < 1)
        return;
    mpr("The acid burns!");
    if (damage < burn)
        print_canned_message(MSG_YOU_RESIST);
    damage_player(damage, 0, acid_death, nullptr, true);
}

void acid_on_weapon_or_hands(int strength) {
    // A wielded item takes the acid in place of the gloves, and either one keeps it off the skin:
    // the branch below returns even when the corrosion roll fails.
    int slot = you.equipment[EQ_WEAPON];
    if (slot == -1)
        slot = you.equipment[EQ_GLOVES];
    if (slot != -1) {
        if (strength >= random2(20))
            corrode_pack_item(slot);
        return;
    }
    mpr("Your " + your_hand(true) + " burn!");
    damage_player(dice_roll_sum(1, strength), 0, acid_death, nullptr, true);
}

void corrode_pack_item(int pack_slot) {
    // The range test must come first, because the slot is used as an index right after it.
    if (pack_slot < 0 || pack_slot >= ENDOFPACK || !item_record_in_use(you.inventory[pack_slot]))
        return;
    item_record& item = you.inventory[pack_slot];
    if (item.item_class != ICLASS_WEAPON && item.item_class != ICLASS_ARMOUR && item.item_class != ICLASS_MISSILE)
        return;
    short* plus = nullptr;
    // An item at -5 can still drop to -6, where corrosion stops for good.
    if (corroded_plus_of(item, plus) < -5)
        return;
    // The amulet blocks the acid silently nine times in ten, before the item's own resistance is
    // rolled.
    if (amulet_effect_active(AMU_RESIST_CORROSION, true) && !one_chance_in(10))
        return;
    int resisted = class_resistance(item);
    // The roll on the plus is made only when the item's class gave no resistance. It counts as the
    // kind that prints a message.
    if (resisted == 0 && plus_resists(*plus))
        resisted = 2;
    // The message is built before the plus drops, so it names the item as it was.
    if (resisted != 1)
        mpr(item_display_name(item, 4) + (resisted ? " resists." : " is eaten away!"));
    if (resisted)
        return;
    // From here the item has really changed, so the armour class is redrawn, and the weapon too
    // when it is the wielded item.
    --*plus;
    xom_react_to_interest(64);
    you.redraw_armour_class = true;
    if (you.equipment[EQ_WEAPON] == pack_slot)
        you.wield_change = true;
}

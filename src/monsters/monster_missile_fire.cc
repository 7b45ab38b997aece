/*
 * Resolves one shot by a monster, from the chosen stack to the bolt's flight and what is left of
 * the stack. A one-item copy stands for what flies, while shot_terms gathers numbers from shooter,
 * launcher and missile. The steps depend on their order: the terms may name the bolt after an
 * element, the announcement names it after the item if it is still unnamed, and the cause of death
 * then reads that name. The bolt must therefore arrive with an empty name, as
 * monster_throw_missile leaves it. Hit and damage are rolled last, just before firing.
 */
#include "monsters/monster_missile_fire.h"

#include <string>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "core/number_helpers.h"
#include "core/random.h"
#include "core/redraw_requests.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/level_items.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_items.h"
#include "monsters/monster_state.h"
#include "ui/message.h"
#include "world/killer_kind.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"

namespace {

constexpr int fire_launched = 1;
constexpr int fire_thrown = 2;
constexpr int attack_shoot = 10;
constexpr int red = 4;
constexpr int white = 15;
// The cause of death is kept to this length.
constexpr std::size_t cause_length = 200;

// Every number of one shot, in the order the rules fill them.
struct shot_terms {
    // The result of missile_fire_mode. A value that is neither fire_launched nor fire_thrown skips
    // both sets of rules, leaving the multipliers at 0.
    int mode = 0;
    int hit_bonus = 0;
    int base_damage = 0;
    int hit_multiplier = 0;
    int damage_multiplier = 0;
    int damage_percent = 100;
    int damage_bonus = 0;
    int launcher_hit = 0;
    int launcher_damage_bonus = 0;
    int launcher_damage = 0;
    // This and damage_value are bounds handed to random2avg, not fixed bonuses; the bonuses above
    // are added to the draws.
    int hit_value = 1;
    int damage_value = 1;
};

struct launcher_row {
    int kind;
    int hit_bonus;
    int hit_multiplier;
    int damage_multiplier;
};

// The multipliers are in tenths per hit die. A kind without a row keeps multipliers of 0, which
// makes both drawn values 1.
constexpr launcher_row launcher_rows[] = {
    {WPN_SLING, 10, 40, 20},
    {WPN_BOW, 0, 60, 35},
    {WPN_LONGBOW, 0, 60, 35},
    {WPN_CROSSBOW, 0, 70, 30},
    {WPN_HAND_CROSSBOW, 0, 50, 20},
    {WPN_BLOWGUN, 12, 60, 0},
};

void set_values(const monsters& monster, shot_terms& t) {
    // Multiplying before dividing keeps the fraction longer. Five hit dice with a longbow give 5 *
    // 60 / 10 + 1 = 31 to hit and 5 * 35 / 10 + 1 = 18 for damage.
    t.hit_value = monster.hit_dice * t.hit_multiplier / 10 + 1;
    t.damage_value = monster.hit_dice * t.damage_multiplier / 10 + 1;
}

bool halved_when_thrown(int kind) { return kind == MI_DART || kind == MI_STONE || kind == MI_SLING_BULLET; }

void hand_throw_terms(const monsters& monster, shot_terms& t, const item_record& copy) {
    const bool dart = copy.item_class == ICLASS_MISSILE && copy.kind == MI_DART;
    t.hit_bonus = dart ? 11 : 6;
    t.hit_multiplier = dart ? 40 : 30;
    t.damage_multiplier = 25;
    t.base_damage = item_table_property(copy, 0);
    if (copy.item_class == ICLASS_MISSILE) {
        t.damage_bonus = copy.plus;
        if (halved_when_thrown(copy.kind))
            t.base_damage = divide_random_round(t.base_damage, 2);
    }
    set_values(monster, t);
}

void launcher_kind_terms(shot_terms& t, int kind) {
    for (const launcher_row& row : launcher_rows) {
        if (row.kind != kind)
            continue;
        t.hit_bonus = row.hit_bonus;
        t.hit_multiplier = row.hit_multiplier;
        t.damage_multiplier = row.damage_multiplier;
    }
    // A launcher damage bonus of 5 becomes 2 for a sling and 3 for either bow; the other kinds
    // keep all of it.
    if (kind == WPN_SLING)
        t.launcher_damage_bonus /= 2;
    else if (kind == WPN_BOW || kind == WPN_LONGBOW)
        t.launcher_damage_bonus = (t.launcher_damage_bonus + 1) / 2;
}

// Frost counts up and flame down, from launcher and missile alike; any balance is elemental.
bool elemental_shot(int launcher_brand, int ammo_brand) {
    // A frost launcher with ice missiles gives 2, which is elemental; a frost launcher with flame
    // missiles gives 0, which is not.
    const int balance = (launcher_brand == SPWPN_FROST) + (ammo_brand == SPMSL_ICE) -
                        (launcher_brand == SPWPN_FLAME) - (ammo_brand == SPMSL_FLAME);
    return balance != 0;
}

void elemental_terms(bolt& beam, shot_terms& t, int flavour, const std::string& element, int colour,
                     int ammo_brand) {
    t.hit_bonus += 2;
    // Widens the damage draw by 6 instead of adding 6 outright, so it has to come after
    // set_values, which would overwrite it.
    t.damage_value += 6;
    beam.flavour = flavour;
    // With a name set here, announce_shot speaks of the bolt and not of the item.
    beam.name = std::string("bolt of ") + (ammo_brand == SPMSL_POISONED ? "poison " : "") + element;
    beam.colour = colour;
    beam.glyph = '*';
}

// A crossbow of speed gains the shooter time, a plain one costs it; other speed launchers gain.
void launcher_speed(monsters& monster, const item_record& launcher, int launcher_brand) {
    if (launcher.kind == WPN_CROSSBOW)
        monster.energy += launcher_brand == SPWPN_SPEED ? 4 : -2;
    else if (launcher_brand == SPWPN_SPEED)
        monster.energy += 5;
}

void launched_terms(monsters& monster, bolt& beam, shot_terms& t, item_record& copy, const item_record& launcher) {
    const int launcher_brand = weapon_brand(launcher);
    const int ammo_brand = missile_brand(copy);
    launcher_kind_terms(t, launcher.kind);
    t.base_damage = item_table_property(copy, 0);
    // A launcher with damage of its own adds it in full and makes the missile's share a draw:
    // missile 7 and launcher 11 give random2(8) + 11. Otherwise the missile's damage counts whole.
    if (t.launcher_damage != 0)
        t.base_damage = random2(t.base_damage + 1) + t.launcher_damage;
    t.damage_bonus = copy.plus;
    set_values(monster, t);
    // Gives an elemental shot something to deal when neither missile nor launcher brought any base
    // damage.
    if (t.base_damage == 0 && elemental_shot(launcher_brand, ammo_brand))
        t.base_damage = 4;
    if (copy.kind == MI_NEEDLE)
        beam.power = bolt_never_misses;
    const item_record* missiles = monster_inventory_item(monster, MSLOT_MISSILE);
    if (item_race_bits(launcher) == (missiles ? item_race_bits(*missiles) : 0u)) {
        ++t.hit_bonus;
        ++t.base_damage;
    }
    // Only the copy turns poisoned; the stack the monster keeps is unchanged. ammo_brand was read
    // earlier and still says normal below.
    if (launcher_brand == SPWPN_VENOM && ammo_brand == SPMSL_NORMAL)
        set_item_ego(copy, ICLASS_MISSILE, SPMSL_POISONED);
    if (launcher_brand == SPWPN_VORPAL)
        t.damage_percent = 130;
    // Opposite elements cancel and leave an ordinary missile, while a matching launcher and
    // missile earn the elemental terms just once.
    const bool flame = launcher_brand == SPWPN_FLAME || ammo_brand == SPMSL_FLAME;
    const bool frost = launcher_brand == SPWPN_FROST || ammo_brand == SPMSL_ICE;
    if (flame && !frost)
        elemental_terms(beam, t, flav_fire, "flame", red, ammo_brand);
    if (frost && !flame)
        elemental_terms(beam, t, flav_cold, "frost", white, ammo_brand);
    launcher_speed(monster, launcher, launcher_brand);
}

shot_terms shot_terms_for(monsters& monster, bolt& beam, item_record& copy) {
    shot_terms t;
    const item_record* launcher = monster_inventory_item(monster, MSLOT_WEAPON);
    t.mode = missile_fire_mode(monster, launcher, copy);
    t.damage_bonus = copy.plus2;
    // The launcher is dereferenced without a test, here and in the call below, so this mode must
    // only come with a filled weapon slot. monster_throw_missile swaps an alternate launcher into
    // that slot before firing.
    if (t.mode == fire_launched) {
        t.launcher_hit = launcher->plus;
        t.launcher_damage_bonus = launcher->plus2;
        t.launcher_damage = item_table_property(*launcher, 0);
    }
    const monster_attack_record& first = monster_record_or_fallback(monster.type).attacks[0];
    if (monster_type_flag(monster.type, mf_archer) && first.type == attack_shoot)
        t.damage_bonus += random2avg(first.damage, 2);
    if (t.mode == fire_thrown)
        hand_throw_terms(monster, t, copy);
    else if (t.mode == fire_launched)
        launched_terms(monster, beam, t, copy, *launcher);
    // Added after the mode's rules, because set_values assigns hit_value afresh.
    if (monster_type_intelligence(monster.type) == 4)
        t.hit_value += 10;
    return t;
}

// "The orc throws a dart."; the bolt is named after what flies.
void announce_shot(const monsters& monster, bolt& beam, const shot_terms& t, const item_record& copy) {
    std::string flying;
    // The bolt is named whether or not the player perceives the shooter, since missile_cause needs
    // the name either way.
    if (beam.name.empty()) {
        flying = item_display_name(copy, DESC_NOCAP_A);
        beam.name = item_display_name(copy, DESC_PLAIN);
    } else {
        flying = "a " + beam.name;
    }
    if (monster.perceptible_to_player())
        mpr(monster.name(0) + (t.mode == fire_launched ? " shoots " : " throws ") + flying + ".");
}

std::string missile_cause(const monsters& monster, const bolt& beam, bool launched) {
    const std::string article = !beam.name.empty() && is_vowel(beam.name[0]) ? "an " : "a ";
    std::string cause = launched ? "Shot with " + article + beam.name + " by " + monster.name(3)
                                 : "Hit by " + article + beam.name + " thrown by " + monster.name(3);
    if (cause.size() > cause_length)
        cause.resize(cause_length);
    return cause;
}

void set_hit_and_damage(const monsters& monster, bolt& beam, const shot_terms& t, const item_record& copy) {
    int to_hit = random2avg(t.hit_value, 2) + t.hit_bonus + copy.plus;
    int sides = random2avg(t.damage_value, 2) + t.base_damage + t.damage_bonus;
    if (t.mode == fire_launched) {
        sides += t.launcher_damage_bonus;
        to_hit += t.launcher_hit;
    }
    // Each percentage is applied to the truncated result of the one before, so their order
    // matters: 23 sides at 130 percent make 29, and a fighter's 120 percent then makes 34.
    sides = sides * t.damage_percent / 100;
    // The enchantment's degree sets the rise: degree 1 gives 130 percent and degree 2 gives 145.
    if (monster_has_enchantment(monster, ench_blood_lust))
        sides = sides * (15 * monster_get_enchantment(monster, ench_blood_lust, ench_blood_lust).degree + 115) / 100;
    if (monster_type_flag(monster.type, mf_fighter)) {
        to_hit = to_hit * 120 / 100;
        sides = sides * 120 / 100;
    }
    beam.to_hit = to_hit;
    beam.damage = dice_spec(1, sides);
    cap_dice_sides(beam.damage, 24);
}

// The weapon flies back along its way and the monster holds it still.
void bring_back(const monsters& monster, bolt& beam, item_record& weapon) {
    setup_returning_bolt(beam);
    request_view_redraw();
    // No item goes with the return flight, because the stack was never reduced and still holds the
    // weapon.
    fire_bolt(beam, nullptr);
    const bool seen = monster.perceptible_to_player();
    mpr("The weapon returns to " + (seen ? monster.name(1) : std::string("where it came from")) + "!");
    if (!item_is_artefact(weapon))
        set_ident_bits(weapon, IFLAG_KIND_KNOWN);
}

// The slot that held the used-up stack lets go of it, whichever slot that was.
void forget_item(monsters& monster, int item_index) {
    for (short& held : monster.inventory)
        if (held == item_index)
            held = static_cast<short>(NO_ITEM);
}

}  // namespace

bool monster_fire_missile(monsters& monster, bolt& beam, int item_index) {
    item_record& stack = current_level.items[item_index];
    const bool returning = stack.item_class == ICLASS_WEAPON && weapon_brand(stack) == SPWPN_RETURNING;
    // The launcher rules may change the copy's brand, and firing hands it over as the item in
    // flight. Its quantity of 1 keeps the rest of the stack out of that.
    item_record copy = stack;
    copy.quantity = 1;
    beam.range = 9;
    beam.source_monster = monster_slot_of(monster);
    beam.glyph = '`';
    beam.colour = copy.colour;
    beam.flavour = flav_missile;
    beam.thrower = kill_mon_missile;
    beam.aux_source.clear();

    const shot_terms t = shot_terms_for(monster, beam, copy);
    announce_shot(monster, beam, t, copy);
    beam.aux_source = missile_cause(monster, beam, t.mode == fire_launched);
    set_hit_and_damage(monster, beam, t, copy);

    // The roll is drawn only for a returning weapon. It uses the hit dice of the monster's type:
    // with 5, the weapon fails to come back one time in 8.
    const bool comes_back = returning && !one_chance_in(monster_type_hit_dice(monster.type) + 3);
    // A weapon that comes back flies without its copy; handing the copy over as well would risk a
    // second weapon beside the one still in the stack.
    fire_bolt(beam, comes_back ? nullptr : &copy);
    // Only a missile that stays away costs the stack one. When that uses the stack up, the slot
    // must be cleared, or it would go on naming a record no longer in use.
    if (comes_back)
        bring_back(monster, beam, stack);
    else if (decrease_level_item_quantity(item_index, 1))
        forget_item(monster, item_index);
    return true;
}

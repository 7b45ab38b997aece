/*
 * Runs a monster's enchantments forward, either by one action or in a lump for time spent off the
 * level. Both entry points walk a copy of the records and hand each to a switch on its kind,
 * timeout_one or catch_up_one, which wears or ends it through the shared enchantment functions.
 * Those undo the effect on speed or hit points when an enchantment ends, so the rules here add
 * only what comes on top, such as poison damage, a new shape or a struggle with a net. Some rules
 * kill the monster, so both loops test is_alive after each record.
 */
#include "monsters/monster_enchantment_timeouts.h"

#include <memory>
#include <vector>

#include "world/level_state.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/level_item_removal.h"
#include "world/monster.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_type_change.h"
#include "world/monster_species.h"
#include "world/player_whereabouts.h"
#include "monsters/monster_speed.h"
#include "monsters/monster_state.h"
#include "monsters/monster_teleport.h"
#include "monsters/monster_terrain_effects.h"
#include "player/net_search.h"
#include "ui/message.h"
#include "world/sight.h"

namespace {

constexpr int polymorph_power = 2;

// Damage of one turn spread over the monster's actions, the remainder by chance.
int per_action(int damage, int speed) {
    // The average over many actions comes out right: damage 3 at speed 20 gives 30 / 20 = 1, and
    // the remainder of 10 adds a point in 10 draws of 20. The speed must be above 0, as it
    // divides.
    return damage * 10 / speed + (random2(speed) < (damage * 10) % speed ? 1 : 0);
}

// True when the damage killed the monster.
bool hurt_or_kill(monsters& monster, int damage, const monster_enchantment& cause) {
    if (damage <= 0)
        return false;
    hurt_monster(monster, damage);
    if (monster.hit_points > 0)
        return false;
    // The kill is credited to whoever the record names. After a true result the slot has been
    // emptied, so callers must leave the monster and its enchantments alone.
    kill_monster(monster, enchantment_kill_kind(cause), enchantment_killer_index(cause));
    return true;
}

void poison_action(monsters& monster, const monster_enchantment& record, int speed) {
    // At degree 1 the usual damage is a two-sided die half the time and otherwise nothing; from
    // degree 4 a sure point is added. The poison wears only if the monster lives through it.
    int damage = record.degree > 3 ? 1 : 0;
    if (coinflip())
        damage += dice_roll_sum(1, record.degree + 1);
    if (monster.poison_resistance() < 0)
        damage += dice_roll_sum(2, record.degree) - 1;
    if (!hurt_or_kill(monster, per_action(damage, speed), record))
        monster_decay_enchantment(monster, record, true);
}

void sticky_fire_action(monsters& monster, const monster_enchantment& record, int speed) {
    int damage = dice_roll_sum(2, 4) - 1;
    if (monster.fire_resistance() < 0)
        damage += dice_roll_sum(2, 5) - 1;
    damage = per_action(damage, speed);
    // The steps of hurt_or_kill are written out here because the message has to come between the
    // damage and the death.
    if (damage > 0) {
        hurt_monster(monster, damage);
        monster_text_message(monster, " burns!");
        if (monster.hit_points <= 0) {
            kill_monster(monster, enchantment_kill_kind(record), enchantment_killer_index(record));
            return;
        }
    }
    monster_decay_enchantment(monster, record, true);
}

void berserk_action(monsters& monster, const monster_enchantment& record) {
    // True means that the rage has just ended; on every earlier action there is nothing more to
    // do.
    if (!monster_decay_enchantment(monster, record, true))
        return;
    monster_text_message(monster, " is no longer berserk.");
    // Haste goes with the rage even if it has time left of its own, and it goes before slowness
    // comes, so the two never act on the speed together.
    monster_remove_enchantment(monster, ench_haste, false);
    // One roll serves both, and when the fatigue runs out timeout_one takes the slowness away with
    // it.
    const int duration = random_range(70, 130);
    monster_add_enchantment(monster, monster_enchantment(ench_fatigue, 0, ench_source_other, duration));
    monster_add_enchantment(monster, monster_enchantment(ench_slow, 0, ench_source_other, duration));
}

void rot_action(monsters& monster, const monster_enchantment& record) {
    // A monster at 1 hit point loses no more, so rot does not kill by itself.
    if (monster.hit_points >= 2 && random2(1000) < monster_speed_scaled(333, monster.speed)) {
        hurt_monster(monster, 1);
        // The maximum falls only while hit points are below it, so it cannot drop under them.
        if (monster.hit_points < monster.max_hit_points && coinflip())
            --monster.max_hit_points;
    }
    monster_decay_enchantment(monster, record, true);
}

void shapeshift_action(monsters& monster, int always_type, int chance) {
    // A monster wearing the shapeshifter's own type changes on every action. In any other shape it
    // has the given chance in 1000, adjusted for speed.
    if (monster.type == always_type || random2(1000) < monster_speed_scaled(chance, monster.speed))
        change_monster_type(monster, RANDOM_MONSTER, polymorph_power);
}

bool surfaces_by_chance(const monsters& monster, int odds, int scale, int stay_one_in) {
    const bool watched_and_whole = see_grid(monster.x, monster.y) && monster.hit_points == monster.max_hit_points;
    // With stay_one_in at 10, a monster in view at full hit points comes up nine times in ten even
    // when the first roll fails.
    return random2(odds) < monster_speed_scaled(scale, monster.speed) ||
           (watched_and_whole && !one_chance_in(stay_one_in));
}

void submerged_action(monsters& monster) {
    // A cloud over the cell keeps the monster down, whatever the rules below would say.
    if (current_level.cloud_grid[monster.x][monster.y] != NO_CLOUD)
        return;
    // The player may walk onto a submerged monster's cell; it stays down while the cell is taken.
    if (monster.pos() == current_player_cell())
        return;
    // Air elementals skip the terrain test and the wound test: they are healed a little and
    // surface one time in five.
    if (monster.type == MONS_AIR_ELEMENTAL) {
        heal_monster(monster, 1, one_chance_in(5));
        if (one_chance_in(5))
            monster_remove_enchantment(monster, ench_submerged, false);
        return;
    }
    const int feature = static_cast<int>(current_level.feature_grid[monster.x][monster.y]);
    bool surface;
    // The order matters: terrain that cannot hide the monster forces it up even when badly hurt,
    // and only after that does a wounded one stay down, which with a maximum of 15 means 7 hit
    // points or fewer. Otherwise the eel and the lava snake roll 20 in 1000 and the rest 10 in
    // 2000, before speed.
    if (!monster_can_submerge_in(monster.type, feature))
        surface = true;
    else if (monster.hit_points <= monster.max_hit_points / 2)
        surface = false;
    else if (monster.type == MONS_ELECTRICAL_EEL || monster.type == MONS_LAVA_SNAKE)
        surface = surfaces_by_chance(monster, 1000, 20, 10);
    else
        surface = surfaces_by_chance(monster, 2000, 10, 5);
    if (surface)
        monster_remove_enchantment(monster, ench_submerged, false);
}

void net_message(const monsters& monster, const char* seen_text) {
    // The cell is in view but the monster is not, so the message must not name it.
    if (see_grid(monster.x, monster.y) && !monster.perceptible_to_player())
        mpr("Something wriggles in the net.");
    else
        monster_text_message(monster, seen_text);
}

void wriggle_in_net(monsters& monster, const monster_enchantment& record, int size, int state) {
    net_message(monster, " struggles to escape the net.");
    // The struggle of a confused monster counts only one time in five.
    if (monster_is_confused(monster) && !one_chance_in(5))
        return;
    monster_decay_enchantment(monster, record, (8 - size) * 2 != state);
    // The wear above may have ended the hold, so it is asked for again, and a fresh record is
    // fetched because the old one has the earlier duration. A worn net gives this second wear:
    // state -5 makes (1 + 5) / 2 = 3, enough for size 3 but not for size 4.
    if ((1 - state) / 2 >= size && monster_has_enchantment(monster, ench_held))
        monster_decay_enchantment(monster, monster_get_enchantment(monster, ench_held, 0), size != 8);
}

bool weapon_cuts(monsters& monster) {
    const item_record* item = monster.weapon(0);
    // A null item means no weapon, which counts as not cutting.
    return item && (weapon_damage_flags(*item) & DAM_FLAG_CUT);
}

void tear_at_net(monsters& monster, int net, int size, int state) {
    net_message(monster, " struggles against the net.");
    if (monster_is_confused(monster) && !one_chance_in(3))
        return;
    int damage = 0;
    // Size 3 and up always scores this point, while size 1 does so in two draws of five.
    if (size >= random2(6 - size))
        ++damage;
    if (monster.type == MONS_DANCING_WEAPON) {
        damage += one_chance_in(3);
        damage += weapon_cuts(monster);
    }
    if (size == 5 || (size == 4 && coinflip()))
        ++damage;
    // A worn net tears more easily: size 5 with state -3 draws from 0 to 8, and 4 or more adds a
    // point.
    if (random2(size - state + 1) >= 4)
        ++damage;
    // Doubled last, so that rage counts for every point gained above.
    if (monster_has_enchantment(monster, ench_berserk))
        damage *= 2;
    item_record& item = current_level.items[net];
    item.plus = static_cast<short>(item.plus - damage);
    // The item's plus carries the wear from one action to the next. A net holds at -7 and rips at
    // -8, so one that stands at 0 takes 8 points.
    if (item.plus >= -7)
        return;
    if (see_grid(monster.x, monster.y)) {
        if (monster.perceptible_to_player())
            mpr("The net rips apart, and " + monster.name(DESC_NOCAP_THE) + " comes free!");
        else
            mpr("All of a sudden the net rips apart!");
    }
    // The net goes first, so that end_held does not find it when the hold ends. The removal is
    // quiet because the rip has its own message.
    destroy_level_item(net, false);
    monster_remove_enchantment(monster, ench_held, true);
}

void held_action(monsters& monster, const monster_enchantment& record) {
    if (monster_is_immobile(monster) || monster_is_paralysed(monster) || monster_is_asleep(monster))
        return;
    // Without a net on the cell nothing keeps the monster, and the hold ends at once.
    const int net = find_net_at(monster.x, monster.y, true);
    if (net == NO_ITEM) {
        monster_remove_enchantment(monster, ench_held, false);
        return;
    }
    if (monster_type_item_use(monster.type) == 1)
        return;
    const int size = monster.body_size(0, false);
    const int state = current_level.items[net].plus;
    // Size 0 wriggles four times in five, size 2 two times in five, and size 4 or more always
    // tears. Only wriggling wears the held enchantment; tearing wears the net instead.
    if (random2(5) > size && !monster_has_enchantment(monster, ench_berserk) &&
            monster.type != MONS_DANCING_WEAPON)
        wriggle_in_net(monster, record, size, state);
    else
        tear_at_net(monster, net, size, state);
}

void timeout_one(monsters& monster, const monster_enchantment& record) {
    const int speed = monster_action_speed(monster);
    switch (record.kind) {
    case ench_slow: case ench_haste: case ench_fear: case ench_abjuration: case ench_backlight:
    case ench_charm: case ench_wary: case ench_paralysis: case ench_sick:
        monster_decay_enchantment(monster, record, true);
        break;
    case ench_confusion:
        // Species with this flag keep their confusion: neither this pass nor catch_up_one wears
        // it.
        if (!monster_type_flag(monster.type, mf_erratic))
            monster_decay_enchantment(monster, record, true);
        break;
    case ench_invisible:
        if (!monster_type_flag(monster.type, mf_invisible))
            monster_decay_enchantment(monster, record, true);
        break;
    case ench_poison: poison_action(monster, record, speed); break;
    case ench_berserk: berserk_action(monster, record); break;
    case ench_rot: rot_action(monster, record); break;
    case ench_sticky_fire: sticky_fire_action(monster, record, speed); break;
    case ench_glowing_shapeshifter: shapeshift_action(monster, MONS_GLOWING_SHAPESHIFTER, 250); break;
    // With 5 hit dice the chance is 1000 / 15 = 66 in 1000, so stronger monsters change less
    // often.
    case ench_shapeshifter:
        // Hit dice of 0 must not divide.
        shapeshift_action(monster, MONS_SHAPESHIFTER, 1000 / std::max(1, monster.hit_dice * 3));
        break;
    case ench_teleport:
        if (monster_decay_enchantment(monster, record, true))
            teleport_monster(monster, true, false);
        break;
    case ench_submerged: submerged_action(monster); break;
    case ench_short_lived:
        // Ending this kind already runs kill_monster through end_summoning. The type test keeps
        // hit_points from being written into a slot whose type is -1.
        if (monster_decay_enchantment(monster, record, true) && monster.type != -1)
            monster.hit_points = -1;
        break;
    // Sleep does not outlast its first pass, whatever its duration.
    case ench_sleep: monster_remove_enchantment(monster, ench_sleep, false); break;
    case ench_fatigue:
        if (monster_decay_enchantment(monster, record, true)) {
            monster_text_message(monster, " looks more energetic.");
            monster_remove_enchantment(monster, ench_slow, false);
        }
        break;
    case ench_held: held_action(monster, record); break;
    // Only the duration runs down here; the degree stays as it was.
    case ench_blood_lust: monster_decay_enchantment(monster, record, false); break;
    default: break;
    }
}

// The amount comes off the degree, not the duration: poison of degree 3 with an amount of 2 is
// left at degree 1, and with 3 it ends. Confusion (except in erratic species), berserk, teleport,
// fatigue and held end outright, even when the amount is 0. Shapeshifters and submerged monsters
// are left as they are.
void catch_up_one(monsters& monster, const monster_enchantment& record, int amount) {
    switch (record.kind) {
    case ench_confusion:
        if (!monster_type_flag(monster.type, mf_erratic)) {
            monster_remove_enchantment(monster, ench_confusion, false);
            monster.blink();
        }
        break;
    // No fatigue or slowness follows here, unlike in berserk_action.
    case ench_berserk:
        monster_remove_enchantment(monster, ench_berserk, false);
        monster_remove_enchantment(monster, ench_haste, false);
        break;
    case ench_teleport:
        monster_remove_enchantment(monster, ench_teleport, false);
        monster.teleport(true, false);
        break;
    case ench_fatigue:
        monster_remove_enchantment(monster, ench_fatigue, false);
        monster_remove_enchantment(monster, ench_slow, false);
        break;
    case ench_held: monster_remove_enchantment(monster, ench_held, false); break;
    case ench_slow: case ench_haste: case ench_fear: case ench_invisible: case ench_poison:
    case ench_rot: case ench_abjuration: case ench_backlight: case ench_charm: case ench_sticky_fire:
    case ench_wary: case ench_short_lived: case ench_paralysis: case ench_sick: case ench_sleep:
    case ench_blood_lust:
        monster_lessen_enchantment_degree(monster, record, amount);
        break;
    default: break;
    }
}

}  // namespace

void monster_enchantment_timeouts(monsters& monster) {
    if (monster.enchantments.empty())
        return;
    // Each timeout may add or end enchantments, so the records are taken as they stood at the
    // start; this runs every action of an enchanted monster, so they go on the stack, to the heap
    // only past the most a monster has in play.
    // The slots are left unset until a record is copied in: setting all eight to the none record
    // first cost more than the one or two copies most monsters need.
    constexpr std::size_t on_stack_count = 8;
    // The empty constructor leaves all eight records unconstructed and no destructor runs for
    // them, so the record type has to be trivially destructible. Slots at or past count must not
    // be read.
    union stack_records {
        stack_records() {}
        monster_enchantment at[on_stack_count];
    } on_stack;
    std::vector<monster_enchantment> on_heap;
    monster_enchantment* records = on_stack.at;
    const std::size_t count = monster.enchantments.size();
    if (count > on_stack_count) {
        on_heap.resize(count);
        records = on_heap.data();
    }
    std::size_t i = 0;
    for (const auto& [kind, record] : monster.enchantments)
        std::construct_at(records + i++, record);
    for (i = 0; i < count; ++i) {
        // A copy can outlive its enchantment when an earlier rule in this pass ended it. Wearing
        // such a copy finds nothing stored and does not bring the enchantment back.
        timeout_one(monster, records[i]);
        if (!monster.is_alive())
            return;
    }
}

void monster_catch_up_enchantments(monsters& monster, int amount) {
    // Ending one enchantment can erase another, as berserk does with haste, so the loop must not
    // walk the live store.
    const monster_enchantment_store copy = monster.enchantments;
    for (const auto& [kind, record] : copy) {
        catch_up_one(monster, record, amount);
        if (!monster.is_alive())
            return;
    }
}

/*
 * Applies the cloud on a monster's cell to that monster for one action. The cell gives an index
 * into the cloud table, the record's type picks a handler, and the handler rolls the damage and
 * works side effects such as poison, confusion or slowing itself. What comes back is a damage
 * figure and a poisoned flag, from which the entry point wakes a sleeper, takes off hit points and
 * credits a death to the cloud's owner.
 */
#include "monsters/monster_cloud_damage.h"

#include "combat/bolt.h"
#include "combat/bolt_monster_hits.h"
#include "combat/monster_enchantment_bolts.h"
#include "core/end_program.h"
#include "core/random.h"
#include "monsters/monster_death.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "monsters/monster_type_predicates.h"
#include "world/actor.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

// A record that no placing ever writes: the table is corrupt.
constexpr int cloud_nonexistent = 99;
constexpr int event_disturbed = 1;
constexpr int confusion_hit_dice_roll = 27;

// What one cloud did: the damage before armour is taken off, and whether it poisoned.
struct cloud_harm {
    // Flame, vapour and steam hand this back with the armour roll already subtracted, so it can be
    // negative; zero or less counts as no damage.
    int damage = 0;
    bool poisoned = false;
};

// Fast monsters act more often, so each action takes less.
int speed_divisor(const monsters& monster) { return monster.speed < 1 ? 10 : monster.speed; }

// The + 1 puts the full armour class within reach: armour 5 takes off 0 to 5.
int armour_roll(const monsters& monster) { return random2(monster.armour_class + 1); }

// Flame and freezing vapour: the element's resistance spares, its vulnerability adds.
int elemental_damage(const monsters& monster, int resistance) {
    if (resistance > 0)
        return 0;
    const int speed = speed_divisor(monster);
    // With a draw of 8 this is (80 + 60) / 10 = 14 at speed 10, but 140 / 20 = 7 at speed 20.
    int damage = (10 * random2avg(16, 3) + 60) / speed;
    if (resistance < 0)
        damage += 10 * random2(15) / speed;
    return damage - armour_roll(monster);
}

int steam_damage(const monsters& monster, int cloud_index) {
    const int resistance = monster_res_fire(monster);
    if (resistance > 0)
        return 0;
    const int speed = speed_divisor(monster);
    const int strength = steam_cloud_strength(current_level.cloud_table[cloud_index]);
    int damage = 10 * random2avg(strength, 2) / speed;
    // The + 1 keeps the bound above zero: strength 1 gives random2(1), which adds nothing.
    if (resistance < 0)
        damage += 10 * random2(strength / 2 + 1) / speed;
    return damage - armour_roll(monster);
}

int fumes_damage(monsters& monster, int cloud_index) {
    if (monster_res_poison(monster) > 0)
        return 0;
    bolt beam;
    beam.flavour = flav_confusion;
    beam.thrower = cloud_killer_kind(current_level.cloud_table[cloud_index]);
    if (current_level.cloud_table[cloud_index].owner == ench_source_ally)
        beam.source_monster = bolt_anonymous_ally;
    // The draw gives 1 to 27, so a monster of 5 hit dice faces the enchantment on 23 rolls of 27
    // and one of 28 or more never does.
    if (monster.hit_dice <= random2(confusion_hit_dice_roll) + 1)
        enchant_monster_by_bolt(monster, beam);
    // Armour does not count here. Speed 10 gives 0 to 2, and above speed 20 the division always
    // comes to 0.
    return 10 * random2(3) / speed_divisor(monster);
}

// Damage is rolled whether or not the poison took hold, and armour takes nothing off it.
cloud_harm poison_damage(monsters& monster, int owner) {
    const int resistance = monster_res_poison(monster);
    if (resistance > 0)
        return {};
    cloud_harm harm;
    harm.poisoned = poison_monster(monster, owner, 1, false, true);
    const int speed = speed_divisor(monster);
    harm.damage = 10 * random2(8) / speed;
    if (resistance < 0)
        harm.damage += 10 * random2(4) / speed;
    return harm;
}

cloud_harm miasma_damage(monsters& monster, int owner) {
    // Only natural monsters suffer from miasma, and the death drake is exempt by type.
    if (monster_holiness(monster) != MH_NATURAL || monster.type == MONS_DEATH_DRAKE)
        return {};
    cloud_harm harm;
    harm.poisoned = poison_monster(monster, owner, 1, false, true);
    // The loss is of maximum hit points and stops at 4, since a maximum below 5 is left alone.
    if (coinflip() && monster.max_hit_points >= 5)
        --monster.max_hit_points;
    if (one_chance_in(3)) {
        bolt beam;
        beam.flavour = flav_slow;
        enchant_monster_by_bolt(monster, beam);
    }
    harm.damage = 10 * random2avg(12, 3) / speed_divisor(monster);
    return harm;
}

bool says(const monsters& monster, const char* text) { return monster_text_message(monster, text); }

// Monsters exempt by type leave before the message. One that merely resists is still reported as
// engulfed, because its resistance is tested later, in the damage handler.
cloud_harm cloud_harm_by_type(monsters& monster, int cloud_index) {
    const cloud_record& cloud = current_level.cloud_table[cloud_index];
    switch (cloud.type) {
    case CLOUD_FLAME:
        if (monster.type == MONS_FIRE_VORTEX || monster.type == MONS_EFREET || monster.type == MONS_FIRE_ELEMENTAL)
            return {};
        says(monster, " is engulfed in flame!");
        return {elemental_damage(monster, monster_res_fire(monster)), false};
    case CLOUD_FREEZING_VAPOUR:
        says(monster, " is engulfed in freezing vapours!");
        return {elemental_damage(monster, monster_res_cold(monster)), false};
    case CLOUD_STEAM:
        if (monster.type == MONS_STEAM_DRAGON)
            return {};
        says(monster, " is engulfed in steam!");
        return {steam_damage(monster, cloud_index), false};
    case CLOUD_NOXIOUS_FUMES:
        says(monster, " is engulfed in noxious gasses!");
        return {fumes_damage(monster, cloud_index), false};
    case CLOUD_POISON_GASES:
        says(monster, " is engulfed in a cloud of poison!");
        return poison_damage(monster, cloud.owner);
    case CLOUD_FOUL_PESTILENCE:
        says(monster, " is engulfed in a dark miasma!");
        return miasma_damage(monster, cloud.owner);
    case cloud_nonexistent:
        end_program(1, false, "Fatal error: monster steps on nonexistent cloud!");
    default:
        return {};
    }
}

// An ally's cloud is passed on as the kill of an unnamed ally, which killed_by_player_side
// accepts, so such a death counts for the player's side.
void kill_by_cloud(monsters& monster, int owner) {
    if (owner == ench_source_player)
        kill_monster(monster, kill_you, 0);
    else if (owner == ench_source_ally)
        kill_monster(monster, kill_mon, ench_killer_unnamed_ally);
    else
        kill_monster(monster, kill_misc, NO_MONSTER);
}

}  // namespace

void monster_cloud_damage(monsters& monster) {
    const int cloud_index = current_level.cloud_grid[monster.x][monster.y];
    // An index of MAX_CLOUDS or more marks a cell without a cloud.
    if (cloud_index >= MAX_CLOUDS)
        return;
    if (monster_type_is_mimic(monster.type)) {
        mimic_reacts_to_hit(monster);
        return;
    }
    const cloud_harm harm = cloud_harm_by_type(monster, cloud_index);
    // Poison wakes a sleeper even when the damage came to nothing, so this test stands before the
    // early return below.
    if (monster.behaviour == BEH_SLEEP && (harm.poisoned || harm.damage > 0))
        monster_react_event(monster, event_disturbed, NO_MONSTER, monster.x, monster.y);
    if (harm.damage <= 0)
        return;
    hurt_monster(monster, harm.damage);
    if (monster.hit_points < 1)
        kill_by_cloud(monster, current_level.cloud_table[cloud_index].owner);
}

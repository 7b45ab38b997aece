/*
 * Derives a monster's speed from its type and enchantments, and scales durations and amounts by
 * it. The check falls back on the full recomputation when a stored speed is out of range, and the
 * scaling functions share one rule for speeds of zero or less.
 */
#include "monsters/monster_speed.h"

#include <algorithm>

#include "core/random.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "monsters/monster_queries.h"
#include "world/monster_species.h"
#include "world/player.h"

namespace {

constexpr int normal_speed = 10;
constexpr int max_speed = 130;

// Never 0, so that nothing divides by it.
int nonzero_speed(int speed, int last_action_time) {
    if (speed > 0)
        return speed;
    return last_action_time > 0 ? last_action_time : normal_speed;
}

}  // namespace

int monster_base_speed(int type) {
    if (!monster_record(type))
        return normal_speed;
    // These three types roll at each call, so recomputing their speed can change it.
    switch (type) {
    case MONS_SMALL_ABOMINATION:
        return random2avg(9, 2) + 7;
    case MONS_LARGE_ABOMINATION:
        return random2avg(7, 2) + 6;
    case MONS_BEAST:
        return random2(5) + 8;
    default:
        return monster_type_speed(type);
    }
}

void monster_recompute_speed(monsters& monster) {
    monster.speed = monster_is_zombie_kind(monster)
                        ? monster_base_speed(monster.number) - 2
                        : monster_base_speed(monster.type);
    // Haste hides slowness when both are present. A zombie kind with a base type of speed 10
    // starts at 8 and gets 16 hasted or 4 slowed.
    if (monster.enchantments.count(ench_haste))
        monster.speed *= 2;
    else if (monster.enchantments.count(ench_slow))
        monster.speed /= 2;
}

void monster_check_speed(monsters& monster) {
    if (monster.speed < 0 || monster.speed > max_speed)
        monster_recompute_speed(monster);
    if (monster.energy < 0)
        monster.energy = 0;
    else if (monster.energy > 200)
        monster.energy = 140;
}

int speed_to_duration(int speed) {
    if (speed < 1)
        speed = normal_speed;
    else if (speed > 100)
        speed = 100;
    // The limits keep the divisor within 1 to 100, so the result is at least 1; speed 30 gives 3
    // or 4.
    return divide_random_round(100, speed);
}

int monster_speed_scaled(int value, int speed, int last_action_time) {
    // The division drops its remainder: value 3 at speed 40 comes to 30 / 40 = 0, which is raised
    // to 1.
    return std::max(1, value * 10 / nonzero_speed(speed, last_action_time));
}

int monster_speed_scaled(int value, int speed) { return monster_speed_scaled(value, speed, you.time_taken); }

int monster_level_scaled(const monsters& monster, int value) {
    return monster_speed_scaled(value + monster.hit_dice, monster.speed);
}

int monster_action_speed(const monsters& monster) { return nonzero_speed(monster.speed, you.time_taken); }

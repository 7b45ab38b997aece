/*
 * Weighs the monsters around the player against the player's experience on a logarithmic scale.
 * player_in_danger sets both accumulators to zero, and sum_monster_threat fills them in one pass
 * over the level's monster table.
 */
#include "player/player_danger.h"

#include <cmath>

#include "monsters/monster_queries.h"
#include "monsters/monster_stats.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int player_as_foe = 202;

bool counts_as_threat(const monsters& monster) {
    return monster.is_alive() && monster_near_foe(monster, player_as_foe) && !monster_is_friendly(monster);
}

}  // namespace

void sum_monster_threat(double& sum, double& largest) {
    // Starting below zero lets the first threat set largest even when its kill value is 0.
    double largest_value = -1.0;
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        const monsters& monster = current_level.mons[i];
        if (!counts_as_threat(monster))
            continue;
        const double value = monster_kill_value(monster);
        sum += std::log(value);
        if (value > largest_value) {
            largest_value = value;
            largest = std::log(value);
        }
    }
}

bool player_in_danger() {
    // ln(0) is minus infinity, which every sum exceeds: danger, without taking the logarithm.
    const unsigned experience = static_cast<unsigned>(you.experience);
    if (experience == 0)
        return true;
    const double level = std::log(static_cast<double>(experience));
    double sum = 0.0;
    double largest = 0.0;
    sum_monster_threat(sum, largest);
    // With 1000 experience ln is about 6.91. A sum above 8.98 is danger, and so is one monster
    // worth more than about 31.6, the square root of 1000.
    return sum > 1.3 * level || largest > level / 2.0;
}

/*
 * Runs torment as a per-cell function: torment hands torment_square to the radius walker, with the
 * source travelling as the extra number, and the returned ones add up to the count of those
 * affected. Each cell leads to the player or to the monster on it, and each has its own damage
 * rule.
 */
#include "magic/torment.h"

#include <algorithm>

#include "magic/spell_targeting.h"
#include "monsters/monster_messages.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/player_checks.h"
#include "player/player_resistances.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int torment_radius = 8;
constexpr int full_negative_energy_resistance = 3;

const char* torment_aux(int source) {
    switch (source) {
    case torment_by_scroll: return "scroll of torment";
    case torment_by_sceptre: return "Sceptre of Torment";
    case torment_by_card:
    case torment_by_spell: return "Symbol of Torment";
    default: return "torment";
    }
}

int torment_player(int source) {
    const int damage = player_torment_resistance() != 0
                           ? 0
                           : player_torment_damage(you.hp, player_negative_energy_resistance(true));
    // Reached through resistance, but also with so few hit points that the formula gives 0.
    if (damage == 0) {
        mpr("You feel a surge of unholy energy.");
        return 1;
    }
    mpr("Your body is wracked with pain!");
    // Negative sources name no monster, so the index passed is -1; otherwise the source is itself
    // the monster's index.
    if (source < 0)
        damage_player(damage, -1, KILLED_BY_SOMETHING, torment_aux(source), true);
    else
        damage_player(damage, source, KILLED_BY_MONSTER, torment_aux(source), true);
    return 1;
}

int torment_monster(monsters& monster) {
    if (monster.negative_energy_resistance() >= full_negative_energy_resistance)
        return 0;
    // The added 1 keeps the victim alive: 9 becomes 5, and 1 stays 1.
    monster.hit_points = monster.hit_points / 2 + 1;
    monster_text_message(monster, " convulses!");
    return 1;
}

}  // namespace

int torment(int source, int x, int y) { return apply_within_radius(torment_square, x, y, 0, torment_radius, source); }

int torment_square(int x, int y, int, int source) {
    if (you.grid_pos == coord_def(x, y))
        return torment_player(source);
    const int slot = current_level.monster_grid[x][y];
    if (slot == NO_MONSTER || !current_level.mons[slot].is_alive())
        return 0;
    return torment_monster(current_level.mons[slot]);
}

int player_torment_damage(int hit_points, int negative_energy_resistance) {
    // With 100 hit points, resistance 0 loses 49 and resistance 3 loses 34. With 1 the result is
    // -1, which the clamp raises to 0.
    const int damage = hit_points * (50 - 5 * negative_energy_resistance) / 100 - 1;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    return std::clamp(damage, 0, std::max(0, hit_points - 1));
}

/*
 * Brings a level up to date after an absence by estimating the result instead of replaying each
 * turn. The elapsed time becomes a whole number of turns, which drives the turn event and then,
 * monster by monster, healing, enchantments and a walk. The walk is worked out on the terrain
 * alone, and the monster is moved once, at the end. Clouds are removed last.
 */
#include "save/game/level_catch_up.h"

#include <algorithm>

#include "world/cloud.h"
#include "core/hex_geometry.h"
#include "world/level_state.h"
#include "core/random.h"
#include "items/level_item_rot.h"
#include "leveldesign/dungeon_events.h"
#include "world/monster.h"
#include "monsters/monster_enchantment_timeouts.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_items.h"
#include "monsters/monster_move_near.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_spell_checks.h"
#include "monsters/monster_state.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int fast_regeneration_trait = 1;
constexpr int floor_habitat = 67;
constexpr int longest_walk = 50;
constexpr int ground_above = 66;

bool attacks_at_range(const monsters& mon) { return monster_has_ranged_spell(mon) || monster_has_ranged_weapon(mon); }

void heal_while_away(monsters& mon, int turns) {
    // Over 95 turns a fast healer is passed 95, any other monster 9.
    const bool fast = monster_type_trait(mon.type, fast_regeneration_trait) || mon.type == MONS_PLAYER_GHOST;
    heal_monster(mon, fast ? turns : turns / 10, false);
}

bool stays_put(const monsters& mon) {
    return monster_habitat(mon.type) != floor_habitat || monster_is_immobile(mon) || mon.behaviour == BEH_SLEEP ||
           monster_is_paralysed(mon);
}

void forget_and_wander(monsters& mon) {
    // A monster already wandering falls asleep but keeps its target, so the caller's walk still
    // heads there.
    if (mon.behaviour == BEH_WANDER) {
        mon.behaviour = BEH_SLEEP;
        return;
    }
    mon.behaviour = BEH_WANDER;
    mon.foe = NO_MONSTER;
    // Each coordinate falls in 10 to 111, which fits the unsigned char.
    mon.target_x = static_cast<unsigned char>(10 + random2(102));
    mon.target_y = static_cast<unsigned char>(10 + random2(102));
}

// False when the ranged monster was only moved aside.
bool ranged_monster_takes_stand(monsters& mon) {
    const coord_def at = mon.position();
    const coord_def target(mon.target_x, mon.target_y);
    // More than two cells from its target, it is only resettled around its own cell, and the
    // caller skips the walk.
    if (hex_distance(at, target) > 2) {
        move_monster_near(mon, at.x, at.y);
        return false;
    }
    mon.behaviour = BEH_FLEE;
    // Fleeing needs a target other than its own cell, since walk stops at a zero step. If the
    // player's position is that cell too, a random offset of -1 to 1 each way is used; 0, 0 leaves
    // it standing.
    if (target == at) {
        coord_def flee_from = you.position();
        if (flee_from == at) {
            const int dx = random2(3) - 1;
            const int dy = random2(3) - 1;
            flee_from = coord_def(at.x + dx, at.y + dy);
        }
        mon.target_x = static_cast<unsigned char>(flee_from.x);
        mon.target_y = static_cast<unsigned char>(flee_from.y);
    }
    return true;
}

bool is_ground(const coord_def& cell) {
    // The bounds test comes first, so the grid is never read outside the array.
    return inside_array_margin(cell.x, cell.y, 0) && current_level.feature_grid(cell) > ground_above;
}

coord_def walk(const monsters& mon, int length) {
    hex_pos at(mon.position());
    const hex_pos target(coord_def(mon.target_x, mon.target_y));
    for (int step_count = 0; step_count < length; ++step_count) {
        hex_vec step = hex_step_toward(target - at);
        if (step == hex_vec())
            break;
        if (mon.behaviour == BEH_FLEE)
            step = -step;
        bool moved = false;
        // Straight on is tried first, then one turn to either side; with all three blocked the
        // walk ends early.
        for (int turn : {0, 1, -1}) {
            const hex_pos next = at + step.rotated(turn);
            if (is_ground(next.cell)) {
                at = next;
                moved = true;
                break;
            }
        }
        if (!moved)
            break;
    }
    return at.cell;
}

void wander_while_away(monsters& mon, int turns) {
    // Speed 10 over 7 turns gives 7 moves; speed 5 over 1 turn gives 0, and the monster stays.
    const int moves = mon.speed * turns / 10;
    if (moves < 1)
        return;
    if (moves >= dice_roll_sum(2, 500) + 500 &&
        (mon.behaviour == BEH_FLEE || mon.behaviour == BEH_CORNERED || (mon.flags & MF_BATTY) ||
         attacks_at_range(mon) || coinflip())) {
        forget_and_wander(mon);
    } else if (attacks_at_range(mon) && !ranged_monster_takes_stand(mon)) {
        return;
    }
    const coord_def start = mon.position();
    const coord_def end = walk(mon, std::min(moves, longest_walk));
    if (!move_monster_near(mon, end.x, end.y))
        move_monster_near(mon, start.x, start.y);
}

void catch_up_monster(monsters& mon, int turns) {
    heal_while_away(mon, turns);
    if (turns > 9)
        monster_catch_up_enchantments(mon, turns / 10);
    // Tested after the enchantments, so it judges the state they leave.
    if (!stays_put(mon))
        wander_while_away(mon, turns);
}

}  // namespace

void catch_up_level(double elapsed) {
    // An elapsed 1234 gives 123 turns: the event gets 1230, the item rot the full 1234.
    const int turns = static_cast<int>(elapsed / 10);
    rot_level_items(elapsed);
    dungeon_events.fire_catch_up_event(turns * 10);
    for (monsters& mon : current_level.mons)
        if (mon.type != -1 && !(mon.flags & MF_JUST_SUMMONED))
            catch_up_monster(mon, turns);
    for (int cloud = 0; cloud < MAX_CLOUDS; ++cloud)
        delete_cloud(cloud);
}

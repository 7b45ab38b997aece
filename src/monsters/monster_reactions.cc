/*
 * Changes a monster's behaviour, foe, target cell and attitude in answer to an event code.
 * monster_react_event passes the event to a small handler, then finishes with
 * update_monster_behaviour, which may overwrite what the handler chose. The handlers for attacks
 * and scares report whether the target became the source's cell, and the dispatcher uses that to
 * turn the monster hostile to the player. alert_nearby_monsters sends its alerts through the same
 * route.
 */
#include "monsters/monster_reactions.h"

#include "core/game_state.h"
#include "describe/tutorial.h"
#include "monsters/monster_behaviour.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "world/sight.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/monster_species.h"

namespace {

constexpr int mev_disturbed = 1;
constexpr int mev_hit_at_range = 2;
constexpr int mev_alert = 3;
constexpr int mev_attacked = 4;
constexpr int mev_scared = 6;
constexpr int mev_cornered = 7;
constexpr int tutorial_fleeing_monster = 28;

// A source outside the slot range, other than the player, counts as not friendly.
bool source_is_friendly(int source) {
    if (source == FOE_PLAYER)
        return true;
    return source >= 0 && source < MAX_MONSTERS && monster_is_friendly(current_level.mons[source]);
}

// The player's cell, a monster's, or false for no source.
bool source_cell(int source, coord_def& cell) {
    if (source == FOE_PLAYER) {
        cell = you.grid_pos;
        return true;
    }
    if (source < 0 || source >= MAX_MONSTERS)
        return false;
    cell = current_level.mons[source].pos();
    return true;
}

void aim_at(monsters& monster, const coord_def& cell) {
    monster.target_x = static_cast<unsigned char>(cell.x);
    monster.target_y = static_cast<unsigned char>(cell.y);
}

void disturb(monsters& monster, int x, int y) {
    if (monster.behaviour == BEH_SLEEP)
        monster.behaviour = BEH_WANDER;
    // Waking comes first, so a sleeper is already wandering here and takes the new target. A
    // monster keeps its old target only if it has intelligence above 2, has a foe and is not
    // wandering.
    if (monster_type_intelligence(monster.type) <= 2 || monster.foe == NO_MONSTER ||
        monster.behaviour == BEH_WANDER)
        aim_at(monster, coord_def(x, y));
}

void alert(monsters& monster, int source) {
    if (monster.behaviour == BEH_CORNERED || monster.behaviour == BEH_FLEE)
        return;
    monster.behaviour = BEH_SEEK;
    // An existing foe is kept, so an alert can change the behaviour without changing whom the
    // monster is after.
    if (monster.foe == NO_MONSTER)
        monster.foe = source;
}

// The monster turns on the source; the player's blow ends friendship.
void turn_on(monsters& monster, int source) {
    monster.foe = source;
    if (monster.behaviour != BEH_CORNERED)
        monster.behaviour = BEH_SEEK;
    if (source == FOE_PLAYER) {
        monster.attitude = ATT_HOSTILE;
        monster_remove_enchantment(monster, ench_charm, true);
    }
}

// Even a fleeing monster turns on whoever attacked it; true when the target became the source.
bool attacked(monsters& monster, int source) {
    turn_on(monster, source);
    coord_def from;
    // The foe is already set by now; with no source cell, only the target stays as it was.
    if (!source_cell(source, from))
        return false;
    aim_at(monster, from);
    return true;
}

// A dull monster ignores a hit from its own side; any monster flees on regardless.
void hit_at_range(monsters& monster, int source) {
    if (monster.behaviour == BEH_FLEE)
        return;
    // A friendly monster of intelligence 2 hit by the player is on the same side and does not
    // react; at 3 it turns on the player and becomes hostile.
    if (source_is_friendly(source) != monster_is_friendly(monster) || monster_type_intelligence(monster.type) > 2)
        turn_on(monster, source);
}

bool scared(monsters& monster, int source) {
    // Berserk blocks the whole handler: foe, behaviour and target stay as they were.
    if (monster_has_enchantment(monster, ench_berserk))
        return false;
    monster.foe = source;
    monster.behaviour = BEH_FLEE;
    coord_def from;
    const bool aimed = source_cell(source, from);
    if (aimed)
        aim_at(monster, from);
    if (see_grid(monster.pos()))
        tutorial_event(tutorial_fleeing_monster);
    return aimed;
}

void cornered(monsters& monster) {
    // Tested before the behaviour is set, so a monster that is already cornered does not repeat
    // the message.
    if (monster.behaviour != BEH_CORNERED && !monster_has_enchantment(monster, ench_fear))
        monster_text_message(monster, " turns to fight!");
    monster.behaviour = BEH_CORNERED;
}

}  // namespace

void monster_react_event(monsters& monster, int event, int source, int x, int y) {
    bool aimed_at_source = false;
    switch (event) {
    case mev_disturbed: disturb(monster, x, y); break;
    case mev_hit_at_range: hit_at_range(monster, source); break;
    case mev_alert: alert(monster, source); break;
    case mev_attacked: aimed_at_source = attacked(monster, source); break;
    case mev_scared: aimed_at_source = scared(monster, source); break;
    case mev_cornered: cornered(monster); break;
    default: break;
    }
    // This matters for a scare, since turn_on has already made an attacked monster hostile.
    if (aimed_at_source && source == FOE_PLAYER)
        monster.attitude = ATT_HOSTILE;
    update_monster_behaviour(monster);
}

void alert_nearby_monsters(int stealth) {
    for (monsters& monster : current_level.mons) {
        if (monster.type == -1 || monster.behaviour == BEH_SLEEP || !monster_near_foe(monster, FOE_PLAYER) ||
            monster.foe == FOE_PLAYER)
            continue;
        // The hook may be unset, and then nobody is alerted. The alert handler takes no
        // coordinates, hence the zeros.
        if (game_state.monster_notices_player_hook && game_state.monster_notices_player_hook(monster, stealth, false))
            monster_react_event(monster, mev_alert, FOE_PLAYER, 0, 0);
    }
}

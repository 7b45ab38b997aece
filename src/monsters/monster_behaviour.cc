#include "monsters/monster_behaviour.h"

#include "core/game_state.h"
#include "core/random.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_foe_search.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

// What the machine reads once at the start of a pass.
struct behaviour_view {
    bool friendly;
    bool indifferent;
    bool player_in_view;
    bool healthy;
    int intelligence;
    bool afraid;
};

constexpr int max_state_passes = 16;

bool foe_is_monster(int foe) { return foe >= 0 && foe < MAX_MONSTERS; }

bool slot_empty(int foe) { return foe_is_monster(foe) && current_level.mons[foe].type == -1; }

void aim_at(monsters& monster, const coord_def& cell) {
    monster.target_x = static_cast<unsigned char>(cell.x);
    monster.target_y = static_cast<unsigned char>(cell.y);
}

coord_def foe_cell(int foe) { return foe_is_monster(foe) ? current_level.mons[foe].pos() : you.grid_pos; }

bool notices_player(monsters& monster, int strength) {
    return game_state.monster_notices_player_hook &&
           game_state.monster_notices_player_hook(monster, strength, false);
}

// An invisible player in view is seen only by a monster that sees invisible where the player
// sees it; the adjacent and the clever then guess it now and then.
bool invisible_player_counts(const monsters& monster, int intelligence) {
    bool counts = monster_sees_invisible_player(monster) && see_grid(monster.pos());
    if (hex_distance(monster.pos(), you.grid_pos) == 1) {
        if (one_chance_in(3))
            counts = true;
    } else if ((intelligence == 3 && one_chance_in(13)) || (intelligence == 4 && one_chance_in(6))) {
        counts = true;
    }
    return counts;
}

behaviour_view look(const monsters& monster) {
    behaviour_view view{};
    // The effective attitude is inline, where monster_is_friendly is a call.
    view.friendly = monster_effective_attitude(monster) == ATT_FRIENDLY;
    view.indifferent = monster.attitude == ATT_NEUTRAL;
    view.player_in_view = monster_near_foe(monster, FOE_PLAYER);
    view.healthy = monster.hit_points > monster.max_hit_points / 2;
    view.intelligence = monster_type_intelligence(monster.type);
    view.afraid = monster_has_enchantment(monster, ench_fear);
    return view;
}

// The foe choices that come before the state loop, in their order.
void choose_foe(monsters& monster, const behaviour_view& view) {
    const bool berserk = monster_has_enchantment(monster, ench_berserk);
    if (view.friendly && (monster.foe == NO_MONSTER || monster.foe == FOE_PLAYER) && !berserk &&
        you.pet_target != NO_MONSTER)
        monster.foe = you.pet_target;
    if (berserk && (monster.foe == NO_MONSTER || (view.friendly && monster.foe == FOE_PLAYER))) {
        if (!view.friendly && view.player_in_view && view.intelligence > 2)
            monster.foe = FOE_PLAYER;
        else
            monster_find_foe(monster);
    }
    if (view.indifferent && monster.foe == NO_MONSTER)
        monster_find_foe(monster);
    if (monster.foe == monster_slot_of(monster))
        monster.foe = NO_MONSTER;
    if (view.friendly && foe_is_monster(monster.foe) &&
        monster_effective_attitude(current_level.mons[monster.foe]) == ATT_FRIENDLY)
        monster.foe = NO_MONSTER;
    if (view.indifferent && (monster.foe == FOE_PLAYER ||
                             (foe_is_monster(monster.foe) && current_level.mons[monster.foe].attitude == ATT_NEUTRAL)))
        monster.foe = NO_MONSTER;
    if (!view.friendly && !view.indifferent && foe_is_monster(monster.foe) && view.player_in_view && !berserk &&
        view.healthy && !one_chance_in(3))
        monster.foe = FOE_PLAYER;
    if (slot_empty(monster.foe))
        monster.foe = NO_MONSTER;
}

bool foe_in_sight(const monsters& monster, int foe, const behaviour_view& view) {
    if (foe == NO_MONSTER)
        return false;
    if (foe == FOE_PLAYER)
        return view.player_in_view;
    const monsters& other = current_level.mons[foe];
    return monster_near_foe(monster, foe) && monster_perceives_monster(monster, other) && see_grid(other.pos());
}

struct next_state {
    int behaviour;
    int foe;
};

void wander(monsters& monster, next_state& next, bool in_sight, const behaviour_view& view) {
    if (in_sight && !monster_is_batty(monster)) {
        next.behaviour = BEH_SEEK;
        return;
    }
    if (monster.pos() == coord_def(monster.target_x, monster.target_y) || one_chance_in(20) ||
        monster_is_batty(monster))
        set_random_monster_target(monster);
    if (next.foe != NO_MONSTER && !in_sight && one_chance_in(view.intelligence < 3 ? 20 : 60))
        next.foe = NO_MONSTER;
}

void lost_foe(monsters& monster, next_state& next, const behaviour_view& view) {
    if (monster.foe_memory < 1) {
        monster.foe_memory = monster_foe_memory_turns(view.intelligence);
        return;
    }
    if (monster.pos() == coord_def(monster.target_x, monster.target_y)) {
        if (next.foe == FOE_PLAYER) {
            if (notices_player(monster, 30))
                aim_at(monster, you.grid_pos);
            else
                monster.foe_memory = 1;
        } else if (coinflip()) {
            aim_at(monster, foe_cell(next.foe));
        } else {
            monster.foe_memory = 1;
        }
    }
    if (monster.foe_memory < 2) {
        monster.foe_memory = 0;
        next.behaviour = BEH_WANDER;
    }
}

void seek(monsters& monster, next_state& next, bool in_sight, const behaviour_view& view) {
    if (next.foe == NO_MONSTER) {
        if (view.player_in_view && !view.indifferent) {
            next.foe = FOE_PLAYER;
            aim_at(monster, you.grid_pos);
        } else {
            next.behaviour = BEH_WANDER;
        }
        return;
    }
    if (in_sight) {
        if (next.foe == FOE_PLAYER && view.friendly && one_chance_in(8)) {
            set_random_monster_target(monster);
            next.foe = NO_MONSTER;
            next.behaviour = BEH_WANDER;
            return;
        }
        aim_at(monster, foe_cell(next.foe));
        // Immobility is asked last: only the badly hurt and dim come so far.
        if (monster.hit_points <= monster.max_hit_points / 4 - 1 && view.intelligence < 3 &&
            !monster_is_immobile(monster))
            next.behaviour = BEH_FLEE;
        return;
    }
    if (!view.friendly) {
        lost_foe(monster, next, view);
        return;
    }
    next.foe = FOE_PLAYER;
    aim_at(monster, foe_cell(next.foe));
}

void flee(monsters& monster, next_state& next, bool in_sight, const behaviour_view& view) {
    if (view.healthy && !view.afraid)
        next.behaviour = BEH_SEEK;
    if (!view.friendly && in_sight)
        aim_at(monster, foe_cell(next.foe));
    else if (view.friendly)
        aim_at(monster, you.grid_pos);
}

void cornered(monsters& monster, next_state& next, bool in_sight, const behaviour_view& view) {
    if (view.healthy)
        next.behaviour = BEH_SEEK;
    if (in_sight)
        aim_at(monster, foe_cell(next.foe));
    else if ((!view.friendly && !view.player_in_view) || view.indifferent)
        next.behaviour = BEH_WANDER;
    else
        next.foe = FOE_PLAYER;
}

// One pass; true when it changed the behaviour or the foe.
bool state_pass(monsters& monster, const behaviour_view& view) {
    const bool in_sight = foe_in_sight(monster, monster.foe, view);
    next_state next{monster.behaviour, monster.foe};
    switch (monster.behaviour) {
    case BEH_SLEEP:
        aim_at(monster, monster.pos());
        next.foe = NO_MONSTER;
        break;
    case BEH_WANDER: wander(monster, next, in_sight, view); break;
    case BEH_SEEK: seek(monster, next, in_sight, view); break;
    case BEH_FLEE: flee(monster, next, in_sight, view); break;
    case BEH_CORNERED: cornered(monster, next, in_sight, view); break;
    default: return false;
    }
    const bool changed = next.behaviour != monster.behaviour || next.foe != monster.foe;
    monster.behaviour = next.behaviour;
    if (next.foe != monster.foe) {
        monster.foe_memory = 0;
        monster.foe = next.foe;
    }
    return changed;
}

// The machine's outcome for its commonest state, without its look or its passes: a hostile
// monster with no enchantment, seeking the player it sees while the player is visible and it
// is not hurt enough to think of fleeing, only aims at the player again, drawing nothing.
bool reaims_at_player(monsters& monster) {
    if (monster.behaviour != BEH_SEEK || monster.foe != FOE_PLAYER || monster.attitude != ATT_HOSTILE ||
        !monster.enchantments.empty() || monster.hit_points <= monster.max_hit_points / 4 - 1)
        return false;
    if (!monster_near_foe(monster, FOE_PLAYER) || you.is_invisible())
        return false;
    aim_at(monster, you.grid_pos);
    return true;
}

}  // namespace

void set_random_monster_target(monsters& monster) {
    monster.target_x = static_cast<unsigned char>(10 + random2(102));
    monster.target_y = static_cast<unsigned char>(10 + random2(102));
}

int monster_foe_memory_turns(int intelligence) {
    switch (intelligence) {
    case 1: return 10 + random2(50);
    case 3: return 50 + random2(100);
    case 4: return 100 + random2(200);
    default: return 25 + random2(75);
    }
}

void update_monster_behaviour(monsters& monster) {
    if (!reaims_at_player(monster))
        run_monster_behaviour_machine(monster);
}

void run_monster_behaviour_machine(monsters& monster) {
    behaviour_view view = look(monster);
    if (monster_has_enchantment(monster, ench_confusion)) {
        set_random_monster_target(monster);
        return;
    }
    if (slot_empty(monster.foe))
        monster.foe = NO_MONSTER;
    if (view.player_in_view && you.is_invisible())
        view.player_in_view = invisible_player_counts(monster, view.intelligence);
    choose_foe(monster, view);
    // Every cycle of the states settles within a few passes; the bound only guards the loop.
    for (int pass = 0; pass < max_state_passes && state_pass(monster, view); ++pass) {
    }
}

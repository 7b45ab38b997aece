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

// The four kinds of enchantment that steer the machine; no other kind changes its outcome.
struct steering_enchantments {
    bool afraid = false;
    bool confused = false;
    bool berserk = false;
    bool charmed = false;
};

// Each is a test of the store's bit for its kind.
steering_enchantments read_steering_enchantments(const monsters& monster) {
    return {monster_has_enchantment(monster, ench_fear), monster_has_enchantment(monster, ench_confusion),
            monster_has_enchantment(monster, ench_berserk), monster_has_enchantment(monster, ench_charm)};
}

bool has_steering_enchantment(const monsters& monster) {
    const steering_enchantments found = read_steering_enchantments(monster);
    return found.afraid || found.confused || found.berserk || found.charmed;
}

// What the machine reads once at the start of a pass.
struct behaviour_view {
    bool friendly;
    bool indifferent;
    bool player_in_view;
    bool healthy;
    int intelligence;
    steering_enchantments enchanted;
};

constexpr int max_state_passes = 16;

bool foe_is_monster(int foe) { return foe >= 0 && foe < MAX_MONSTERS; }

bool slot_empty(int foe) { return foe_is_monster(foe) && current_level.mons[foe].type == -1; }

// As foe == monster_slot_of(monster) for a foe in the array, without working out the slot.
bool foe_is_itself(const monsters& monster, int foe) { return &current_level.mons[foe] == &monster; }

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

behaviour_view look(const monsters& monster, bool player_in_view) {
    behaviour_view view{};
    view.enchanted = read_steering_enchantments(monster);
    view.friendly = view.enchanted.charmed || monster.attitude == ATT_FRIENDLY;
    view.indifferent = monster.attitude == ATT_NEUTRAL;
    view.player_in_view = player_in_view;
    view.healthy = monster.hit_points > monster.max_hit_points / 2;
    view.intelligence = monster_type_intelligence(monster.type);
    return view;
}

// The foe choices that come before the state loop, in their order.
void choose_foe(monsters& monster, const behaviour_view& view) {
    const bool berserk = view.enchanted.berserk;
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
        monster_is_friendly(current_level.mons[monster.foe]))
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
    // None of the three draws; the player's view goes first, as fights out of it are the many.
    return see_grid(other.pos()) && monster_near_foe(monster, foe) && monster_perceives_monster(monster, other);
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
    if (view.healthy && !view.enchanted.afraid)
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

// Out of every view that concerns it, a hostile seeker with foe memory to spare and its target
// not yet reached only passes through its lost-foe step, which then changes nothing.
bool keeps_seeking(const monsters& monster) {
    return monster.foe_memory >= 2 && monster.pos() != coord_def(monster.target_x, monster.target_y);
}

// A hostile seeker after another monster, neither of them in the player's view: the machine's
// foe choices and its sight of the foe all come out false without drawing.
bool keeps_seeking_unseen_monster(const monsters& monster) {
    const int foe = monster.foe;
    if (!foe_is_monster(foe) || current_level.mons[foe].type == -1 || foe_is_itself(monster, foe) ||
        see_grid(current_level.mons[foe].pos()))
        return false;
    return keeps_seeking(monster);
}

// A friend out of the player's view that the machine sends back to the player: after the player
// itself with no target given to the pets, or after an unfriendly monster also out of view.
bool friend_returns_to_player(const monsters& monster) {
    const int foe = monster.foe;
    if (foe == FOE_PLAYER)
        return you.pet_target == NO_MONSTER;
    if (!foe_is_monster(foe) || foe_is_itself(monster, foe))
        return false;
    const monsters& other = current_level.mons[foe];
    return other.type != -1 && !monster_is_friendly(other) && !see_grid(other.pos());
}

// A hostile seeker after the player: where the player is visible in its view and it is not hurt
// enough to think of fleeing, it only aims at the player again; out of view, see keeps_seeking.
bool hostile_seeker_of_player_settles(monsters& monster, bool player_in_view) {
    if (!player_in_view)
        return keeps_seeking(monster);
    if (monster.hit_points <= monster.max_hit_points / 4 - 1 || you.is_invisible())
        return false;
    aim_at(monster, you.grid_pos);
    return true;
}

// The rarer settled seekers, apart so that the commonest keeps a short path: one with
// enchantments, none of them steering the machine; a hostile one after a monster, see
// keeps_seeking_unseen_monster; a friend out of view, see friend_returns_to_player, takes the
// player as its foe and aims at it.
[[gnu::noinline]] bool settled_seeker_of_other(monsters& monster, bool player_in_view) {
    if (has_steering_enchantment(monster))
        return false;
    if (monster.attitude == ATT_FRIENDLY) {
        if (player_in_view || !friend_returns_to_player(monster))
            return false;
        if (monster.foe != FOE_PLAYER) {
            monster.foe_memory = 0;
            monster.foe = FOE_PLAYER;
        }
        aim_at(monster, you.grid_pos);
        return true;
    }
    if (monster.attitude != ATT_HOSTILE)
        return false;
    if (monster.foe == FOE_PLAYER)
        return hostile_seeker_of_player_settles(monster, player_in_view);
    return !player_in_view && keeps_seeking_unseen_monster(monster);
}

// The machine's outcome for its commonest states, without its look or its passes, for a seeker
// with no enchantment that steers it; see the two above. None draws. False where the machine
// must run.
bool settled_seeker(monsters& monster, bool player_in_view) {
    if (monster.behaviour != BEH_SEEK)
        return false;
    if (monster.foe != FOE_PLAYER || monster.attitude != ATT_HOSTILE || !monster.enchantments.empty())
        return settled_seeker_of_other(monster, player_in_view);
    return hostile_seeker_of_player_settles(monster, player_in_view);
}

void run_machine(monsters& monster, bool player_in_view) {
    behaviour_view view = look(monster, player_in_view);
    if (view.enchanted.confused) {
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
    update_monster_behaviour(monster, monster_near_foe(monster, FOE_PLAYER));
}

void update_monster_behaviour(monsters& monster, bool player_in_view) {
    if (!settled_seeker(monster, player_in_view))
        run_machine(monster, player_in_view);
}

void run_monster_behaviour_machine(monsters& monster) { run_machine(monster, monster_near_foe(monster, FOE_PLAYER)); }

#include "monsters/monster_step_rules.h"

#include <algorithm>
#include <limits>

#include "combat/melee_attack.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_movement.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "monsters/monster_turn.h"
#include "names/feature_names.h"
#include "player/trap_effects.h"
#include "player/trap_lookup.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/map_memory.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/terrain_features.h"

namespace {

constexpr int cloud_flame = 1;
constexpr int cloud_noxious_fumes = 2;
constexpr int cloud_freezing_vapour = 3;
constexpr int cloud_poison_gases = 4;
constexpr int cloud_grey_smoke = 5;
constexpr int cloud_steam = 8;
constexpr int beetle_rock_margin = 8;

int feature_at(const coord_def& cell) { return current_level.feature_grid(cell); }

int cloud_type_at(const coord_def& cell) {
    const int cloud = current_level.cloud_grid(cell);
    return cloud == NO_CLOUD || cloud >= MAX_CLOUDS ? 0 : current_level.cloud_table[cloud].type;
}

bool mindless(const monsters& monster) { return monster_type_intelligence(monster.type) == 0; }

// Too hurt for the cloud: hit points below random2avg(a, b), unless mindless.
bool cloud_too_dangerous(const monsters& monster, int max, int rolls) {
    return monster.hit_points < random2avg(max, rolls) && !mindless(monster);
}

bool burning_cloud_ok(const monsters& monster, int resistance) {
    if (resistance >= 1)
        return true;
    return !(monster.hit_points < random2avg(46, 5) + 15 && !mindless(monster));
}

bool cloud_acceptable(const monsters& monster, const coord_def& cell) {
    const int cloud = cloud_type_at(cell);
    if (cloud == 0 || cloud == cloud_type_at(monster.pos()))
        return true;
    switch (cloud) {
    case cloud_flame: return burning_cloud_ok(monster, monster_res_fire(monster));
    case cloud_freezing_vapour: return burning_cloud_ok(monster, monster_res_cold(monster));
    case cloud_noxious_fumes:
        if (monster_res_poison(monster) > 0 || random2(5) + 1 < monster.hit_dice)
            return true;
        return !cloud_too_dangerous(monster, 19, 2);
    case cloud_poison_gases: return monster_res_poison(monster) > 0 || !cloud_too_dangerous(monster, 37, 4);
    case cloud_grey_smoke:
        if (monster_type_intelligence(monster.type) > 2 || coinflip() || monster_res_fire(monster) > 0)
            return true;
        return !cloud_too_dangerous(monster, 19, 2);
    default: return true;
    }
}

// Confused, paralysed, immobile or batty: in no state to change places.
bool held_by_state(const monsters& monster) {
    return monster_is_confused(monster) || monster_is_paralysed(monster) || monster_is_immobile(monster) ||
           monster_is_batty(monster);
}

// The kinds whose step has terrain or cell rules of its own, in terrain_acceptable and
// kind_refuses.
bool kind_has_own_step_rules(int type) {
    return type == MONS_BORING_BEETLE || type == MONS_WANDERING_MUSHROOM || type == MONS_WATER_ELEMENTAL ||
           type == MONS_FIRE_ELEMENTAL;
}

bool mover_able_to_swap(const monsters& mover) {
    return mover.type != -1 && !held_by_state(mover) && !monster_is_asleep(mover) && monster_can_push_past(mover);
}

// The other in a slot of the level.
bool slot_may_be_swapped(const monsters& mover, int other_slot) {
    return slot_outranked_for_swap(mover, other_slot) && !held_by_state(current_level.mons[other_slot]);
}

bool other_may_be_swapped(const monsters& mover, const monsters& other) {
    const int other_slot = monster_slot_of(other);
    return other_slot >= 0 && other_slot < MAX_MONSTERS && slot_may_be_swapped(mover, other_slot);
}

bool wounded_steps_on(const monsters& monster, int trap_type) {
    const bool mechanical = trap_category(trap_type) == feat::trap_mechanical;
    const bool flies = monster_flight_mode(monster) != 0;
    if (monster_is_friendly(monster))
        return mechanical ? flies : trap_type != TRAP_VAV;
    return mechanical ? flies : true;
}

bool fits_array(const hex_pos& cell) { return inside_array_margin(cell, 0); }

// The step itself, onto a cell in bounds that is neither the player's nor taken.
void step_into_free_cell(monsters& monster, int index, const coord_def& cell) {
    const coord_def old_cell = monster.pos();
    current_level.monster_grid(old_cell) = NO_MONSTER;
    monster.set_position(cell);
    if (monster.type == MONS_CURSE_TOE)
        monster.energy -= 5;
    current_level.monster_grid(cell) = static_cast<unsigned char>(index);
    monster_redraw_move(monster, old_cell);
    monster_after_move(monster);
}

}  // namespace

// Every moving monster asks it each action; flattened, as the calls it makes (the unit step
// toward a vector, the coin on a tie) cost more out of line than their work.
[[gnu::flatten]] hex_vec monster_step_toward_target(const monsters& monster) {
    const hex_pos here(monster.pos());
    const coord_def aim = monster.type == MONS_BORING_BEETLE && monster.foe == FOE_PLAYER
                              ? you.grid_pos
                              : coord_def(monster.target_x, monster.target_y);
    const hex_pos target(aim);
    hex_vec step = hex_step_toward(target - here);
    if (monster.behaviour == BEH_FLEE && !(monster_is_friendly(monster) && aim == you.grid_pos))
        step = -step;
    // Measured from the target, not from the monster: a step that would carry the target off
    // the array is dropped even when the monster's own next cell lies inside.
    if (!fits_array(target + step))
        step = hex_zero;
    return step;
}

int monster_open_floor_from(const monsters& monster, int lowest_feature) {
    return monster_habitat(monster.type) == feat::floor && !kind_has_own_step_rules(monster.type)
               ? std::max<int>(feat::floor, lowest_feature)
               : std::numeric_limits<int>::max();
}

monster_step_checker::monster_step_checker(const monsters& monster, int lowest_feature_)
    : monster_step_checker(monster, hex_pos(monster.pos()), lowest_feature_) {}

monster_step_checker::monster_step_checker(const monsters& monster, const hex_pos& here_, int lowest_feature_)
    : mover(monster), here(here_), lowest_feature(lowest_feature_), habitat(monster_habitat(monster.type)),
      keeps_to_water(habitat == feat::deep_water && feature_at(monster.pos()) == feat::deep_water &&
                     monster.hit_points < monster.max_hit_points * 3 / 4),
      open_floor_from(monster_open_floor_from(monster, lowest_feature)) {}

// terrain_acceptable and not kind_refuses, of which open floor passes a plain walker at once.
bool monster_step_checker::terrain_and_kind_allow(const coord_def& cell, int feature) const {
    if (open_floor(feature))
        return true;
    return terrain_acceptable(cell, feature) && !kind_refuses(cell, feature);
}

bool monster_step_checker::terrain_acceptable(const coord_def& cell, int feature) const {
    if (mover.type == MONS_BORING_BEETLE && feature == feat::rock_wall)
        return inside_array_margin(cell.x, cell.y, beetle_rock_margin);
    if (feature < lowest_feature)
        return false;
    // Open floor suits every floor dweller; only the rest need the full habitat rule.
    return (habitat == feat::floor && feature >= feat::floor) || monster_can_stand_on(mover, feature);
}

bool monster_step_checker::kind_refuses(const coord_def& cell, int feature) const {
    const int type = mover.type;
    if (type == MONS_WANDERING_MUSHROOM && see_grid(cell))
        return true;
    if (type == MONS_WATER_ELEMENTAL || type == MONS_FIRE_ELEMENTAL) {
        const int cloud = cloud_type_at(cell);
        if (type == MONS_WATER_ELEMENTAL && (feature == feat::lava || cloud == cloud_flame || cloud == cloud_steam))
            return true;
        if (type == MONS_FIRE_ELEMENTAL && (feature == feat::deep_water || feature == feat::shallow_water ||
                                            feature == feat::blue_fountain || cloud == cloud_freezing_vapour))
            return true;
    }
    return keeps_to_water && feature != feat::deep_water && cell != you.grid_pos;
}

bool monster_step_checker::ally_in_the_way(const coord_def& cell, const hex_vec& delta, bool just_check) {
    const int other = current_level.monster_grid(cell);
    if (other == NO_MONSTER || other >= MAX_MONSTERS)
        return false;
    if (!just_check)
        return ally_blocks(other);
    // Just looking, any ally passes.
    return !(delta == hex_zero || mover_side() == monster_effective_attitude(current_level.mons[other]));
}

// Both halves draw nothing; the other's goes first, so the mover's is worked out only when
// some ally could be swapped.
bool monster_step_checker::swap_allowed_by_states(const monsters& other) {
    if (held_by_state(other))
        return false;
    if (able_to_swap < 0)
        able_to_swap = mover_able_to_swap(mover) ? 1 : 0;
    return able_to_swap == 1;
}

// monster_side of the mover's slot: its effective attitude, or -1 for a mover outside the array.
int monster_step_checker::looked_up_side() const {
    return monster_slot_of(mover) >= 0 ? monster_effective_attitude(mover) : -1;
}

// Enterable, then not, then enterable again on the walk round the trap: the trap sits in a
// gap between walls, so there is no going round it.
bool monster_step_checker::trap_fills_a_gap(const coord_def& trap_cell) {
    const hex_pos trap(trap_cell);
    int stage = 0;
    for (const hex_vec& offset : hex_ring(1, here - trap)) {
        const hex_vec delta = (trap + offset) - here;
        const bool enterable = can_move_to(delta, true);
        if (enterable == (stage % 2 == 0) && ++stage == 3)
            return true;
    }
    return false;
}

bool monster_step_checker::trap_acceptable(const coord_def& cell, bool just_check) {
    if (mindless(mover))
        return true;
    const int type = trap_type_at(cell.x, cell.y);
    const bool mechanical = trap_category(type) == feat::trap_mechanical;
    if (smart_ally(mover) && mechanical && feature_at(cell) != feat::undiscovered_trap) {
        if (just_check || !trap_fills_a_gap(cell))
            return false;
    }
    if (smart_ally(mover) && type == TRAP_TELEPORT && monster_near_foe(mover, FOE_PLAYER))
        return false;
    if (mover.hit_points * 2 >= mover.max_hit_points)
        return true;
    return wounded_steps_on(mover, type);
}

bool monster_step_checker::can_move_to_cell(const coord_def& cell, const hex_vec& delta, bool just_check) {
    if (!inside_array_margin(cell.x, cell.y, 0))
        return false;
    const int feature = feature_at(cell);
    if (!terrain_and_kind_allow(cell, feature))
        return false;
    if (ally_in_the_way(cell, delta, just_check))
        return false;
    // Only a trap's own features hide a trap; the table is searched for no other cell.
    const bool trap_feature = feature_may_hide_trap(feature);
    if (!trap_feature && current_level.cloud_grid(cell) == NO_CLOUD)
        return true;
    return trap_and_cloud_acceptable(cell, trap_feature, just_check);
}

bool monster_step_checker::trap_and_cloud_acceptable(const coord_def& cell, bool trap_feature, bool just_check) {
    if (trap_feature && find_trap_at(cell.x, cell.y) >= 0 && !trap_acceptable(cell, just_check))
        return false;
    return cloud_acceptable(mover, cell);
}

bool monster_can_move_to(const monsters& monster, int lowest_feature, const hex_vec& delta, bool just_check) {
    return monster_step_checker(monster, lowest_feature).can_move_to(delta, just_check);
}

bool monster_trap_acceptable(const monsters& monster, const coord_def& cell, int lowest_feature, bool just_check) {
    return monster_step_checker(monster, lowest_feature).trap_acceptable(cell, just_check);
}

bool monster_may_swap(const monsters& mover, const monsters& other) {
    return mover_able_to_swap(mover) && other_may_be_swapped(mover, other);
}

void monster_step_to(monsters& monster, const hex_vec& direction, const coord_def& cell) {
    if (!in_bounds(cell))
        return;
    const int index = monster_slot_of(monster);
    if (cell == you.grid_pos) {
        monster_attack(index);
        return;
    }
    if (direction == hex_zero) {
        monsters_fight(index, index);
        return;
    }
    const int other = current_level.monster_grid(cell);
    if (other != NO_MONSTER) {
        monsters_fight(index, other);
        return;
    }
    step_into_free_cell(monster, index, cell);
}

// Flattened: most steps of a pass come here, and the quick tests after the move, which need no
// frame of their own, cost less inline than their calls.
[[gnu::flatten]] void monster_step_to_free_cell(monsters& monster, const coord_def& cell) {
    if (in_bounds(cell))
        step_into_free_cell(monster, monster_slot_of(monster), cell);
}

void monster_open_door(const coord_def& cell) {
    if (feature_at(cell) == feat::secret_door && !see_grid(cell))
        mark_terrain_changed(cell);
    current_level.feature_grid(cell) = feat::open_door;
}

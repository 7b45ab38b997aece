// What a monster's step obeys on the hexagonal grid: the step toward its target, which
// neighbouring cells it may enter, whom it may swap with, taking the step and opening doors.
#pragma once

#include "core/hex_geometry.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_turn.h"
#include "world/level_state.h"

// The unit step toward the target cell (a boring beetle after the player aims at the player),
// reversed for a fleeing monster unless friendly with the player's cell as target; zero when
// the target plus the step leaves the array. Draws on a tie.
hex_vec monster_step_toward_target(const monsters& monster);
// Whether the monster may enter its cell + delta: features below lowest_feature are walls;
// habitat, the kinds that shun sight, fire or water, allies in the way (just_check: any
// ally passes, else only one it may swap with), traps and clouds. Draws for clouds.
bool monster_can_move_to(const monsters& monster, int lowest_feature, const hex_vec& delta, bool just_check);
// The other's half of monster_may_swap but for its state, for the monster in a slot: alive, not
// moved this turn, and outranked by the mover. The rank, which most often refuses, goes before
// the state.
inline bool slot_outranked_for_swap(const monsters& mover, int other_slot) {
    const monsters& other = current_level.mons[other_slot];
    return other.type != -1 && !monster_has_moved[other_slot] && monster_outranks(mover, other);
}

// The feature from which on a cell passes the mover's terrain and kind checks at once: open
// floor, for a floor dweller of a kind with no terrain or cell rules of its own; above every
// feature for the rest.
int monster_open_floor_from(const monsters& monster, int lowest_feature);

// monster_can_move_to for the cells round one mover, with what the checks read of the mover
// worked out once; neither the mover nor the level may change while it is in use.
class monster_step_checker {
public:
    monster_step_checker(const monsters& monster, int lowest_feature);
    // here is the mover's cell, which the caller converted already.
    monster_step_checker(const monsters& monster, const hex_pos& here, int lowest_feature);
    bool can_move_to(const hex_vec& delta, bool just_check) {
        return can_move_to_cell((here + delta).cell, delta, just_check);
    }
    // can_move_to for the storage cell that lies delta from the mover, worked out by the caller.
    bool can_move_to_cell(const coord_def& cell, const hex_vec& delta, bool just_check);
    // The feature passes the terrain and kind checks without a look at the cell.
    bool open_floor(int feature) const { return feature >= open_floor_from; }
    // can_move_to_cell, not just checking, for a cell in the array with neither a cloud nor a
    // trap's feature, whose feature and monster grid entry the caller read: the checks that
    // never draw. Inline, as a monster in a crowd asks it of most cells round it.
    bool can_move_to_quiet_cell(const coord_def& cell, int feature, int occupant) {
        if (!open_floor(feature) && !terrain_and_kind_allow(cell, feature))
            return false;
        return occupant == NO_MONSTER || occupant >= MAX_MONSTERS || !ally_blocks(occupant);
    }
    bool trap_acceptable(const coord_def& cell, bool just_check);

private:
    bool terrain_and_kind_allow(const coord_def& cell, int feature) const;
    bool terrain_acceptable(const coord_def& cell, int feature) const;
    bool kind_refuses(const coord_def& cell, int feature) const;
    bool ally_in_the_way(const coord_def& cell, const hex_vec& delta, bool just_check);
    // The monster in the slot is of the mover's side, and the mover may not swap with it.
    bool ally_blocks(int other_slot) {
        const monsters& other = current_level.mons[other_slot];
        if (mover_side() != monster_effective_attitude(other))
            return false;
        return !slot_outranked_for_swap(mover, other_slot) || !swap_allowed_by_states(other);
    }
    // Neither the other nor the mover is held by its state, and the mover is able to swap.
    // Kept out of line, as is the look-up of the side, so that ally_blocks stays small
    // enough to inline where a crowd is checked.
    [[gnu::noinline]] bool swap_allowed_by_states(const monsters& other);
    // monsters_aligned(slot, other) compares the mover's side with the effective attitude of the
    // other, which is in a slot.
    int mover_side() {
        if (side == unknown_side)
            side = looked_up_side();
        return side;
    }
    [[gnu::noinline]] int looked_up_side() const;
    bool trap_and_cloud_acceptable(const coord_def& cell, bool trap_feature, bool just_check);
    bool trap_fills_a_gap(const coord_def& trap_cell);

    const monsters& mover;
    // The mover's cell, converted once for the cells round it.
    const hex_pos here;
    int lowest_feature;
    int habitat;
    // A water creature in deep water below three quarters of its hit points keeps to it.
    bool keeps_to_water;
    // monster_open_floor_from.
    int open_floor_from;
    // The mover's own half of monster_may_swap; -1 until first asked.
    int able_to_swap = -1;
    // The mover's monster_side, which no check changes; unknown_side until first asked.
    static constexpr int unknown_side = -2;
    int side = unknown_side;
};
// Whether the monster steps onto the trap on the cell; smart allies walk round known
// mechanical traps when a passage round them exists.
bool monster_trap_acceptable(const monsters& monster, const coord_def& cell, int lowest_feature, bool just_check);
// The mover may change places with the other: both able, neither held by its state, and the
// mover outranks the other.
bool monster_may_swap(const monsters& mover, const monsters& other);
// One step in the direction, or an attack on whoever stands there (a zero step attacks itself);
// cell is the one the step leads to, which every caller has worked out already.
void monster_step_to(monsters& monster, const hex_vec& direction, const coord_def& cell);
// monster_step_to for a non-zero step to a cell that the caller found neither the player's nor
// taken.
void monster_step_to_free_cell(monsters& monster, const coord_def& cell);
// The monster opens the door on the cell; a secret door out of view is marked changed.
void monster_open_door(const coord_def& cell);

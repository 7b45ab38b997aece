// Disarming a known trap next to the player.
#include "player/trap_disarm.h"

#include "combat/bolt.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "player/square_move.h"
#include "player/trap_effects.h"
#include "ui/message.h"

namespace {

constexpr int trap_magical = 76;

// The type must be tested as well as the position, since remove_trap frees a slot without clearing
// its coordinates.
int first_trap_slot_at(const coord_def& cell) {
    for (int slot = 0; slot < MAX_TRAPS; ++slot) {
        const trap_record& trap = current_level.traps[slot];
        if (trap.x == cell.x && trap.y == cell.y && trap.type != TRAP_NONE)
            return slot;
    }
    return -1;
}

// Reads the trap's type from its slot, so it must run before remove_trap. A net trap gives back
// one net and a blade trap nothing.
void leave_disarmed_ammunition(int slot, const coord_def& cell) {
    const int type = current_level.traps[slot].type;
    if (type == TRAP_NET) {
        place_trap_item(true, MI_THROWING_NET, cell.x, cell.y);
        return;
    }
    if (type == TRAP_BLADE)
        return;
    // Only the target cell matters; drop_trap_ammunition reads nothing else from the beam.
    bolt beam;
    beam.target_x = cell.x;
    beam.target_y = cell.y;
    // A roll of 7 on the skill gives 17 attempts, each for one piece.
    for (int n = random2(you.skills[SKILL_TRAPS_DOORS]) + 10; n > 0; --n)
        drop_trap_ammunition(beam, slot);
}

void disarmed(int slot, const coord_def& cell, int depth) {
    mpr("You have disarmed the trap.");
    leave_disarmed_ammunition(slot, cell);
    remove_trap(slot);
    you.turn_is_over = true;
    // At depth 12 a roll of 3 earns 3 + 2 + 1 = 6.
    exercise_skill(SKILL_TRAPS_DOORS, random2(5) + depth / 5 + 1);
}

void failed(int slot, const coord_def& cell, int depth) {
    mpr("You failed to disarm the trap.");
    you.turn_is_over = true;
    const int nimbleness = random2(you.dex);
    // At depth 10 a roll of 8 means nimbleness must be above 13 to get away without setting the
    // trap off.
    if (nimbleness > random2(depth + 5) + 5) {
        exercise_skill(SKILL_TRAPS_DOORS, random2(depth / 5) + 1);
        return;
    }
    const int type = current_level.traps[slot].type;
    // net_trap drops its net on the trap's own cell, so a player standing beside it is moved
    // there, on half of the flips, instead of the trap being triggered from afar.
    if (type == TRAP_NET && !(cell == you.grid_pos)) {
        if (!coinflip()) {
            mpr("You stumble into the trap!");
            move_player_to_square(cell.x, cell.y, true, false, true);
        }
    } else {
        trigger_trap(type, slot, false);
    }
    if (coinflip())
        exercise_skill(SKILL_TRAPS_DOORS, 1);
}

}  // namespace

// The refusals return without setting turn_is_over, so they do not end the turn here; success and
// failure both do.
void try_disarm_trap(const hex_vec& direction) {
    if (you.duration[DURATION_BERSERK] > 0) {
        mpr("You are too berserk!");
        return;
    }
    const coord_def cell = (hex_pos(you.grid_pos) + direction).cell;
    const int slot = first_trap_slot_at(cell);
    if (slot < 0) {
        mpr("Error - couldn't find that trap.");
        return;
    }
    if (trap_category(current_level.traps[slot].type) == trap_magical) {
        mpr("You can't disarm that trap.");
        return;
    }
    const int depth = current_depth_in_branch();
    const int skill = random2(you.skills[SKILL_TRAPS_DOORS] + 2);
    // A tie counts as failure: 6 against 6 goes to failed.
    if (skill > random2(depth + 5))
        disarmed(slot, cell, depth);
    else
        failed(slot, cell, depth);
}

// The traps of a level: their kinds by depth, random traps, and traps that maps put on cells.
#include "levelgen/level_traps.h"

#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "world/player.h"

namespace {

void set_trap(trap_record& trap, int x, int y, int type) {
    trap.x = static_cast<unsigned char>(x);
    trap.y = static_cast<unsigned char>(y);
    trap.type = type;
    current_level.feature_grid[x][y] = feat::undiscovered_trap;
}

// One random trap in the slot; the slot stays free when no floor cell turns up.
void place_random_trap(trap_record& trap, int level_number) {
    for (int draw = 0; draw < random_trap_cell_draws; ++draw) {
        const int x = random2(hex_array_size);
        const int y = random2(hex_array_size);
        if (current_level.feature_grid[x][y] == feat::floor) {
            set_trap(trap, x, y, random_trap_kind(level_number));
            return;
        }
    }
}

}  // namespace

bool place_trap_at(int x, int y, int type) {
    if (type == TRAP_RANDOM)
        type = random2(NUM_TRAPS);
    for (trap_record& trap : current_level.traps)
        if (trap.type == TRAP_NONE) {
            set_trap(trap, x, y, type);
            return true;
        }
    return false;
}

// Each step draws afresh and overrides the steps before it.
int random_trap_kind(int level_number) {
    const int n = level_number + 1;
    int type = TRAP_DART;
    if (random2(n) > 1 && one_chance_in(4))
        type = TRAP_NEEDLE;
    if (random2(n) > 3)
        type = TRAP_SPEAR;
    if (random2(n) > 5)
        type = TRAP_AXE;
    if (type == TRAP_DART ? random2(n) > 2 : one_chance_in(7))
        type = TRAP_ARROW;
    if ((type == TRAP_DART || type == TRAP_ARROW) && one_chance_in(15))
        type = TRAP_NET;
    if (random2(n) > 7)
        type = TRAP_BOLT;
    if (random2(n) > 11)
        type = TRAP_BLADE;
    if ((random2(n) > 14 && one_chance_in(3)) || (player_in_branch(BRANCH_VAV) && coinflip()))
        type = TRAP_VAV;
    if (one_chance_in(20))
        type = TRAP_TELEPORT;
    if (one_chance_in(40))
        type = TRAP_AMNESIA;
    return type;
}

void place_random_traps(int level_number) {
    const int n = random2avg(9, 2);
    for (int i = 0; i < n && i < MAX_TRAPS; ++i)
        if (current_level.traps[i].type == TRAP_NONE)
            place_random_trap(current_level.traps[i], level_number);
}

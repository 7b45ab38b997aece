/*
 * Answers simple questions about the global player and moves hit points to a limit. The cost
 * checks only test and never spend.
 */
#include "player/player_checks.h"

#include "names/mutation_type.h"
#include "ui/message.h"
#include "world/player.h"

bool have_magic_for(int cost, bool quiet) {
    if (you.magic_points >= cost)
        return true;
    if (!quiet)
        mpr("You haven't enough magic at the moment.");
    return false;
}

bool have_vitality_for(int cost, bool quiet) {
    // One point more than the cost, so that paying leaves the player with at least 1.
    if (you.hp >= cost + 1)
        return true;
    if (!quiet)
        mpr("You haven't enough vitality at the moment.");
    return false;
}

void limit_hit_points(int value, bool raise) {
    if (raise ? you.hp < value : you.hp > value)
        you.hp = value;
    you.redraw_hit_points = true;
}

int player_torment_resistance() { return you.mutation[MUT_TORMENT_IMMUNITY]; }

// With no god (0) the penance table is not read.
bool player_under_penance() { return you.religion != 0 && you.penance[you.religion] > 0; }

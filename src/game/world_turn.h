// The world turn that follows every timed action of the player, with the routines only the
// turn machinery uses: banishment, rod recharging and the berserk urge.
#pragma once

#include "world/item_record.h"

// Everything after the player's turn, in its fixed order.
void run_world_turn();
// A pending banishment casts the player into the Abyss, unless already there.
void check_abyss_exile();
// The wielded rod, else one of the pack's rods (each on a one in three chance).
void recharge_rods();
// True when the rod gained charge; needs a magic point to be in the player.
bool recharge_rod(item_record& rod, bool wielded);
// After a turn without an attack while berserk: the warnings and the shortening.
void apply_berserk_urge();

// The hit- and magic-point accumulators: each full 100 gives one point.
void regenerate_hit_points();
void regenerate_magic_points();
// Fainting and starvation at low nutrition.
void check_starvation();

// Keeping the player in the middle of the Abyss: a fresh area on arrival or teleport, and the shift of the ground round the player to the anchor.
#pragma once

#include "core/hex_geometry.h"

// Without new_area, up to 100 random floor or shallow-water cells free of monsters and clouds;
// else (or when none was found) everything is lost and a new area is made round the anchor.
void abyss_relocate_player(bool new_area);

// The disc of radius 10 round the player moves to the anchor with its monsters, items and
// clouds; everything else is lost and made anew, with 15 fresh hostile monsters.
void abyss_shift_area();

// The step command shifts the Abyss when the player is not 16 cells inside every edge.
bool abyss_needs_shift(const coord_def& player);

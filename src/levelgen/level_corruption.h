// Lugonu's corruption of a level: Abyss terrain seeping in round corruption markers, and Abyss monsters emerging near them.
#pragma once

#include "core/hex_geometry.h"

struct level_state;

// Refused (false, with its message) on the Abyss, in Pandemonium, in Hell and on a level
// that is already being corrupted.
bool level_already_corrupt();

// Lugonu's Hand of Corruption with the given power; false when refused.
bool corrupt_current_level(int power);

// A marker on the player's cell and 1 to 4 on random free floor cells, strengths round power.
void seed_corruption(int power);

// A cell that corruption may change: not the player's, no way up or down, and walls by their
// kind, some only by chance.
bool corruption_may_change(const coord_def& cell);

// Every cell of 6..105 near a marker (surely within 5, else one chance in distance - 5)
// takes the Abyss level's terrain where it may.
void spread_corruption(const level_state& abyss);

// Each corruption marker may bring out Abyss monsters for the time elapsed, then weakens by
// it; an exhausted marker is removed.
void update_corruption_markers(int elapsed);

// Up to 30 cells three random steps from p; a land cell free of the player and monsters gets a
// summoned Abyss monster. False when no cell or no type was found.
bool spawn_corruption_monster(const coord_def& p);

// Zombies, skeletons, simulacra and spectral things: the base species they are made from.
#pragma once

// The bound on the draws of a random base species.
constexpr int zombie_base_draws = 20000;

// Makes slot 0-199 of the current level a zombie kind (25, 51, 107, 108, 191, 192, 367) of
// base type (250: a random species suiting the place and power) and returns the display
// colour it gets. When no base turns up within the bound the monster keeps the kind's own
// statistics. Any other kind ends the program.
int create_zombie(int slot, int base_type, int kind, int power);

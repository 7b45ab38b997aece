// Torment: unholy pain that takes a share of the hit points of the living, never killing.
#pragma once

// Torment sources: the player's own ability, a card, the Sceptre, the scroll and the spell;
// 0 or more is the index of the monster that caused it.
constexpr int torment_by_player = -1;
constexpr int torment_by_card = -2;
constexpr int torment_by_sceptre = -3;
constexpr int torment_by_scroll = -4;
constexpr int torment_by_spell = -5;

// torment_square on every cell within 8 of (x, y); the number of cells it affected.
int torment(int source, int x, int y);
// The player on the cell loses up to half the hit points (less with negative energy resistance,
// none with torment resistance) and answers 1 either way; a monster there whose negative energy
// resistance is below 3 keeps half its hit points plus 1 and answers 1; else 0. power is unused.
int torment_square(int x, int y, int power, int source);

// The player's loss to torment at these hit points: hp x (50 - 5 x resistance) / 100 - 1, at
// least 0 and at most hp - 1.
int player_torment_damage(int hit_points, int negative_energy_resistance);

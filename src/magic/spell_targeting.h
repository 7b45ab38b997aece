// Aiming a spell, and the walkers that run a spell's per-cell function over a shape of cells
// (a disc, the ring around a cell, some occupied neighbours, everything in view, one chosen
// neighbour) and add up what it returns.
#pragma once

#include "core/hex_geometry.h"

struct bolt;
struct target_result;

// The cell picked on the level map screen, whose cursor starts on the player (the player's own
// cell when there is no screen); everything is redrawn after.
coord_def choose_cell_on_level_map();

// A spell's work on one cell: x, y, power and the walker's extra number; usually 1 when it
// affected something.
using spell_cell_callback = int (*)(int x, int y, int power, int extra);

// The targeting loop alone, showing the prompt on the prompt channel: true when the player
// chose. Without the front there is nobody to ask: the choice is cancelled.
bool run_targeting(target_result& target, int mode, int restriction, bool needs_path, const char* prompt);

// Modes: 0 a direction or a target, 1 a cell or creature, 2 a direction only (which skips the
// current target report); restriction 1 starts on enemies, 2 on friends. A valid choice is
// copied into the beam, whose source becomes the player's cell; otherwise "Okay, then." and
// false. prompt null asks "Aim".
bool ask_spell_target(target_result& target, bolt& beam, int mode, int restriction, bool needs_path,
                      const char* prompt);

// Every cell of the disc of radius around (x, y) that lies in the level's arrays, in the
// disc's order; radius 0 is (x, y) alone.
int apply_within_radius(spell_cell_callback callback, int x, int y, int power, int radius, int extra);
// The six neighbours from the east one round, skipping any outside the level's arrays.
int apply_to_ring_around(spell_cell_callback callback, int x, int y, int power);
// (x, y) first, then its ring.
int apply_to_square_and_ring(spell_cell_callback callback, int x, int y, int power);
// Up to count of the occupied cells among (x, y) and its neighbours (the player's cell counts
// as occupied), each with an equal chance; count 9 with the centre, or 8 without, takes every
// cell, occupied or not. 0 for count below 1.
int apply_to_random_neighbours(spell_cell_callback callback, int x, int y, bool exclude_centre, int power,
                               int count);
// Every cell the player sees in the 17 by 17 block around the player, column by column.
int apply_to_visible_squares(spell_cell_callback callback, int power);
// Asks for a direction and works on the player's neighbour there with extra 1: its result,
// with "Nothing appears to happen." when that is 0; -1 after "Okay, then." when cancelled.
int apply_to_chosen_neighbour(spell_cell_callback callback, int power);

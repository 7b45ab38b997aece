// Small tests on a monster that the whole game asks: where it is, its attitude and its state.
#pragma once

#include "core/hex_geometry.h"

class monsters;

// The monster on the cell of the monster grid, or null.
monsters* monster_at(const coord_def& cell);

// The type's record exists and has any bit of mask among its class flags.
bool monster_type_flag(int type, unsigned mask);
// The gold pile and the four mimics.
bool monster_type_is_mimic(int type);
bool monster_type_is_statue(int type);
// Fungi, plants, the oklob plant, the curse skull, the statues and the mimics never move.
bool monster_type_is_immobile(int type);

bool monster_is_alive(const monsters& monster);
// Attitude friendly, or charmed.
bool monster_is_friendly(const monsters& monster);
bool monster_is_immobile(const monsters& monster);
// Paralysed, confused or caught.
bool monster_is_incapacitated(const monsters& monster);

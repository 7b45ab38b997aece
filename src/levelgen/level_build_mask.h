// The level builder's per-cell mask: which cells belong to placed maps and what later passes
// may not do there.
#pragma once

#include "core/fixed_array.h"
#include "core/hex_geometry.h"

// Bits of level_build_mask.
constexpr unsigned short BMASK_VAULT = 1;
constexpr unsigned short BMASK_NO_ITEMS = 2;
constexpr unsigned short BMASK_NO_MONSTERS = 4;
constexpr unsigned short BMASK_NO_POOL_FIXUP = 8;
constexpr unsigned short BMASK_NO_SECRET_DOORS = 16;
constexpr unsigned short BMASK_OPAQUE = 32;

// The mask of the level being built; cleared at the start of each try.
extern FixedArray<unsigned short, hex_array_size, hex_array_size> level_build_mask;

// Every cell to 0.
// TODO: reset_builder_state, which also empties the placed vaults.
void reset_level_build_mask();

// True when mask is 0 or the cell's builder mask shares no bit with it; the caller passes a
// cell of the grid.
bool map_mask_allows(const coord_def& cell, unsigned mask);

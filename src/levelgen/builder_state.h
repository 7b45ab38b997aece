// The state shared by the steps of one level-building try: the veto, vault chances, placed maps, the builder mask.
#pragma once

#include <memory>
#include <vector>

#include "core/fixed_array.h"
#include "core/hex_geometry.h"
#include "core/hex_region.h"
#include "core/place.h"
#include "leveldesign/map_def.h"

// Bits of level_build_mask.
enum builder_mask_bits : unsigned short {
    BMASK_VAULT = 1,
    BMASK_NO_ITEMS = 2,
    BMASK_NO_MONSTERS = 4,
    BMASK_NO_POOL_FIXUP = 8,
    BMASK_NO_SECRET_DOORS = 16,
    BMASK_OPAQUE = 32,
};

using builder_mask_grid = FixedArray<unsigned short, hex_array_size, hex_array_size>;

// One map placed on the level.
struct vault_placement {
    coord_def pos{-1, -1};  // the storage cell of the map's local (0, 0)
    coord_def size;
    int orient = 0;     // the fitter's choice; 0 when the fit failed
    int rotation = -1;  // -1 a rectangle of storage cells, 0 to 6 sixths of a hexagonal region
    std::vector<coord_def> exits;
    // The working copy fitted; its source_map is the registry's map.
    map_def map;

    hex_region region() const { return hex_region(hex_pos(pos), size, rotation); }
};

// A feature and the map colour meant for it; colour 0 none.
struct feature_colour {
    int feature = 0;
    int colour = 0;
};
using feature_colour_grid = FixedArray<feature_colour, hex_array_size, hex_array_size>;

// The special room of a layout; its interior corners are inclusive.
struct special_room {
    bool created = false;
    bool hooked_up = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// In placement order; the last is the most recent.
extern std::vector<vault_placement> placed_vaults;
extern bool level_veto;
extern bool use_random_vaults;
// One in vault_chance of a random level vault; 0 once a level vault is built this try.
extern int vault_chance;
extern int minivault_chance;
extern bool vault_phase;
// The open areas counted before the first map of the vault phase; 0 not counted.
extern int areas_before_vaults;
// Only while a map has coloured a cell or a snapshot was taken.
extern std::unique_ptr<feature_colour_grid> coloured_cell_features;
extern builder_mask_grid level_build_mask;

// The state at program start.
void reset_builder_globals();

// True when mask is 0 or the cell's mask value shares no bit with it.
inline bool map_mask_allows(const coord_def& cell, int mask) {
    return mask == 0 || (level_build_mask(cell) & mask) == 0;
}
// Empties placed_vaults and clears the mask.
void reset_builder_state();
// Empties the level and the builder state for a new try.
void reset_level();
// After the main map of a level was tried: placed ends the random level vaults of the try,
// a failure vetoes it. Returns placed.
bool note_main_vault_result(bool placed);

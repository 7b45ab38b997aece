// The level builder's per-cell mask: which cells belong to placed maps and what later passes
// may not do there.
#include "levelgen/level_build_mask.h"

FixedArray<unsigned short, hex_array_size, hex_array_size> level_build_mask;

void reset_level_build_mask() {
    level_build_mask.init(0);
}

bool map_mask_allows(const coord_def& cell, unsigned mask) {
    return mask == 0 || (level_build_mask[cell.x][cell.y] & mask) == 0;
}

// A cursor that walks an exact straight line from cell to cell on the hexagonal grid, in
// integer arithmetic only.
#pragma once

#include "core/fixed_array.h"
#include "core/hex_geometry.h"
#include "names/dungeon_feature.h"

using feature_grid_type = FixedArray<dungeon_feature_type, hex_array_size, hex_array_size>;

// A plain value. The exact point of the line is the centre of pos plus offset / scale.
struct hex_ray {
    // 6 * max(|z - y|, |y - x|, |x - z|) of a non-zero direction; unread while it is zero.
    int scale = 0;
    hex_pos pos{coord_def(0, 0)};
    hex_vec offset;
    // What one sub-step adds to offset.
    hex_vec direction;

    int x() const { return pos.cell.x; }
    int y() const { return pos.cell.y; }

    // Step to the next or the previous cell of the line; a zero direction stays put. Always true.
    bool advance();
    bool retreat();

    // Turns the direction after the next cell was found solid; the ray stays on its cell.
    // Cells outside the level arrays count as solid.
    void bounce(const feature_grid_type& features);
    // On the current level's features.
    void bounce();
};

// The scale of a direction: 6 * max(|z - y|, |y - x|, |x - z|).
int hex_ray_scale(const hex_vec& direction);

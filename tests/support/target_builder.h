// Targets for tests: what the targeting loop returns when a cell was chosen with the cursor.
#pragma once

#include "core/hex_geometry.h"
#include "world/target_result.h"

// A valid target on the cell, no ray picked by hand and not stopping there.
inline target_result target_on_cell(const coord_def& cell) {
    target_result t;
    t.valid = true;
    t.is_target = true;
    t.is_self = t.stop_at_target = t.cancelled = t.chose_ray = false;
    t.target_x = cell.x;
    t.target_y = cell.y;
    t.unused = 0;
    return t;
}

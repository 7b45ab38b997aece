// What an aiming command chose: a cell or a direction, whether to stop there, and a ray
// picked by hand.
#pragma once

#include "core/hex_geometry.h"
#include "world/hex_ray.h"

// The default record sets only direction (zero) and ray; the loop fills the rest.
struct target_result {
    bool valid;
    bool is_target;
    bool is_self;
    bool stop_at_target;
    bool cancelled;
    bool chose_ray;
    int target_x;
    int target_y;
    hex_vec direction;
    hex_ray ray;
    int unused;

    target_result() : direction(), ray() {}
    coord_def target() const { return coord_def(target_x, target_y); }
};

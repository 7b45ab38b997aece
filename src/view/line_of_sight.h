// Which cells the player sees, by the precomputed rays, and the choice of a ray between two
// cells for beams and aiming.
#pragma once

#include "world/level_state.h"
#include "world/hex_ray.h"

using sight_window = FixedArray<unsigned int, view_window_size, view_window_size>;

// The player's sight radius, at most the ray set's reach of 9; 8 at program start.
extern int los_radius;
void set_los_radius(int radius);
// Back to 8.
void reset_los_radius();

// Fills the window round centre: a seen cell's entry gets its feature, others 0. Opaque
// features and the second of two opaque clouds block the rays behind them; the centre is
// always seen. Clouds are those of current_level.
void calc_line_of_sight(sight_window& window, const feature_grid_type& features, const hex_pos& centre);

// A ray from source through target that meets no solid feature before the target (cells
// outside the level arrays count as solid, and the ray is walked to make sure it lands on
// the target); with find_shortest the one reaching the target
// in the fewest cells. Without a ray: false with ray unchanged, or with allow_fallback the
// direct ray (zero direction when source is target) and true. Needs precompute_rays.
bool find_hex_ray(const hex_pos& source, const hex_pos& target, bool allow_fallback, hex_ray& ray,
                  bool find_shortest = false, bool ignore_solid = false);
// On given features.
bool find_hex_ray(const feature_grid_type& features, const hex_pos& source, const hex_pos& target,
                  bool allow_fallback, hex_ray& ray, bool find_shortest, bool ignore_solid);
// The same search with the ray found moved on to its first cell after the source, as one
// advance would move it; a flight along it starts there without the step.
bool find_hex_ray_on_first_cell(const feature_grid_type& features, const hex_pos& source, const hex_pos& target,
                                bool allow_fallback, hex_ray& ray, bool find_shortest, bool ignore_solid);

#include "world/hex_ray.h"

#include <array>
#include <cstdlib>

#include "world/level_state.h"
#include "world/terrain_features.h"

namespace {

// The scan order of a normalisation step.
constexpr hex_vec unit_directions[6] = {
    hex_dir_east, hex_dir_northwest, hex_dir_southwest,
    -hex_dir_east, -hex_dir_northwest, -hex_dir_southwest,
};

// The dot products of v with the six unit directions, in their scan order: three products,
// the other three being their negatives.
std::array<int, 6> along_units(const hex_vec& v) {
    const int e = v.dot(hex_dir_east);
    const int nw = v.dot(hex_dir_northwest);
    const int sw = v.dot(hex_dir_southwest);
    return {e, nw, sw, -e, -nw, -sw};
}

// Moves pos while the exact point lies beyond a border; a point on a border stays.
bool normalise(hex_ray& ray) {
    bool moved = false;
    for (;;) {
        const std::array<int, 6> along = along_units(ray.offset);
        int i = 0;
        while (i < 6 && along[i] <= ray.scale)
            ++i;
        if (i == 6)
            return moved;
        ray.offset -= unit_directions[i] * ray.scale;
        ray.pos += unit_directions[i];
        moved = true;
    }
}

// Adds step to the offset until the point leaves its cell, then moves to the new cell. The
// number of sub-steps is found by one division per border instead of a normalisation per
// sub-step: before the first crossing no border is exceeded, so normalise would have left the
// ray alone at every earlier sub-step, and the cell the ray lands on is the same.
void step_to_next_cell(hex_ray& ray, const hex_vec& step) {
    const std::array<int, 6> offset_along = along_units(ray.offset);
    const std::array<int, 6> step_along = along_units(step);
    int sub_steps = 0;
    for (int i = 0; i < 6; ++i) {
        const int along = offset_along[i];
        const int rate = step_along[i];
        int needed = 0;
        if (along + rate > ray.scale)
            needed = 1;
        else if (rate > 0)
            needed = (ray.scale - along) / rate + 1;  // the least k with along + k * rate > scale
        if (needed > 0 && (sub_steps == 0 || needed < sub_steps))
            sub_steps = needed;
    }
    if (sub_steps == 0) {  // no border is ever crossed: walk as before
        do
            ray.offset += step;
        while (!normalise(ray));
        return;
    }
    ray.offset += step * sub_steps;
    normalise(ray);
}

bool solid_at(const feature_grid_type& features, const hex_pos& p) {
    if (!inside_array_margin(p, 0))
        return true;
    return feature_is_solid(features(p));
}

}  // namespace

int hex_ray_scale(const hex_vec& d) {
    const int a = std::abs(d.z - d.y);
    const int b = std::abs(d.y - d.x);
    const int c = std::abs(d.x - d.z);
    const int m = a > b ? a : b;
    return 6 * (m > c ? m : c);
}

bool hex_ray::advance() {
    if (direction != hex_zero)
        step_to_next_cell(*this, direction);
    return true;
}

bool hex_ray::retreat() {
    if (direction != hex_zero)
        step_to_next_cell(*this, -direction);
    return true;
}

void hex_ray::bounce(const feature_grid_type& features) {
    const hex_pos a = pos;
    advance();
    const hex_pos b = pos;
    retreat();
    const int s = hex_sextant_of(b - a);
    hex_rotate(direction, -s);
    const hex_vec e = hex_dir_east.rotated(s);
    const hex_vec w = hex_dir_northwest.rotated(s);
    hex_vec& d = direction;
    if (solid_at(features, b - e) && solid_at(features, b + e) && !solid_at(features, b - w))
        d = hex_vec(-d.z, -d.y, -d.x);
    else if (solid_at(features, b - w) && solid_at(features, b + w) && !solid_at(features, b - e))
        d = hex_vec(-d.y, -d.x, -d.z);
    else
        d = hex_vec(d.x, d.z, d.y);
    hex_rotate(direction, s);
    offset = hex_zero;
}

void hex_ray::bounce() { bounce(current_level.feature_grid); }

#include "world/hex_ray.h"

#include <algorithm>
#include <cstdlib>

#include "world/level_state.h"
#include "world/terrain_features.h"

namespace {

// The scan order of a normalisation step.
constexpr hex_vec unit_directions[6] = {
    hex_dir_east, hex_dir_northwest, hex_dir_southwest,
    -hex_dir_east, -hex_dir_northwest, -hex_dir_southwest,
};

// What a move by unit direction i, taking scale from the offset, does to the three border
// products (e, nw, sw) of the offset, in units of the scale: the dot products of the unit
// directions are 2 with themselves and -1 with the other two of the first three.
constexpr int border_change[6][3] = {
    {-2, 1, 1}, {1, -2, 1}, {1, 1, -2}, {2, -1, -1}, {-1, 2, -1}, {-1, -1, 2},
};

// -scale <= p <= scale, in one comparison.
bool within(int p, int scale) {
    return static_cast<unsigned>(p) + static_cast<unsigned>(scale) <= 2u * static_cast<unsigned>(scale);
}

// The first border the exact point lies beyond, in the scan order, or -1 for none.
int border_passed(int e, int nw, int sw, int scale) {
    if (within(e, scale) && within(nw, scale) && within(sw, scale))
        return -1;
    if (e > scale)
        return 0;
    if (nw > scale)
        return 1;
    if (sw > scale)
        return 2;
    if (-e > scale)
        return 3;
    return -nw > scale ? 4 : 5;
}

// Moves pos while the exact point lies beyond a border (a point on a border stays), scanning
// the directions in order; e, nw and sw are the offset's border products, kept up to date by
// hand instead of three dot products per move, and pos is moved once by the sum of the moves,
// since the cell of pos depends on its cube alone. True when it moved. Inline: each step calls
// it once, and the call's register saves cost as much as its usual single move.
[[gnu::always_inline]] inline bool normalise_from(hex_ray& ray, int e, int nw, int sw) {
    const int scale = ray.scale;
    int i = border_passed(e, nw, sw, scale);
    if (i < 0)
        return false;
    hex_vec moves;
    do {
        e += border_change[i][0] * scale;
        nw += border_change[i][1] * scale;
        sw += border_change[i][2] * scale;
        moves += unit_directions[i];
        i = border_passed(e, nw, sw, scale);
    } while (i >= 0);
    ray.offset -= moves * scale;
    ray.pos += moves;
    return true;
}

bool normalise(hex_ray& ray) {
    return normalise_from(ray, ray.offset.dot(hex_dir_east), ray.offset.dot(hex_dir_northwest),
                          ray.offset.dot(hex_dir_southwest));
}

// No number of sub-steps takes the point past a border.
constexpr unsigned never = ~0u;

// The least k >= 1 that takes product p at rate r past the border on either side
// (p + k * r > scale or -p - k * r > scale), or never. Only the side the rate moves towards
// can be reached later than at once, so one division serves the pair. A zero rate divides
// by one and is then never, so that the three pairs are compared alike.
unsigned sub_steps_to_leave(int p, int r, int scale) {
    if (!within(p + r, scale))
        return 1;
    const int room = r > 0 ? scale - p : scale + p;
    const int speed = std::abs(r);
    const unsigned k = static_cast<unsigned>(room / (speed + (speed == 0))) + 1u;
    return speed == 0 ? never : k;
}

// Adds step to the offset until the point leaves its cell, then moves to the new cell. The
// number of sub-steps is found by one division per border pair instead of a normalisation per
// sub-step: before the first crossing no border is exceeded, so normalise would have left the
// ray alone at every earlier sub-step, and the cell the ray lands on is the same. The six
// border products are three and their negatives, so each pair is read from one product.
void step_to_next_cell(hex_ray& ray, const hex_vec& step) {
    const int e = ray.offset.dot(hex_dir_east);
    const int nw = ray.offset.dot(hex_dir_northwest);
    const int sw = ray.offset.dot(hex_dir_southwest);
    const int rate_e = step.dot(hex_dir_east);
    const int rate_nw = step.dot(hex_dir_northwest);
    const int rate_sw = step.dot(hex_dir_southwest);
    const int scale = ray.scale;
    const unsigned by_e = sub_steps_to_leave(e, rate_e, scale);
    const unsigned by_nw = sub_steps_to_leave(nw, rate_nw, scale);
    const unsigned by_sw = sub_steps_to_leave(sw, rate_sw, scale);
    const unsigned leaving = std::min(by_e, std::min(by_nw, by_sw));
    if (leaving == never) {  // no border is ever crossed: walk as before
        do
            ray.offset += step;
        while (!normalise(ray));
        return;
    }
    const int sub_steps = static_cast<int>(leaving);
    ray.offset += step * sub_steps;
    normalise_from(ray, e + rate_e * sub_steps, nw + rate_nw * sub_steps, sw + rate_sw * sub_steps);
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

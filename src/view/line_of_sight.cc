#include "view/line_of_sight.h"

#include <cstdlib>
#include <numeric>

#include "world/cloud.h"
#include "core/global_resets.h"
#include "world/terrain_features.h"
#include "view/ray_set.h"

int los_radius = 8;

namespace {

constexpr int default_los_radius = 8;
constexpr int window_centre = view_window_size / 2;

bool test_bit(const los_bit_set& set, int k) { return (set[k / 32] >> (k % 32)) & 1u; }

void or_into(los_bit_set& into, const los_bit_set& from) {
    for (std::size_t w = 0; w < into.size(); ++w)
        into[w] |= from[w];
}

// los_dead |= los_smoke & mask, then los_smoke |= mask: the second smoky cell blocks.
void add_smoke(const los_bit_set& mask) {
    for (std::size_t w = 0; w < mask.size(); ++w) {
        los_dead[w] |= los_smoke[w] & mask[w];
        los_smoke[w] |= mask[w];
    }
}

void mark_blockers(const feature_grid_type& features, const hex_pos& centre, int sextant) {
    std::fill(los_dead.begin(), los_dead.end(), 0);
    std::fill(los_smoke.begin(), los_smoke.end(), 0);
    for (int x = -1; x <= 9; ++x) {
        for (int y = -1; y <= 9 && x + y <= 9; ++y) {
            const hex_pos c = centre + hex_vec(x, y).rotated(sextant);
            if (!inside_array_margin(c, 0))
                continue;
            const los_bit_set& mask = los_block_masks[los_mask_index(x, y)];
            if (feature_is_opaque(features(c)))
                or_into(los_dead, mask);
            else if (cloud_is_opaque(current_level.cloud_grid(c)))
                add_smoke(mask);
        }
    }
}

void mark_seen(sight_window& window, const feature_grid_type& features, const hex_pos& centre, int sextant) {
    const int nodes = static_cast<int>(los_nodes.size());
    for (int k = 0; k < nodes; ++k) {
        if (test_bit(los_dead, k))
            continue;
        const hex_vec v = los_nodes[k].rotated(sextant);
        if (v.length() > los_radius)
            continue;
        const hex_pos c = centre + v;
        if (!inside_array_margin(c, 0))
            continue;
        const coord_def w = c.cell - centre.cell + coord_def(window_centre, window_centre);
        // A radius of 9 may reach one storage column beyond the window.
        if (w.x < 0 || w.x >= view_window_size || w.y < 0 || w.y >= view_window_size)
            continue;
        window[w.x][w.y] = static_cast<unsigned>(features(c));
    }
}

// Walks the rotated ray itself: at a vertex it may leave the recorded cells, so the cells
// it really crosses before the target are tested, and it must land on the target.
bool ray_reaches(const feature_grid_type& features, hex_ray ray, const hex_pos& target, int l,
                 bool ignore_solid) {
    for (int i = 0; i < l; ++i) {
        ray.advance();
        if (!inside_array_margin(ray.pos, 0))
            return false;
        if (!ignore_solid && feature_is_solid(features(ray.pos)))
            return false;
    }
    ray.advance();
    return ray.pos == target;
}

hex_ray direct_ray(const hex_pos& source, const hex_vec& v) {
    hex_ray ray;
    ray.pos = source;
    if (v == hex_zero)
        return ray;
    const int divisor = std::abs(std::gcd(v.x, std::gcd(v.y, v.z)));
    ray.direction = v / divisor;
    ray.scale = hex_ray_scale(ray.direction);
    return ray;
}

}  // namespace

void set_los_radius(int radius) { los_radius = radius; }

void reset_los_radius() { los_radius = default_los_radius; }

static const global_reset_registration reset_los_radius_registration(260, reset_los_radius, {"los_radius"});

void calc_line_of_sight(sight_window& window, const feature_grid_type& features, const hex_pos& centre) {
    precompute_rays();
    window.init(0);
    for (int sextant = 0; sextant < 6; ++sextant) {
        mark_blockers(features, centre, sextant);
        mark_seen(window, features, centre, sextant);
    }
    if (inside_array_margin(centre, 0))
        window[window_centre][window_centre] = static_cast<unsigned>(features(centre));
}

bool find_hex_ray(const feature_grid_type& features, const hex_pos& source, const hex_pos& target,
                  bool allow_fallback, hex_ray& ray, bool find_shortest, bool ignore_solid) {
    const hex_vec v = target - source;
    const int s = hex_sextant_of(v);
    int best = 30000;
    for (int i = s - 1; i <= s + 1; ++i) {
        const int sextant = (i + 6) % 6;
        const hex_vec w = v.rotated(-sextant);
        int start = 0;
        for (std::size_t r = 0; r < ray_lengths.size(); start += ray_lengths[r], ++r) {
            const hex_vec* cells = ray_cells.data() + start;
            for (int l = 0; l < ray_lengths[r] && l < best; ++l) {
                if (!(cells[l] == w))
                    continue;
                hex_ray candidate = precomputed_rays[r];
                hex_rotate(candidate.direction, sextant);
                hex_rotate(candidate.offset, sextant);
                candidate.pos = source;
                if (!ray_reaches(features, candidate, target, l, ignore_solid))
                    continue;
                best = l;
                ray = candidate;
                if (!find_shortest)
                    return true;
            }
        }
    }
    if (best < 30000)
        return true;
    if (!allow_fallback)
        return false;
    ray = direct_ray(source, v);
    return true;
}

bool find_hex_ray(const hex_pos& source, const hex_pos& target, bool allow_fallback, hex_ray& ray,
                  bool find_shortest, bool ignore_solid) {
    return find_hex_ray(current_level.feature_grid, source, target, allow_fallback, ray, find_shortest,
                        ignore_solid);
}

#include "view/line_of_sight.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <numeric>

#include "world/cloud.h"
#include "core/global_resets.h"
#include "world/terrain_features.h"
#include "view/ray_set.h"
#include "view/sight_cells.h"

int los_radius = 8;

namespace {

constexpr int default_los_radius = 8;
constexpr int window_centre = view_window_size / 2;

// One sextant's cells that may be shown (read, and inside the arrays and the window), cell i
// at bit i, with their features and window places. The places are plain ints: copying whole
// cells through the stack stalled the loads that followed.
struct sextant_reading {
    std::uint64_t shown = 0;
    std::array<int, sight_cell_limit> feature;
    std::array<int, sight_cell_limit> window_x;
    std::array<int, sight_cell_limit> window_y;
};

bool in_window(int x, int y) { return 0 <= x && x < view_window_size && 0 <= y && y < view_window_size; }

bool cloud_hides(int cloud) { return cloud < MAX_CLOUDS && cloud_is_opaque(cloud); }

// Reads the first n cells (those within the radius), nearest first, and returns what their
// opaque features and every second opaque cloud hide. A cell whose nodes are all hidden is
// not read: it is not shown, and what lies behind it lies behind its own blockers too.
sight_bits read_sextant(sextant_reading& read, const std::vector<sight_cell>& cells, int n,
                        const feature_grid_type& features, const hex_pos& centre, int sextant) {
    const int corner_x = centre.cell.x - window_centre;
    const int corner_y = centre.cell.y - window_centre;
    sight_bits dead{};
    sight_bits smoke{};
    read.shown = 0;
    for (int i = 0; i < n; ++i) {
        const sight_cell& cell = cells[i];
        if (!sight_cell_open(cell, dead))
            continue;
        const hex_pos c = centre + cell.turned[sextant];
        const int x = c.cell.x;
        const int y = c.cell.y;
        if (!inside_array_margin(x, y, 0))
            continue;
        const int feature = features[x][y];
        if (feature_is_opaque(feature)) {
            for (int w = 0; w < sight_words; ++w)
                dead[w] |= cell.hides[w];
        } else if (cloud_hides(current_level.cloud_grid[x][y])) {
            for (int w = 0; w < sight_words; ++w) {
                dead[w] |= smoke[w] & cell.hides[w];
                smoke[w] |= cell.hides[w];
            }
        }
        // A radius of 9 may reach one storage column beyond the window.
        if (!in_window(x - corner_x, y - corner_y))
            continue;
        read.feature[i] = feature;
        read.window_x[i] = x - corner_x;
        read.window_y[i] = y - corner_y;
        read.shown |= std::uint64_t{1} << i;
    }
    return dead;
}

void mark_seen(sight_window& window, const std::vector<sight_cell>& cells, const sextant_reading& read,
               const sight_bits& dead) {
    for (std::uint64_t bits = read.shown; bits != 0; bits &= bits - 1) {
        const int i = std::countr_zero(bits);
        if (sight_cell_open(cells[i], dead))
            window[read.window_x[i]][read.window_y[i]] = static_cast<unsigned>(read.feature[i]);
    }
}

// How many of the cells, nearest first, lie within the radius.
int cells_within_radius(const std::vector<sight_cell>& cells) {
    int n = 0;
    while (n < static_cast<int>(cells.size()) && cells[n].length <= los_radius)
        ++n;
    return n;
}

// The turned ray's own cells before the target are tested (at a vertex they may leave the
// turned cells of the unturned ray), and it must land on the target. The cells were walked from
// the centre once; a walk from the source meets the same cells moved by the source.
bool ray_reaches(const feature_grid_type& features, const hex_vec* cells, const hex_pos& source,
                 const hex_pos& target, int l, bool ignore_solid) {
    for (int i = 0; i < l; ++i) {
        const hex_pos p = source + cells[i];
        if (!inside_array_margin(p, 0))
            return false;
        if (!ignore_solid && feature_is_solid(features(p)))
            return false;
    }
    return source + cells[l] == target;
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
    const std::vector<sight_cell>& cells = sight_cells();
    window.init(0);
    // Nodes beyond the radius are never shown, so the cells beyond it need not be read.
    const int n = cells_within_radius(cells);
    sextant_reading read;
    for (int sextant = 0; sextant < 6; ++sextant) {
        const sight_bits dead = read_sextant(read, cells, n, features, centre, sextant);
        mark_seen(window, cells, read, dead);
    }
    if (inside_array_margin(centre, 0))
        window[window_centre][window_centre] = static_cast<unsigned>(features(centre));
}

namespace {

// Inline: a call costs as much as the copy.
[[gnu::always_inline]] inline hex_ray found_ray(int ray, int sextant, const hex_pos& source, bool on_first_cell) {
    return on_first_cell ? turned_ray_on_first_cell(ray, sextant, source) : turned_ray(ray, sextant, source);
}

bool search_rays(const feature_grid_type& features, const hex_pos& source, const hex_pos& target,
                 bool allow_fallback, hex_ray& ray, bool find_shortest, bool ignore_solid, bool on_first_cell) {
    const hex_vec v = target - source;
    const int s = hex_sextant_of(v);
    // Each step of a ray reaches a neighbouring cell, so no ray meets the target before this
    // index: a ray found there is as short as any can be.
    const int least_index = v.length() - 1;
    int best = 30000;
    for (int i = s - 1; i <= s + 1; ++i) {
        const int sextant = (i + 6) % 6;
        const hex_vec w = v.rotated(-sextant);
        if (find_shortest) {
            // By length, so the first ray that reaches is the sextant's shortest and, of that
            // length, the first a scan of every ray cell would meet; a later sextant wins
            // only with a shorter ray, and none is shorter than the least index.
            for (const ray_cell_ref& visit : rays_through_by_length(w)) {
                if (visit.index >= best)
                    break;
                if (!ray_reaches(features, turned_cells_of_ray(visit.ray, sextant), source, target, visit.index,
                                 ignore_solid))
                    continue;
                best = visit.index;
                ray = found_ray(visit.ray, sextant, source, on_first_cell);
                break;
            }
            if (best == least_index)
                return true;
            continue;
        }
        // The rays through w, in the order a scan of every ray cell would meet them.
        for (const ray_cell_ref& visit : rays_through(w)) {
            if (!ray_reaches(features, turned_cells_of_ray(visit.ray, sextant), source, target, visit.index,
                             ignore_solid))
                continue;
            ray = found_ray(visit.ray, sextant, source, on_first_cell);
            return true;
        }
    }
    if (best < 30000)
        return true;
    if (!allow_fallback)
        return false;
    ray = direct_ray(source, v);
    if (on_first_cell)
        ray.advance();
    return true;
}

}  // namespace

bool find_hex_ray(const feature_grid_type& features, const hex_pos& source, const hex_pos& target,
                  bool allow_fallback, hex_ray& ray, bool find_shortest, bool ignore_solid) {
    return search_rays(features, source, target, allow_fallback, ray, find_shortest, ignore_solid, false);
}

bool find_hex_ray_on_first_cell(const feature_grid_type& features, const hex_pos& source, const hex_pos& target,
                                bool allow_fallback, hex_ray& ray, bool find_shortest, bool ignore_solid) {
    return search_rays(features, source, target, allow_fallback, ray, find_shortest, ignore_solid, true);
}

bool find_hex_ray(const hex_pos& source, const hex_pos& target, bool allow_fallback, hex_ray& ray,
                  bool find_shortest, bool ignore_solid) {
    return find_hex_ray(current_level.feature_grid, source, target, allow_fallback, ray, find_shortest,
                        ignore_solid);
}

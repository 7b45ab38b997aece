// The precomputed rays that fan out from a centre cell through one sextant, and the bit
// masks that line of sight ORs together.
#pragma once

#include <cstdint>
#include <vector>

#include "world/hex_ray.h"

// The ray set reaches this hex distance from its centre.
constexpr int ray_set_reach = 9;
// Window cells (x, y) of the masks run from -1 to 9 in cube x and y.
constexpr int los_mask_side = 11;
constexpr int los_mask_count = los_mask_side * los_mask_side;

// Bit k in word k / 32 at bit k mod 32.
using los_bit_set = std::vector<std::uint32_t>;

// Built once by precompute_rays and kept until exit; every vector keeps insertion order.
extern std::vector<hex_ray> precomputed_rays;  // starting states, pos level_centre
extern std::vector<int> ray_lengths;
extern std::vector<hex_vec> ray_cells;  // relative to the centre, ray after ray
extern std::vector<hex_vec> los_nodes;
extern std::vector<los_bit_set> los_block_masks;  // los_mask_count sets, x outer
extern los_bit_set los_dead;
extern los_bit_set los_smoke;
extern bool los_rays_built;

// One visit of a ray to a cell: ray index and the cell's index along the ray.
struct ray_cell_ref {
    int ray;
    int index;
};
// The cells of the set by offset from the centre, within ray_cell_index_reach in x and y.
constexpr int ray_cell_index_reach = ray_set_reach + 1;
constexpr int ray_cell_index_side = 2 * ray_cell_index_reach + 1;
extern std::vector<std::vector<ray_cell_ref>> ray_cell_index;

// Every visit to the offset, ray after ray and along each ray; none beyond the set's reach.
const std::vector<ray_cell_ref>& rays_through(const hex_vec& cell);
// The same visits by their index along the ray, those of one index in the order above, so that
// a search for the shortest ray may stop at the first that serves.
const std::vector<ray_cell_ref>& rays_through_by_length(const hex_vec& cell);

// The precomputed ray turned into the sextant (0 to 5) and started from start; the set is built.
hex_ray turned_ray(int ray, int sextant, const hex_pos& start);
// That ray moved on to its first cell, as one advance would move it; the set is built.
hex_ray turned_ray_on_first_cell(int ray, int sextant, const hex_pos& start);

// The ray's cells when it is turned into the sextant, as many as ray_cells holds for it, as
// the turned ray walks them from the centre. At a vertex a turned ray may leave the turned cells
// of ray_cells, so these were walked once when the set was built, not turned.
const hex_vec* turned_cells_of_ray(int ray, int sextant);

// Builds the whole set; only precompute_rays calls it, while los_rays_built is false.
void build_ray_set();
// Builds the set when los_rays_built is false; otherwise nothing. Inline, as every search
// asks and the set is built at once.
inline void precompute_rays() {
    if (!los_rays_built)
        build_ray_set();
}

// Index of window cell (x, y) among los_block_masks; -1 outside -1..9.
constexpr int los_mask_index(int x, int y) {
    if (x < -1 || x > 9 || y < -1 || y > 9)
        return -1;
    return (x + 1) * los_mask_side + (y + 1);
}

// The 102 directions of sextant 0, from north-east (included) towards east (excluded).
std::vector<hex_vec> sextant_ray_directions();

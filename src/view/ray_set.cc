#include "view/ray_set.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

std::vector<hex_ray> precomputed_rays;
std::vector<int> ray_lengths;
std::vector<hex_vec> ray_cells;
std::vector<hex_vec> los_nodes;
std::vector<los_bit_set> los_block_masks;
los_bit_set los_dead;
los_bit_set los_smoke;
bool los_rays_built = false;
std::vector<std::vector<ray_cell_ref>> ray_cell_index;

namespace {

constexpr int max_direction_sum = 18;
// Offsets of the parallel rays of one direction, in twelfths of the scale.
constexpr int first_shift = -5;
constexpr int last_shift = 4;

std::vector<hex_vec> walk_ray(const hex_ray& start) {
    std::vector<hex_vec> cells;
    hex_ray ray = start;
    for (;;) {
        ray.advance();
        const hex_vec v = ray.pos - level_centre;
        if (v.length() > ray_set_reach)
            return cells;
        cells.push_back(v);
    }
}

bool ray_already_kept(const std::vector<hex_vec>& cells) {
    std::size_t start = 0;
    for (const int length : ray_lengths) {
        if (static_cast<std::size_t>(length) == cells.size() &&
            std::equal(cells.begin(), cells.end(), ray_cells.begin() + static_cast<long>(start)))
            return true;
        start += static_cast<std::size_t>(length);
    }
    return false;
}

void keep_ray(const hex_ray& start, const std::vector<hex_vec>& cells) {
    ray_cells.insert(ray_cells.end(), cells.begin(), cells.end());
    ray_lengths.push_back(static_cast<int>(cells.size()));
    precomputed_rays.push_back(start);
}

void build_rays() {
    std::vector<hex_vec> directions = sextant_ray_directions();
    std::stable_sort(directions.begin(), directions.end(), [](const hex_vec& a, const hex_vec& b) {
        return hex_ray_scale(a) < hex_ray_scale(b);
    });
    for (const hex_vec& d : directions) {
        for (int k = first_shift; k <= last_shift; ++k) {
            hex_ray ray;
            ray.pos = level_centre;
            ray.direction = d;
            ray.scale = hex_ray_scale(d);
            ray.offset = hex_dir_northwest * (k * ray.scale / 12);
            const std::vector<hex_vec> cells = walk_ray(ray);
            if (!ray_already_kept(cells))
                keep_ray(ray, cells);
        }
    }
}

// Index of each ray's first cell in ray_cells.
std::vector<int> ray_start_indices() {
    std::vector<int> starts(ray_lengths.size(), 0);
    for (std::size_t r = 1; r < ray_lengths.size(); ++r)
        starts[r] = starts[r - 1] + ray_lengths[r - 1];
    return starts;
}

// An earlier ray r2 covers (r, l) when its cells before its first visit of r's cell l
// come, in order, among r's cells before l.
bool covered_by(const std::vector<int>& starts, int r, int l, int r2) {
    const hex_vec* a = ray_cells.data() + starts[r];
    const hex_vec* b = ray_cells.data() + starts[r2];
    const int n2 = ray_lengths[r2];
    int l2 = 0;
    while (l2 < n2 && !(b[l2] == a[l]))
        ++l2;
    if (l2 == n2)
        return false;
    int cursor = 0;
    for (int i = 0; i < l && cursor < l2; ++i) {
        if (b[cursor] == a[i])
            ++cursor;
        else if (b[cursor].length() < a[i].length())
            return false;
    }
    return cursor == l2;
}

// Node numbers by (ray, cell index); -1 for a pruned pair.
std::vector<int> build_nodes(const std::vector<int>& starts) {
    std::vector<int> node_of(ray_cells.size(), -1);
    const int rays = static_cast<int>(ray_lengths.size());
    for (int r = 0; r < rays; ++r) {
        for (int l = 0; l < ray_lengths[r]; ++l) {
            bool covered = false;
            for (int r2 = 0; r2 < r && !covered; ++r2)
                covered = covered_by(starts, r, l, r2);
            if (covered)
                continue;
            node_of[starts[r] + l] = static_cast<int>(los_nodes.size());
            los_nodes.push_back(ray_cells[starts[r] + l]);
        }
    }
    return node_of;
}

void build_masks(const std::vector<int>& starts, const std::vector<int>& node_of) {
    const std::size_t words = (los_nodes.size() + 31) / 32;
    los_block_masks.assign(los_mask_count, los_bit_set(words, 0));
    const int rays = static_cast<int>(ray_lengths.size());
    for (int r = 0; r < rays; ++r) {
        const hex_vec* cells = ray_cells.data() + starts[r];
        for (int i = 0; i < ray_lengths[r]; ++i) {
            const int m = los_mask_index(cells[i].x, cells[i].y);
            if (m < 0)
                continue;
            for (int j = i + 1; j < ray_lengths[r]; ++j) {
                const int k = node_of[starts[r] + j];
                if (k >= 0)
                    los_block_masks[m][k / 32] |= std::uint32_t{1} << (k % 32);
            }
        }
    }
    los_dead.assign(words, 0);
    los_smoke.assign(words, 0);
}

// Built with the set and, like it, kept until exit: sextant after sextant, each laid out ray
// after ray as ray_cells; and where each ray's cells start.
std::vector<hex_vec> turned_ray_cells;
std::vector<int> ray_start_index;
// Each ray turned into each sextant, sextant after sextant: a search takes its ray from here
// rather than turning it again, as the turns are switches on the sextant.
std::vector<hex_ray> turned_rays;
// The same rays after their first step from the centre, laid out alike. A step moves a ray by
// what its offset and direction alone decide, so it may be taken here once for every start.
std::vector<hex_ray> turned_first_cell_rays;

void build_turned_rays() {
    turned_rays.clear();
    turned_rays.reserve(6 * precomputed_rays.size());
    for (int sextant = 0; sextant < 6; ++sextant)
        for (hex_ray turned : precomputed_rays) {
            hex_rotate(turned.direction, sextant);
            hex_rotate(turned.offset, sextant);
            turned_rays.push_back(turned);
        }
}

// Each ray turned into each sextant and walked as far as its own cells reach.
void build_turned_cells() {
    turned_ray_cells.clear();
    turned_ray_cells.reserve(6 * ray_cells.size());
    turned_first_cell_rays.clear();
    turned_first_cell_rays.reserve(turned_rays.size());
    for (int sextant = 0; sextant < 6; ++sextant)
        for (std::size_t r = 0; r < precomputed_rays.size(); ++r) {
            hex_ray ray = turned_ray(static_cast<int>(r), sextant, level_centre);
            hex_ray first = ray;
            first.advance();
            turned_first_cell_rays.push_back(first);
            for (int i = 0; i < ray_lengths[r]; ++i) {
                ray.advance();
                turned_ray_cells.push_back(ray.pos - level_centre);
            }
        }
}

}  // namespace

std::vector<hex_vec> sextant_ray_directions() {
    std::vector<hex_vec> directions;
    for (int a = 0; a <= max_direction_sum; ++a)
        for (int b = 1; a + b <= max_direction_sum; ++b)
            if (std::gcd(a, b) == 1)
                directions.emplace_back(a, b, -a - b);
    return directions;
}

namespace {

int cell_index_slot(const hex_vec& cell) {
    if (std::abs(cell.x) > ray_cell_index_reach || std::abs(cell.y) > ray_cell_index_reach)
        return -1;
    return (cell.x + ray_cell_index_reach) * ray_cell_index_side + cell.y + ray_cell_index_reach;
}

// The cell index in the order of length, built with it and, like it, kept until exit.
std::vector<std::vector<ray_cell_ref>> ray_cell_index_by_length;

void build_cell_index() {
    ray_cell_index.assign(ray_cell_index_side * ray_cell_index_side, {});
    int start = 0;
    for (std::size_t r = 0; r < ray_lengths.size(); start += ray_lengths[r], ++r)
        for (int l = 0; l < ray_lengths[r]; ++l) {
            const int slot = cell_index_slot(ray_cells[start + l]);
            if (slot >= 0)
                ray_cell_index[slot].push_back({static_cast<int>(r), l});
        }
    ray_cell_index_by_length = ray_cell_index;
    for (std::vector<ray_cell_ref>& visits : ray_cell_index_by_length)
        std::stable_sort(visits.begin(), visits.end(),
                         [](const ray_cell_ref& a, const ray_cell_ref& b) { return a.index < b.index; });
}

const std::vector<ray_cell_ref>& visits_in(const std::vector<std::vector<ray_cell_ref>>& index,
                                           const hex_vec& cell) {
    static const std::vector<ray_cell_ref> none;
    const int slot = cell_index_slot(cell);
    return slot < 0 || index.empty() ? none : index[slot];
}

}  // namespace

hex_ray turned_ray(int ray, int sextant, const hex_pos& start) {
    hex_ray turned = turned_rays[static_cast<std::size_t>(sextant) * precomputed_rays.size() +
                                 static_cast<std::size_t>(ray)];
    turned.pos = start;
    return turned;
}

hex_ray turned_ray_on_first_cell(int ray, int sextant, const hex_pos& start) {
    hex_ray moved = turned_first_cell_rays[static_cast<std::size_t>(sextant) * precomputed_rays.size() +
                                           static_cast<std::size_t>(ray)];
    moved.pos = start + (moved.pos - level_centre);
    return moved;
}

const hex_vec* turned_cells_of_ray(int ray, int sextant) {
    return turned_ray_cells.data() + static_cast<std::size_t>(sextant) * ray_cells.size() +
           static_cast<std::size_t>(ray_start_index[static_cast<std::size_t>(ray)]);
}

const std::vector<ray_cell_ref>& rays_through(const hex_vec& cell) { return visits_in(ray_cell_index, cell); }

const std::vector<ray_cell_ref>& rays_through_by_length(const hex_vec& cell) {
    return visits_in(ray_cell_index_by_length, cell);
}

void build_ray_set() {
    build_rays();
    build_cell_index();
    const std::vector<int> starts = ray_start_indices();
    ray_start_index = starts;
    build_turned_rays();
    build_turned_cells();
    build_masks(starts, build_nodes(starts));
    los_rays_built = true;
}

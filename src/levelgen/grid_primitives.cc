// The builders' toolkit on the feature grid.
#include "levelgen/grid_primitives.h"

#include "core/hex_random.h"
#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "world/terrain_features.h"

namespace {

// Both forms give a reference into the current level's grid, so callers compare and assign through
// it. Nothing here tests bounds: corners passed to the box and rect functions must already lie in
// the arrays.
dungeon_feature_type& grid_at(int x, int y) { return current_level.feature_grid[x][y]; }
dungeon_feature_type& grid_at(const coord_def& c) { return current_level.feature_grid(c); }

bool in_array(const hex_pos& p) { return inside_array_margin(p, 0); }

// Calls f with every global cell of the region that lies in the arrays.
template <typename F>
void for_region_cells(const hex_region& region, F f) {
    // The walk yields cells in the region's own frame, so each is made global before it is tested
    // or handed on.
    for (const coord_def& local : region) {
        const hex_pos p = region.to_global(local);
        if (in_array(p))
            f(p);
    }
}

template <typename F>
bool any_region_cell(const hex_region& region, F f) {
    // The array test comes first because f indexes grids with p. The walk ends at the first hit; a
    // region wholly outside the arrays gives false.
    for (const coord_def& local : region) {
        const hex_pos p = region.to_global(local);
        if (in_array(p) && f(p))
            return true;
    }
    return false;
}

bool breaks_z_limits(const hex_region& region, const coord_def& local) {
    const int z = -local.x - local.y;
    // A zmin of 0 stands for no limits, and zmax is then not read. With limits -9 to -3, local (1,
    // 1) has z -2 and breaks them, while (3, 2) has z -5 and fits.
    return region.zmin != 0 && (z < region.zmin || z > region.zmax);
}

bool any_corner_in(const hex_region& corners_of, const hex_region& other) {
    for (const coord_def& corner : region_corners(corners_of))
        if (other.contains(corners_of.to_global(corner)))
            return true;
    return false;
}

}  // namespace

void replace_in_box(int x1, int y1, int x2, int y2, int from, int to, int mask) {
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y)
            if (grid_at(x, y) == from && map_mask_allows(coord_def(x, y), mask))
                grid_at(x, y) = dungeon_feature_type{to};
}

bool box_has_feature(int x1, int y1, int x2, int y2, int feature) {
    // draw_box passes avoid straight here, so an avoid of 0 lets the box be drawn over whatever it
    // holds.
    if (feature == 0)
        return false;
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y)
            if (grid_at(x, y) == feature)
                return true;
    return false;
}

bool draw_box(int x1, int y1, int x2, int y2, int floor, int wall, int avoid) {
    if (box_has_feature(x1, y1, x2, y2, avoid))
        return false;
    if (wall != 0) {
        for (int x = x1; x <= x2; ++x)
            grid_at(x, y1) = grid_at(x, y2) = dungeon_feature_type{wall};
        // The rows above already set the corners, so the columns skip them. A box from (2, 2) to
        // (5, 4) gets rows y 2 and 4, then only y 3 at x 2 and 5, leaving (3, 3) and (4, 3) as
        // interior.
        for (int y = y1 + 1; y < y2; ++y)
            grid_at(x1, y) = grid_at(x2, y) = dungeon_feature_type{wall};
    }
    if (floor != 0)
        for (int x = x1 + 1; x < x2; ++x)
            for (int y = y1 + 1; y < y2; ++y)
                grid_at(x, y) = dungeon_feature_type{floor};
    return true;
}

void replace_in_rect(int x1, int y1, int x2, int y2, int from, int to) {
    for (int x = x1; x < x2; ++x)
        for (int y = y1; y < y2; ++y)
            if (grid_at(x, y) == from)
                grid_at(x, y) = dungeon_feature_type{to};
}

int count_in_rect(int x1, int y1, int x2, int y2, int feature) {
    int count = 0;
    for (int x = x1; x < x2; ++x)
        for (int y = y1; y < y2; ++y)
            count += grid_at(x, y) == feature;
    return count;
}

int count_around(int x, int y, int feature) {
    // The far edges are x + 2 and y + 2 because a rect excludes them. The centre cell counts too,
    // so the result runs from 0 to 9.
    return count_in_rect(x - 1, y - 1, x + 2, y + 2, feature);
}

int count_other_in_rect(int x1, int y1, int x2, int y2, int feature) {
    // Area less matches: a 3 by 4 rect with 5 matches gives 7. The area is only right when x1 <=
    // x2 and y1 <= y2.
    return (x2 - x1) * (y2 - y1) - count_in_rect(x1, y1, x2, y2, feature);
}

coord_def find_first_feature(int feature) {
    // A match at (50, 3) is found before one at (2, 4). Row and column 0 are not searched, so (0,
    // 0) can't be a real match.
    for (int y = 1; y < hex_array_size; ++y)
        for (int x = 1; x < hex_array_size; ++x)
            if (grid_at(x, y) == feature)
                return coord_def(x, y);
    return coord_def();
}

void set_feature_if_in_bounds(const coord_def& cell, int feature) {
    if (in_bounds(cell))
        grid_at(cell) = dungeon_feature_type{feature};
}

void region_replace(const hex_region& region, int from, int to, int mask) {
    for_region_cells(region, [&](const hex_pos& p) {
        if (current_level.feature_grid(p) == from && map_mask_allows(p.cell, mask))
            current_level.feature_grid(p) = dungeon_feature_type{to};
    });
}

bool region_has_other_feature(const hex_region& region, int feature) {
    return any_region_cell(region,
                           [&](const hex_pos& p) { return current_level.feature_grid(p) != feature; });
}

bool region_touches_marked(const hex_region& region, const builder_mask_grid& grid) {
    return any_region_cell(region, [&](const hex_pos& p) { return grid(p) != 0; });
}

void ring_region(const hex_region& region, int count, int feature) {
    hex_region grown = region;
    for (int i = 0; i < count; ++i) {
        // Shrinking by -1 grows the copy, so a count of 3 sets the rings at 1, 2 and 3 steps out
        // and the region's own cells stay as they were. Perimeter cells are local to the grown
        // region, which must also convert them.
        grown = grown.shrunk(-1);
        for (auto it = grown.perimeter_begin(); it != grown.perimeter_end(); ++it)
            set_feature_if_in_bounds(grown.to_global(*it).cell, feature);
    }
}

void fill_distance_bands(const hex_region& region, const coord_def& centre, bool max_norm,
                         int mask, int from, const std::vector<distance_band>& bands) {
    if (bands.empty())
        return;
    for_region_cells(region, [&](const hex_pos& p) {
        if (current_level.feature_grid(p) != from || !map_mask_allows(p.cell, mask))
            return;
        const coord_def d = p.cell - centre;
        // Without max_norm the limits must be squared too: an offset of (3, -4) is at distance 4
        // by the max-norm but 25 here.
        const int distance = max_norm ? d.chebyshev_length() : d.squared_length();
        // The first fit wins, so limits should rise. With limits 4 and 9, distance 4 takes the
        // first band, 5 the second, and 10 leaves the cell alone.
        for (const distance_band& band : bands)
            if (band.limit >= distance) {
                current_level.feature_grid(p) = dungeon_feature_type{band.feature};
                return;
            }
    });
}

void fill_distance_bands_list(const hex_region& region, const coord_def& centre, bool max_norm,
                              int from, std::initializer_list<distance_band> bands) {
    std::vector<distance_band> list;
    for (const distance_band& band : bands) {
        // A limit of 0 ends the list here, whereas in fill_distance_bands it is a band that holds
        // the centre alone.
        if (band.limit == 0)
            break;
        list.push_back(band);
    }
    fill_distance_bands(region, centre, max_norm, BMASK_VAULT, from, list);
}

hex_pos random_cell_in_region(const hex_region& region) {
    coord_def local;
    for (int draw = 0; draw < region_cell_draw_limit; ++draw) {
        local.x = random2(region.size.x);
        local.y = random2(region.size.y);
        if (!breaks_z_limits(region, local))
            return region.to_global(local);
    }
    // The cell returned after this breaks the z limits, so a caller must look at level_veto before
    // relying on it.
    level_veto = true;
    return region.to_global(local);
}

coord_def random_perimeter_cell(const hex_region& region) {
    coord_def chosen;
    int seen = 0;
    // The nth cell replaces the choice with chance 1 in n. Of three cells, the first is taken for
    // certain and survives with 1/2 times 2/3, which is 1/3, the same as the others. The result
    // still needs region.to_global.
    for (auto it = region.perimeter_begin(); it != region.perimeter_end(); ++it)
        if (one_chance_in(++seen))
            chosen = *it;
    return chosen;
}

coord_def random_cell_with_feature(int feature, int mask) {
    // These are random draws, not a scan, so a rare feature can be missed: if 1 cell in 100
    // qualifies, about 37% of calls find nothing.
    for (int draw = 0; draw < 100; ++draw) {
        const hex_pos p = level_centre + random_hex_offset_within(49);
        if (map_mask_allows(p.cell, mask) && current_level.feature_grid(p) == feature)
            return p.cell;
    }
    return coord_def();
}

std::vector<coord_def> region_corners(const hex_region& region) {
    const int w = region.size.x;
    const int h = region.size.y;
    if (region.zmin == 0)
        return {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    const int zmin = region.zmin;
    const int zmax = region.zmax;
    // The rectangle's corners, then the points where the lines z = zmin and z = zmax cross its
    // four sides; at x = w - 1, for instance, y is 1 - z - w. With w and h 7 and limits -9 to -3,
    // six survive: (0, 6), (6, 0), (0, 3), (6, 3), (3, 0) and (3, 6). A limit line through a
    // rectangle corner lists that corner twice, which the corner tests here don't mind.
    const coord_def candidates[] = {
        {0, 0},          {0, h - 1},           {w - 1, 0},           {w - 1, h - 1},
        {0, -zmin},      {0, -zmax},           {w - 1, 1 - zmin - w}, {w - 1, 1 - zmax - w},
        {-zmin, 0},      {-zmax, 0},           {1 - zmin - h, h - 1}, {1 - zmax - h, h - 1}};
    std::vector<coord_def> corners;
    for (const coord_def& c : candidates)
        if (region.contains_local(c))
            corners.push_back(c);
    return corners;
}

bool region_contains_region(const hex_region& outer, const hex_region& inner) {
    // Corners are enough because both shapes are convex. An inner region with no corners counts as
    // contained.
    for (const coord_def& corner : region_corners(inner))
        if (!outer.contains(inner.to_global(corner)))
            return false;
    return true;
}

bool regions_overlap(const hex_region& a, const hex_region& b) {
    // Asked both ways because a region lying wholly inside another holds none of the outer one's
    // corners.
    return any_corner_in(a, b) || any_corner_in(b, a);
}

bool overlaps_any_region(const hex_region& region, const std::vector<hex_region>& regions) {
    for (const hex_region& other : regions)
        if (regions_overlap(region, other))
            return true;
    return false;
}

bool room_blocked(const hex_region& region, const std::vector<hex_region>& regions,
                  const builder_mask_grid& grid) {
    // Both must hold: overlap alone, or marked cells alone, does not block. The corner test runs
    // first and spares the walk over the cells when it fails.
    return overlaps_any_region(region, regions) && region_touches_marked(region, grid);
}

bool is_plain_wall_feature(int feature) {
    switch (feature) {
    case 1: case 2: case 4: case 6: case 8: return true;
    default: return false;
    }
}

bool is_plain_wall_at(const hex_pos& p) {
    return is_plain_wall_feature(current_level.feature_grid(p));
}

bool masked_cell_near(const coord_def& cell, int r, int mask) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const coord_def c(cell.x + dx, cell.y + dy);
            // Cells out of bounds are passed over, so they never count as masked. A radius of 0
            // tests the cell itself, and 2 tests a square of 25.
            if (in_bounds(c) && !map_mask_allows(c, mask))
                return true;
        }
    return false;
}

bool is_open_feature(int feature) {
    if (feature == feat::rock_wall)
        return false;
    // The two doors count as open whatever feature_is_solid says of them.
    return !feature_is_solid(feature) || feature == feat::closed_door ||
           feature == feat::secret_door;
}

bool is_open_cell(const hex_pos& p) {
    return (level_build_mask(p) & BMASK_OPAQUE) == 0 &&
           is_open_feature(current_level.feature_grid(p));
}

// How a placed map meets the rest of the level: diagonal pinches opened, exits chosen, joined and dug.
#include "levelgen/vault_exits.h"

#include <algorithm>

#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/hex_corridors.h"
#include "world/terrain_features.h"

namespace {

constexpr int exit_dig_steps = 112;

// Margin 0 admits the outermost rows as well, so this guards array access only; the walks that
// change terrain use wider margins.
bool in_arrays(const hex_pos& p) { return inside_array_margin(p, 0); }

// Returns a reference into the level grid, so an assignment through it changes the terrain at
// once. It checks no bounds: test the position with in_arrays or a stricter margin first.
dungeon_feature_type& feature_of(const hex_pos& p) { return current_level.feature_grid(p.cell); }

// A cell beyond the arrays counts as closed, so callers may probe past the border without a test
// of their own.
bool open_at(const hex_region& region, int a, int b) {
    const hex_pos p = region.to_global(a, b);
    return in_arrays(p) && is_open_feature(feature_of(p));
}

// Open cells at (a, b) and (a-1, b-1) with both cells between them closed.
bool pinched(const hex_region& region, int a, int b) {
    return open_at(region, a, b) && open_at(region, a - 1, b - 1) && !open_at(region, a - 1, b) &&
           !open_at(region, a, b - 1);
}

// Turns one of the two closed cells into a copy of one of the two open ones. With a = 2 and b = 2,
// p looks at (0, 3), which touches (1, 2), and q at (3, 0), which touches (2, 1). If just (0, 3)
// is open, (2, 1) is opened, the closed cell away from it; if both or neither are open, a coin
// decides.
void open_pinch(const hex_region& region, int a, int b) {
    const int w = region.size.x, h = region.size.y;
    const hex_pos source = coinflip() ? region.to_global(a, b) : region.to_global(a - 1, b - 1);
    const bool p = b + 1 < h && a >= 2 && open_at(region, a - 2, b + 1);
    const bool q = a + 1 < w && b >= 2 && open_at(region, a + 1, b - 2);
    bool below;  // L(a, b-1) rather than L(a-1, b)
    if (p != q)
        below = p;
    else
        below = coinflip();
    const hex_pos target = below ? region.to_global(a, b - 1) : region.to_global(a - 1, b);
    // open_at also reports cells beyond the arrays as closed, so the chosen target may be one of
    // them and must be tested before the write.
    if (in_arrays(target))
        feature_of(target) = feature_of(source);
}

// Takes map coordinates, not level ones. The bounds tests come first so that glyph_at is asked
// only about cells within the lines.
bool outside_or_blank(const vault_placement& placement, const coord_def& local) {
    const map_lines& lines = placement.map.map;
    return local.x < 0 || local.y < 0 || local.x >= lines.width() || local.y >= lines.height() ||
           lines.glyph_at(local) == ' ';
}

constexpr coord_def square_neighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr coord_def hex_neighbours[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, -1}, {-1, 1}};

// The count drops at the threshold: 5 candidates give 5 exits, 6 give 1, 8 give 2, and from 72 on
// the result stays at 10.
int exit_count(int candidates) {
    if (candidates < 6)
        return candidates;
    return std::min(10, candidates / 8 + 1);
}

// At least two of the six neighbours are not solid.
bool meets_open_ground(const hex_pos& p) {
    int open = 0;
    for (hex_vec offset : hex_ring(1, 0)) {
        const hex_pos n = p + offset;
        open += in_arrays(n) && !feature_is_solid(feature_of(n));
    }
    return open >= 2;
}

// The direction is drawn once and kept, so the tunnel is straight. Features other than rock and
// floor are left as they are and the walk carries on past them.
void dig_from(const vault_placement& placement, const coord_def& exit) {
    const hex_vec direction = exit_direction(placement, exit);
    hex_pos p{exit};
    for (int step = 1; step <= exit_dig_steps; ++step) {
        p += direction;
        if (!inside_array_margin(p, 6))
            return;
        dungeon_feature_type& f = feature_of(p);
        // A cell dug in this step is not tested for open ground; the walk ends early only on a
        // cell that was floor already. Floor at step 1 never ends it, since that cell lies right
        // beside the exit.
        if (f == feat::rock_wall)
            f = feat::floor;
        else if (f == feat::floor && step > 1 && meets_open_ground(p))
            return;
    }
}

}  // namespace

void fix_vault_pinches(const hex_region& region) {
    if (region.is_rectangle())
        return;
    for (int a = 0; a < region.size.x; ++a)
        for (int b = 0; b < region.size.y; ++b)
            for (int pass = 0; pass < 2; ++pass)
                if (a >= 1 && b >= 1 && pinched(region, a, b))
                    open_pinch(region, a, b);
}

bool is_passable(const hex_pos& p) {
    if (!inside_array_margin(p, 2))
        return false;
    const int f = feature_of(p);
    return !feature_is_solid(f) || f == feat::closed_door || f == feat::secret_door;
}

bool on_map_edge(const vault_placement& placement, const coord_def& local) {
    if (placement.rotation == -1) {
        for (const coord_def& d : square_neighbours)
            if (outside_or_blank(placement, local + d))
                return true;
        return false;
    }
    for (const coord_def& d : hex_neighbours)
        if (outside_or_blank(placement, local + d))
            return true;
    return false;
}

// Rim cells qualify by being passable; interior cells must also touch a blank, which finds the
// true edge of a map with an irregular outline. Candidates are level cells, and the picks are
// appended to whatever exits already holds.
void choose_vault_exits(const vault_placement& placement, std::vector<coord_def>& exits) {
    const hex_region region = placement.region();
    std::vector<coord_def> candidates;
    for (auto it = region.perimeter_begin(); it != region.perimeter_end(); ++it) {
        const hex_pos p = region.to_global(*it);
        if (is_passable(p))
            candidates.push_back(p.cell);
    }
    const hex_region inner = region.shrunk(1);
    for (const coord_def& local : inner) {
        // Local coordinates of the shrunken region differ from those of the map, so the cell goes
        // through its level position before on_map_edge sees it.
        const hex_pos p = inner.to_global(local);
        if (is_passable(p) && on_map_edge(placement, region.to_local(p)))
            candidates.push_back(p.cell);
    }
    // The count is fixed before the first erase and never exceeds the number of candidates, so
    // random2 always has at least one to draw from. Erasing each pick keeps a cell from being
    // chosen twice.
    for (int n = exit_count(static_cast<int>(candidates.size())); n > 0; --n) {
        const auto pick = candidates.begin() + random2(static_cast<int>(candidates.size()));
        exits.push_back(*pick);
        candidates.erase(pick);
    }
}

// exit is a level cell. The random start of the ring means that two calls for the same exit can
// give different directions when several neighbours qualify.
hex_vec exit_direction(const vault_placement& placement, const coord_def& exit) {
    const hex_region region = placement.region();
    const hex_pos from{exit};
    for (hex_vec offset : hex_ring(1, random2(6)))
        if (outside_or_blank(placement, region.to_local(from + offset)))
            return offset;
    return hex_dir_east.rotated(random2(6));
}

std::vector<coord_def> exit_outside_cells(const vault_placement& placement, const std::vector<coord_def>& exits) {
    std::vector<coord_def> cells;
    for (const coord_def& exit : exits)
        cells.push_back((hex_pos(exit) + exit_direction(placement, exit)).cell);
    return cells;
}

void link_exits_to_floor(const vault_placement& placement) {
    for (const coord_def& outside : exit_outside_cells(placement, placement.exits)) {
        // Each exit draws its own target. (0, 0) is the answer for no cell found, and that exit is
        // then left unjoined.
        const coord_def target = random_cell_with_feature(feat::floor, BMASK_VAULT);
        if (target != coord_def(0, 0))
            join_the_dots_hex_line(hex_pos(outside), hex_pos(target), BMASK_VAULT, true);
    }
}

void dig_from_exits(const vault_placement& placement, const std::vector<coord_def>& exits) {
    for (const coord_def& exit : exits)
        dig_from(placement, exit);
}

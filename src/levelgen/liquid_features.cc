// Lake blobs, lakes, the wide pool, the river and the ragged ellipse.
#include "levelgen/liquid_features.h"

#include <algorithm>

#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/layout_support.h"
#include "world/player.h"

namespace {

constexpr int branch_gehenna = 16;
constexpr int branch_cocytus = 17;
constexpr int lake_attempt_limit = 30000;

int grid(int x, int y) { return current_level.feature_grid[x][y]; }

// Stairs, shops, gates, the Hell exit, monsters and items stay dry.
bool liquid_may_cover(const coord_def& c) {
    const int f = feature_at(c);
    return !(f >= 80 && f <= 161) && f != feat::exit_hell &&
           current_level.monster_grid(c) == NO_MONSTER && current_level.item_grid(c) == NO_ITEM;
}

void flood_cell(const coord_def& c, int feature) {
    if (!one_chance_in(200) && liquid_may_cover(c))
        set_feature(c, feature);
}

// The edges of a lake after one row.
void wander_lake_edges(int& l, int& r, int x1, int x2, bool upper) {
    // In the upper half both edges may move out on every row, in the lower half on one row in 4.
    // Moving in is the reverse: drawn on every row below, but above only one row in 4 once the
    // edge is well inside the box. Lakes thus tend to swell, then shrink.
    if (upper || one_chance_in(4)) {
        if (x1 + 1 < l)
            l -= random2(3);
        if (r < x2 - 1)
            r += random2(3);
    }
    if (!(l >= x2 - 1 || (upper && x1 + 2 < l && !one_chance_in(4))))
        l += random2(3);
    if (!(x1 + 1 >= r || (upper && r < x2 - 2 && !one_chance_in(4))))
        r -= random2(3);
}

void wander_pool_edge(int& edge) {
    if (coinflip())
        edge += random2(3);
    if (coinflip())
        edge -= random2(3);
}

}  // namespace

void lake_blob(int feature, unsigned char x1, unsigned char y1, unsigned char x2,
               unsigned char y2) {
    if (x1 >= x2 - 4 || y1 >= y2 - 4)
        return;
    feature = tame_lava(feature);
    const int g = x2 - x1;
    // The edges may start crossed: for x1 = 10 and x2 = 20, l is 12 to 21 and r is 9 to 18. Rows
    // stay empty until the edges have moved apart.
    int l = x1 + 2 + random2(g);
    int r = x2 - 2 - random2(g);
    for (int y = y1 + 1; y <= y2 - 2; ++y) {
        // The edges can wander past the box, so each row is cut to the columns x1 + 1 to x2 - 2.
        for (int x = std::max<int>(x1 + 1, l); x <= std::min(x2 - 2, r); ++x)
            if (grid(x, y) == feat::floor)
                set_feature(coord_def(x, y), feature);
        wander_lake_edges(l, r, x1, x2, y - y1 < (y2 - y1) / 2);
    }
}

void place_lakes(int feature) {
    if (player_in_branch(branch_cocytus))
        feature = feat::deep_water;
    if (player_in_branch(branch_gehenna))
        feature = feat::lava;
    const int target = 20 + random2avg(9, 2);
    int lakes = 0;
    for (int attempt = 0; attempt < lake_attempt_limit && lakes < target; ++attempt) {
        const int x1 = 6 + random2(86);
        const int y1 = 6 + random2(86);
        const int x2 = x1 + 2 + dice_roll_sum(2, 9);
        const int y2 = y1 + 2 + dice_roll_sum(2, 9);
        // A dug lake is no longer floor, so a later box cannot take in its cells.
        if (count_other_in_rect(x1, y1, x2, y2, feat::floor) != 0)
            continue;
        lake_blob(feature, static_cast<unsigned char>(x1), static_cast<unsigned char>(y1),
                  static_cast<unsigned char>(x2), static_cast<unsigned char>(y2));
        ++lakes;
    }
}

void wide_pool(int feature) {
    if (in_crypt_or_tomb())
        return;
    const int b = random2(82);
    const int c = random2(82);
    const int e = random2(16);
    const int d = random2(12);
    int l = b + 5;
    int r = b + 9 + e;
    for (int y = c + 5; y <= c + d + 12; ++y) {
        wander_pool_edge(l);
        wander_pool_edge(r);
        // The pool has d + 8 rows: in the first half each side moves out by 0 to 2 more per row,
        // in the second half it moves in likewise. With d = 4 that is 6 rows of each.
        if (y - (c + 5) < (d + 8) / 2) {
            r += random2(3);
            l -= random2(3);
        } else {
            r -= random2(3);
            l += random2(3);
        }
        for (int x = l; x < r; ++x)
            if (x >= 5 && x <= 107 && y >= 5 && y <= 107)
                flood_cell(coord_def(x, y), feature);
    }
}

void hex_river(int feature) {
    if (in_crypt_or_tomb())
        return;
    int w = 3 + random2(4);
    const int t = random2(3);
    // i runs along the river and j across it; s, the near edge, starts between -45 - w and 44 - w
    // and drifts by at most one a step.
    int s = random2avg(90, 3) - w - 45;
    for (int i = -50; i <= 50; ++i) {
        if (one_chance_in(3))
            ++s;
        if (one_chance_in(3))
            --s;
        if (coinflip())
            ++w;
        if (coinflip())
            --w;
        w = std::clamp(w, 2, 6);
        for (int j = s; j < s + w; ++j) {
            // Hex components sum to 0, so i and j fix the third. The turn t is drawn once before
            // the loop and gives the whole river one direction.
            const hex_pos cell = level_centre + hex_vec(i, j, -i - j).rotated(t);
            if (!in_map_hexagon(cell, 6, 0))
                continue;
            const bool shallow = w == 2 && feature == feat::deep_water && coinflip();
            flood_cell(cell.cell, shallow ? int{feat::shallow_water} : feature);
        }
    }
}

bool ragged_ellipse(int cx, int cy, int rx, int ry, int feature, int margin) {
    // The ellipse equation is multiplied by rx * rx * ry * ry to stay in whole numbers, so v
    // equals h on the outline.
    const int h = rx * rx * ry * ry;
    for (int x = std::max(cx - rx, margin); x < std::min(cx + rx, hex_array_size - margin); ++x)
        for (int y = std::max(cy - ry, margin); y < std::min(cy + ry, hex_array_size - margin);
             ++y) {
            const int v = (cx - x) * (cx - x) * ry * ry + (cy - y) * (cy - y) * rx * rx;
            // With rx = ry = 4, h is 256 and the limit falls between 128 and 258. A cell 2 from
            // the centre along an axis has v = 64 and is always taken; one 4 away has v = 256 and
            // hardly ever is. What the cell held before is not asked.
            const int roll = dice_roll_sum(2, h) / 4;
            if (roll + h / 2 + random2(3) >= v)
                set_feature(coord_def(x, y), feature);
        }
    return false;
}

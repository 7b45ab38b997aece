/*
 * Answers a line-of-sight request from the last traced window when its inputs are unchanged, and
 * traces again otherwise. The key is the grid's address, the centre, los_radius, and the features
 * and cloud numbers in a box round the centre, plus whether each cloud there is opaque. Any
 * further input that calc_line_of_sight comes to read must be both kept and compared here, or a
 * stale window will be copied.
 */
#include "view/sight_memo.h"

#include <algorithm>
#include <cstring>

#include "core/global_resets.h"
#include "world/cloud.h"

sight_memo view_sight_memo;

void reset_view_sight_memo() { view_sight_memo.clear(); }

static const global_reset_registration reset_view_sight_memo_registration(370, reset_view_sight_memo,
                                                                          {"view_sight_memo"});

namespace {

bool cloud_hides(int cloud) { return cloud < MAX_CLOUDS && cloud_is_opaque(cloud); }

}  // namespace

// A radius of 8 gives 12 columns and 8 rows to each side. Clamping the radius to max_radius also
// keeps the box within the fixed arrays.
sight_memo::box sight_memo::box_round(const hex_pos& centre, int los) {
    const int radius = std::clamp(los, 0, max_radius);
    const int columns = radius + (radius + 1) / 2;
    box b;
    b.x0 = std::max(centre.cell.x - columns, 0);
    b.x1 = std::min(centre.cell.x + columns, hex_array_size - 1);
    b.y0 = std::max(centre.cell.y - radius, 0);
    b.y1 = std::min(centre.cell.y + radius, hex_array_size - 1);
    return b;
}

// The valid test comes first, since area and the kept arrays mean nothing before the first trace.
bool sight_memo::inputs_match(const feature_grid_type& features, const hex_pos& centre) const {
    if (!valid || grid != &features || radius != los_radius || !(centre_ == centre) ||
        !(centre_.cell == centre.cell))
        return false;
    const int rows = area.y1 - area.y0 + 1;
    int at = 0;
    // Columns are packed by the clipped box's height, not by max_rows: with 17 rows, the third
    // column starts at 34. keep_inputs packs them the same way.
    for (int x = area.x0; x <= area.x1; ++x, at += rows) {
        if (std::memcmp(&features[x][area.y0], &features_[at], rows * sizeof(dungeon_feature_type)) != 0 ||
            std::memcmp(&current_level.cloud_grid[x][area.y0], &clouds[at], rows) != 0)
            return false;
    }
    // The same cells hold clouds; their clouds may have changed kind.
    return std::all_of(cover.begin(), cover.end(), [](const cloud_cover& c) {
        // Only opacity counts, so a cloud that changes into another kind with the same opacity
        // still matches.
        return cloud_hides(current_level.cloud_grid[c.x][c.y]) == c.hides;
    });
}

void sight_memo::keep_inputs(const feature_grid_type& features, const hex_pos& centre) {
    grid = &features;
    centre_ = centre;
    radius = los_radius;
    area = box_round(centre, radius);
    cover.clear();
    const int rows = area.y1 - area.y0 + 1;
    int at = 0;
    for (int x = area.x0; x <= area.x1; ++x, at += rows) {
        std::memcpy(&features_[at], &features[x][area.y0], rows * sizeof(dungeon_feature_type));
        std::memcpy(&clouds[at], &current_level.cloud_grid[x][area.y0], rows);
        for (int y = area.y0; y <= area.y1; ++y) {
            const int cloud = current_level.cloud_grid[x][y];
            if (cloud != NO_CLOUD)
                cover.push_back({x, y, cloud_hides(cloud)});
        }
    }
    valid = true;
}

void sight_memo::calc(sight_window& window, const feature_grid_type& features, const hex_pos& centre) {
    if (inputs_match(features, centre)) {
        window = result;
        return;
    }
    calc_line_of_sight(window, features, centre);
    result = window;
    keep_inputs(features, centre);
}

// The view's last line of sight, kept with the features and cloud cover it was traced
// through, so that a redraw with nothing changed round the player (a turn's second redraw,
// as a rule: monsters moving do not change what the player sees through) copies the window
// in place of tracing the rays again.
#pragma once

#include <array>
#include <vector>

#include "view/line_of_sight.h"
#include "view/ray_set.h"

class sight_memo {
public:
    // What calc_line_of_sight fills the window with for these features, the clouds of
    // current_level and los_radius: copied when every input the rays read matches the last
    // trace, traced (and kept) otherwise.
    void calc(sight_window& window, const feature_grid_type& features, const hex_pos& centre);
    void clear() { valid = false; }

private:
    // The storage box that holds every cell within the radius of the centre (and no sight
    // cell lies beyond the ray set's reach), clipped to the arrays; a cube offset of length r
    // moves a storage cell at most r + (r + 1) / 2 columns and r rows.
    struct box {
        int x0 = 0;
        int x1 = -1;
        int y0 = 0;
        int y1 = -1;
    };
    struct cloud_cover {
        int x;
        int y;
        bool hides;
    };

    static box box_round(const hex_pos& centre, int radius);
    bool inputs_match(const feature_grid_type& features, const hex_pos& centre) const;
    void keep_inputs(const feature_grid_type& features, const hex_pos& centre);

    static constexpr int max_radius = ray_set_reach;
    static constexpr int max_columns = 2 * (max_radius + (max_radius + 1) / 2) + 1;
    static constexpr int max_rows = 2 * max_radius + 1;

    bool valid = false;
    const feature_grid_type* grid = nullptr;
    hex_pos centre_;
    int radius = 0;
    box area;
    std::array<dungeon_feature_type, max_columns * max_rows> features_;
    std::array<unsigned char, max_columns * max_rows> clouds;
    // The cells of the box under a cloud, with whether their cloud hides what lies behind.
    std::vector<cloud_cover> cover;
    sight_window result;
};

// The memo of the map view's redraws.
extern sight_memo view_sight_memo;
void reset_view_sight_memo();

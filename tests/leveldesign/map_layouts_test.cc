// The maps the builders draw by depth are each a design of their own: no two stand their walls
// on the same cells, however the grid turns or mirrors one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/random.h"
#include "levelgen/map_glyph_features.h"
#include "names/feature_names.h"
#include "shipped_maps_support.h"
#include "world/terrain_features.h"

namespace {

using wall_cells = std::vector<std::pair<int, int>>;

// A wall of any material or a statue; doors open, so they are no part of the layout.
bool stands_as_wall(int feature) {
    return feature != no_glyph_feature && feature_is_solid(feature) && feature != feat::closed_door &&
           feature != feat::secret_door;
}

// A map's columns and lines are the axial coordinates (q, r) of the hexagonal grid, s = -q - r.
// The grid's twelve turns and mirrors permute (q, r, s) and may negate all three; of the twelve
// images, moved to the origin, the least stands for the layout.
wall_cells normalised(const wall_cells& cells) {
    static constexpr std::array<std::array<int, 3>, 6> orders{{{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {1, 0, 2}, {0, 2, 1}, {2, 1, 0}}};
    wall_cells best;
    for (const auto& order : orders)
        for (int sign : {1, -1}) {
            wall_cells image;
            for (const auto& [q, r] : cells) {
                const std::array<int, 3> cube{q, r, -q - r};
                image.emplace_back(sign * cube[order[0]], sign * cube[order[1]]);
            }
            int low_q = 0, low_r = 0;
            if (!image.empty()) {
                low_q = std::min_element(image.begin(), image.end())->first;
                low_r = std::min_element(image.begin(), image.end(), [](auto a, auto b) { return a.second < b.second; })->second;
            }
            for (auto& [q, r] : image) {
                q -= low_q;
                r -= low_r;
            }
            std::sort(image.begin(), image.end());
            if (best.empty() || image < best)
                best = std::move(image);
        }
    return best;
}

TEST(map_layout_normalising, every_turn_and_mirror_of_a_shape_is_one_layout_and_other_shapes_differ) {
    // An L of three cells on the grid: one step east, then one north-east.
    const wall_cells bent{{0, 0}, {1, 0}, {1, 1}};
    const wall_cells images[] = {
        {{5, 5}, {6, 5}, {6, 6}},      // moved
        {{0, 0}, {0, 1}, {-1, 2}},     // a sixth turn: east becomes north-east, north-east north-west
        {{0, 0}, {-1, 0}, {-1, -1}},   // a half turn
        {{0, 0}, {0, 1}, {1, 1}},      // mirrored across the line q = r
    };
    for (const wall_cells& image : images)
        EXPECT_EQ(normalised(image), normalised(bent));
    // A straight line, and the same L drawn on a square grid's diagonal, are other layouts.
    EXPECT_NE(normalised({{0, 0}, {1, 0}, {2, 0}}), normalised(bent));
    EXPECT_NE(normalised({{0, 0}, {1, 0}, {0, 1}}), normalised(bent));
}

// Two maps that may keep one layout, and why.
struct shared_layout {
    const char* first;
    const char* second;
    const char* reason;
};
constexpr std::array<shared_layout, 0> allowed_pairs{};

class map_layouts_test : public shipped_maps_fixture {
protected:
    // The cells the prepared map walls in; the draw is seeded so a map with random walls keeps one.
    static wall_cells wall_layout(const map_def& registered) {
        seed_rng(1);
        map_def copy;
        if (!prepare(registered, copy).empty())
            return {};
        const map_def::map_feature_finder finder{copy};
        wall_cells cells;
        for (int y = 0; y < copy.map.height(); ++y)
            for (int x = 0; x < copy.map.width(); ++x)
                if (stands_as_wall(finder(coord_def(x, y))))
                    cells.emplace_back(x, y);
        return normalised(cells);
    }
};

TEST_F(map_layouts_test, no_two_maps_chosen_by_depth_share_a_wall_layout) {
    std::map<wall_cells, std::vector<const map_def*>> by_layout;
    int maps = 0;
    for (const map_def& map : map_list)
        if (chosen_by_depth(map)) {
            by_layout[wall_layout(map)].push_back(&map);
            ++maps;
        }
    ASSERT_GT(maps, 100);

    std::set<std::pair<std::string, std::string>> allowed;
    for (const shared_layout& pair : allowed_pairs)
        allowed.emplace(std::min<std::string>(pair.first, pair.second), std::max<std::string>(pair.first, pair.second));
    std::set<std::pair<std::string, std::string>> used;
    std::ostringstream offending;
    int offences = 0;
    for (const auto& [layout, sharing] : by_layout)
        for (std::size_t i = 0; i < sharing.size(); ++i)
            for (std::size_t j = i + 1; j < sharing.size(); ++j) {
                const map_def* a = sharing[i];
                const map_def* b = sharing[j];
                if (b->name < a->name)
                    std::swap(a, b);
                if (allowed.count({a->name, b->name})) {
                    used.emplace(a->name, b->name);
                    continue;
                }
                ++offences;
                offending << "\n  " << a->name << " (" << a->defined_at.file << ") and " << b->name << " ("
                          << b->defined_at.file << "), " << layout.size() << " wall cells";
            }
    EXPECT_EQ(offences, 0) << by_layout.size() << " layouts among " << maps << " maps; sharing one:"
                           << offending.str();
    // A pair named here that no longer shares its layout is named for nothing.
    for (const auto& pair : allowed)
        EXPECT_TRUE(used.count(pair)) << pair.first << " and " << pair.second << " no longer share a layout";
}

}  // namespace

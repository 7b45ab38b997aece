// The island level of the Shoals: islands in deep water, shallow rims and shoals, and its staircases or rune vault.
#include "levelgen/shoals_layout.h"

#include <algorithm>

#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "leveldesign/map_def.h"
#include "leveldesign/map_registry.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/layout_support.h"
#include "levelgen/liquid_features.h"
#include "levelgen/random_vaults.h"
#include "levelgen/vault_builder.h"
#include "world/player.h"
#include "ui/message.h"

namespace {

// Fills a rectangle with deep water, raises separate floor islands in it, then softens the coast
// with shallow water before any staircase or vault is placed. The island centres are kept because
// the bottom level puts its staircases on the first and a vault on each of the others. Higher
// levels scatter staircases over random floor instead. Failed searches set level_veto, which stops
// the island and vault loops.
constexpr int max_islands = 10;
constexpr int water_x1 = shoals_margin, water_y1 = shoals_margin;
// Exclusive ends of the water rectangle.
constexpr int water_x2 = 74, water_y2 = 64;
constexpr int island_attempts = 100;
constexpr int growth_passes = 6;

constexpr int water_stuck = 66;


template <typename F>
void for_water_cells(F f) {
    for (int x = water_x1; x < water_x2; ++x)
        for (int y = water_y1; y < water_y2; ++y)
            f(x, y);
}

void place_island(int margin, int count, int radius, coord_def centres[], int i) {
    // For a margin of 6 half is 53, so 111 - 2 * 53 leaves 5 and the random ranges below stay
    // positive.
    const int half = (112 - margin) / 2;
    const int a = std::clamp((2 * radius + dice_roll_sum(3, radius)) / 4, 4, half);
    const int b = std::min(dice_roll_sum(2, a) / 3 + a, half);
    // This is a squared distance. Four islands of radius 12 start at 144 * 3 = 432, or nearly 21
    // cells apart.
    int spacing = radius * radius * (count / 3 + 2);
    for (int draw = 0;; ++draw) {
        if (draw == layout_search_limit) {
            level_veto = true;
            return;
        }
        // The centre lies at least b from both ends of 0 to 110, so the ellipse's nominal width
        // fits.
        const int x = b + random2(111 - 2 * b);
        const coord_def c(x, a + random2(111 - 2 * a));
        bool spaced = true;
        for (int j = 0; j < i; ++j)
            spaced = spaced && hex_distance_sq(c.x, c.y, centres[j].x, centres[j].y) >= spacing;
        // Each draw lowers the spacing by 1 with a chance of (count - 1) / count, so crowded
        // levels settle for closer islands. The current draw was already judged by the old value.
        if (random2(count) != 0 && spacing != 0)
            --spacing;
        if (spaced) {
            centres[i] = c;
            break;
        }
    }
    ragged_ellipse(centres[i].x, centres[i].y, b, a, feat::floor, margin);
}

void lay_islands(int count, int radius, coord_def centres[]) {
    for (int attempt = 0; attempt < island_attempts; ++attempt) {
        // Refilling with water wipes the islands of the previous attempt before new ones are laid.
        for_water_cells([](int x, int y) { set_feature(x, y, feat::deep_water); });
        place_islands(shoals_margin, count, radius, centres);
        // A land count equal to count means that no islands have merged or split. If no attempt
        // reaches that, the last layout stands without a veto.
        if (level_veto || count_land_areas(shoals_margin) == count)
            return;
    }
}

void add_shallow_rims() {
    for_water_cells([](int x, int y) {
        if (feature_at(x, y) != feat::deep_water)
            return;
        const int floors = count_around(x, y, feat::floor);
        // The right side is 0, 1 or 2. A cell with no floor beside it never changes, one floor
        // neighbour succeeds 11 times in 18, two 8 times in 9, and three or more always.
        if (floors > random2(random2(3) + 1))
            set_feature(x, y, feat::shallow_water);
    });
}

void add_shallows() {
    for (int i = 0; i < 8; ++i) {
        const int w = 3 + random2(3);
        const int h = 3 + random2(3);
        // A patch ends at x 70 and y 60 at most, inside the water rectangle.
        const int x = 8 + random2(58);
        const int y = 8 + random2(48);
        // Only patches wholly in deep water are used, so islands and their rims are left alone.
        if (count_other_in_rect(x, y, x + w, y + h, feat::deep_water) != 0)
            continue;
        for (int cx = x; cx < x + w; ++cx)
            for (int cy = y; cy < y + h; ++cy)
                if (!one_chance_in(3))
                    set_feature(cx, cy, feat::shallow_water);
    }
}

// Shallow water creeps into the deep, through two marker features.
void grow_shallows() {
    const int stuck = water_stuck;
    const int fresh = feat::lava;
    // The rectangle must hold neither marker beforehand, because both end up as shallow water.
    replace_in_rect(water_x1, water_y1, water_x2, water_y2, feat::shallow_water, stuck);
    for (int pass = 0; pass < growth_passes; ++pass) {
        for_water_cells([&](int x, int y) {
            if (feature_at(x, y) != feat::deep_water)
                return;
            const int d = count_around(x, y, stuck);
            // Fewer than three stuck neighbours never suffice. Three give 1/3 * 1/2 = 1/6, and six
            // give 1/3.
            if (random2(d) > 1 && coinflip())
                set_feature(x, y, fresh);
        });
        // Fresh cells start to count only after the scan, so growth is one ring per pass. Writing
        // stuck directly would let it run on along the scan order.
        replace_in_rect(water_x1, water_y1, water_x2, water_y2, fresh, stuck);
    }
    replace_in_rect(water_x1, water_y1, water_x2, water_y2, stuck, feat::shallow_water);
}

void place_on_random_floor(int feature) {
    for (int draw = 0; draw < layout_search_limit; ++draw) {
        const int x = random2(80);
        const int y = random2(70);
        // Taking floor only keeps a staircase from replacing an earlier one.
        if (feature_at(x, y) == feat::floor) {
            set_feature(x, y, feature);
            return;
        }
    }
    level_veto = true;
}

// Draws until a map with (or without) the tag comes up and is placed on the island.
bool place_island_vault(const shoals_maps& maps, const coord_def& centre, bool want_rune) {
    for (int draw = 0; draw < shoals_map_draw_limit; ++draw) {
        const int map = maps.choose();
        // The sign test comes first because has_tag may use the number as an index into map_list.
        if (map < 0 || maps.has_tag(map, "has_rune") != want_rune)
            continue;
        // The first matching map decides: if it does not fit, false is returned with no redraw and
        // no veto.
        return maps.place(map, centre);
    }
    mpr(want_rune ? "No minivault carrying the rune could be found for the Shoals."
                  : "No minivault could be found for an island of the Shoals.",
        MSGCH_DIAGNOSTICS);
    level_veto = true;
    return false;
}

void bottom_level_features(int count, const coord_def centres[], const shoals_maps& maps) {
    const coord_def c = centres[0];
    set_feature(c.x, c.y, feat::stone_stairs_up_i);
    set_feature(c.x + 1, c.y, feat::stone_stairs_up_ii);
    set_feature(c.x - 1, c.y, feat::stone_stairs_up_iii);
    // If the rune vault fails, the remaining islands are left without vaults.
    if (count < 2 || !place_island_vault(maps, centres[1], true))
        return;
    for (int i = 2; i < count && !level_veto; ++i)
        place_island_vault(maps, centres[i], false);
}

}  // namespace

void place_islands(int margin, int count, int radius, coord_def centres[]) {
    // Islands go in one by one, since each is spaced against those before it. The limit matches
    // the size of the centres array in shoals_builder.
    for (int i = 0; i < std::min(count, max_islands) && !level_veto; ++i)
        place_island(margin, count, radius, centres, i);
}

shoals_maps game_shoals_maps() {
    return shoals_maps{[] { return choose_place_map(true); },
                       [](int map, const std::string& tag) { return map_list[map].map_has_tag(tag); },
                       [](int map, const coord_def& centre) {
                           return build_minivaults(you.depth, map, true, false, false, centre);
                       }};
}

void shoals_builder(int level_number, const shoals_place& place, const shoals_maps& maps) {
    (void)level_number;
    const bool at_bottom = place.depth_in_branch == place.branch_levels;
    int count = place.depth_in_branch + 1;
    // With the default five levels the bottom has 6 to 8 islands.
    if (at_bottom)
        count += random2(3);
    count = std::min(count, max_islands);
    // More islands mean smaller ones: 2 give radius 20, 4 give 12 and 10 give 5.
    const int radius = 50 / count - (count == 2 ? 5 : 0);
    coord_def centres[max_islands];
    lay_islands(count, radius, centres);
    if (level_veto)
        return;
    // The order matters: rims and patches are the seeds from which grow_shallows spreads.
    add_shallow_rims();
    add_shallows();
    grow_shallows();
    if (at_bottom) {
        bottom_level_features(count, centres, maps);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        place_on_random_floor(feat::stone_stairs_down_i + i);
        place_on_random_floor(feat::stone_stairs_up_i + i);
    }
}

void shoals_builder(int level_number) {
    shoals_builder(level_number, shoals_place{current_depth_in_branch(), your_branch().depth},
                   game_shoals_maps());
}

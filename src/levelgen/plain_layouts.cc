// Whole-level layouts drawn on an empty level: the city of blocks, the plain layouts by kind and open lakes.
#include "levelgen/plain_layouts.h"

#include "core/hex_region.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/hex_caves.h"
#include "levelgen/hex_hall_tunnels.h"
#include "levelgen/hex_room_layouts.h"
#include "levelgen/level_passes.h"
#include "levelgen/liquid_features.h"
#include "levelgen/room_chains.h"
#include "levelgen/themed_rooms.h"

namespace {

// Builds complete levels by turning rock into floor, adding walls or water, and placing staircases
// once the open ground is settled. The city cuts a hexagon into areas, trims each to a random
// block and walls it. The layouts by kind hand the carving to a builder and act on the number it
// returns: 1 asks for caves, 2 for staircases, 3 for both. The opening steps replace rock wall
// alone, so other features already on the level stay.
constexpr int city_area_size = 17;

int draw_city_wall() {
    const int r = random2(8);
    // Of the eight rolls, 5 to 7 give rock, 2 to 4 stone, and 0 or 1 metal; the crystal roll then
    // overrides whichever came up.
    int wall = r >= 5 ? int{feat::rock_wall} : r >= 2 ? int{feat::stone_wall} : int{feat::metal_wall};
    if (one_chance_in(100))
        wall = feat::green_crystal_wall;
    return wall;
}

// The thirty areas in sextant order, five per sextant.
hex_region city_area(int sextant, int area) {
    const hex_vec a = (hex_dir_east * 16 - hex_dir_southwest * 16).rotated(sextant);
    const hex_vec b = (hex_dir_east * 48).rotated(sextant);
    const int n = city_area_size;
    switch (area) {
    case 0: return hex_region(level_centre, n, n, sextant);
    case 1: return hex_region(level_centre + a, n, n, (sextant + 4) % 6);
    case 2: return hex_region(level_centre + a, n, n, (sextant + 5) % 6);
    case 3: return hex_region(level_centre + b, n, n, (sextant + 3) % 6);
    // The last two arguments cut this area to a triangle. city_builder passes triangle as true for
    // index 4 alone, so the two must change together.
    default: return hex_region(level_centre + a, n, n, sextant, -16, 0);
    }
}

hex_region draw_city_block(const hex_region& area, bool triangle) {
    const int w = area.size.x;
    const int h = area.size.y;
    if (triangle) {
        // With a side of 17 each trim is 0 to 4, so n runs from 8 to 16 and the triangle stays
        // inside its area.
        const int k = random2avg(w / 3, 2);
        const int n = w - 1 - k - random2avg(w / 3, 2);
        return hex_region::triangle(area.to_global(k, k), n, area.orientation);
    }
    const int dx = random2avg(w / 3, 2);
    const int dy = random2avg(h / 3, 2);
    const int height = h - dy - random2avg(h / 3, 2);
    const int width = w - dx - random2avg(w / 3, 2);
    return hex_region(area.to_global(dx, dy), width, height, area.orientation);
}

// 0 leaves the block open.
int draw_block_wall(int city_wall) {
    // Rolls 0 to 39 leave the block open, 40 to 45 give metal, 46 to 54 rock, 55 to 63 stone, and
    // the other 216 the city's own wall.
    const int r = random2(280);
    if (r < 40)
        return 0;
    int wall = r >= 64   ? city_wall
               : r >= 55 ? int{feat::stone_wall}
               : r >= 46 ? int{feat::rock_wall}
                         : int{feat::metal_wall};
    if (one_chance_in(250))
        wall = feat::green_crystal_wall;
    return wall;
}

void build_city_area(const hex_region& area, bool triangle, int city_wall, int level_number) {
    const hex_region block = draw_city_block(area, triangle);
    const int wall = draw_block_wall(city_wall);
    if (wall != 0)
        walled_hex_room(block, wall);
    // The test ignores wall, so an open block can hold an inner room too.
    if (block.size.x > 5 && block.size.y > 5 && one_chance_in(8)) {
        walled_hex_room(block.shrunk(2), city_wall);
        if (one_chance_in(3))
            scatter_items_region(block.shrunk(3), level_number);
    }
}

int run_layout_kind(int kind) {
    // Kinds without a case, such as 3 and 7 to 12, become random rooms.
    switch (kind) {
    case 2:
        return carve_cross();
    case 4:
        return hex_rooms_layout(hex_region(), random_wall_kind);
    case 5:
        if (one_chance_in(9))
            return tunnel_layout();
        return random_rooms_layout();
    case -5:
        return tunnel_layout();
    default:
        return random_rooms_layout();
    }
}

}  // namespace

void place_stair_pairs(int n) {
    // An entry vault with no tag is the bare feature on empty floor.
    for (int i = 0; i < n; ++i) {
        // The flights are consecutive feature values: n = 3 gives 82 to 84 and 86 to 88. An n
        // above 4 would run the first series into the second.
        place_feature_on_empty_floor(feat::stone_stairs_down_i + i);
        place_feature_on_empty_floor(feat::stone_stairs_up_i + i);
    }
}

void city_builder(int level_number) {
    region_replace(hex_region::hexagon(level_centre, 49), feat::rock_wall, feat::floor, 0);
    const int city_wall = draw_city_wall();
    for (int s = 0; s < 6; ++s)
        for (int area = 0; area < 5; ++area)
            build_city_area(city_area(s, area), area == 4, city_wall, level_number);
    place_stair_pairs(coinflip() ? 2 : 1);
}

void layout_by_kind(int level_number, int kind) {
    const int material = one_chance_in(3) ? int{feat::metal_wall} : int{feat::stone_wall};
    if (kind == 0)
        kind = 1 + random2(12);
    int result = 0;
    if (kind == 1)
        build_hex_caves(level_number, false);
    else if (kind == 6 || kind == -6)
        build_hex_pillar_hall(level_number);
    else
        result = run_layout_kind(kind);
    // Staircases are skipped here because place_stair_pairs supplies them below, after the caves
    // have added floor.
    if (result == 1 || result == 3)
        dig_caves(true, 0, coinflip());
    if (result == 2 || result == 3)
        place_stair_pairs(coinflip() ? 4 : 3);
    // This must come last: dig_caves opens rock wall only and would find none to dig after the
    // swap.
    if (one_chance_in(20))
        replace_in_box(0, 0, 111, 111, feat::rock_wall, material, 0);
}

void open_lakes_builder() {
    replace_in_box(10, 10, 69, 59, feat::rock_wall, feat::floor, 0);
    place_lakes(feat::deep_water);
    if (one_chance_in(3)) {
        if (coinflip())
            hex_river(feat::deep_water);
        else
            wide_pool(feat::deep_water);
    }
    place_stair_pairs(coinflip() ? 4 : 3);
}

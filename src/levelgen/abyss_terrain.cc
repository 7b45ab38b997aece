// The Abyss's terrain: the first chaos, fresh areas over wiped cells, a feature near a cell and new level colours.
#include "levelgen/abyss_terrain.h"

#include <array>

#include "world/level_state.h"
#include "world/map_memory_cell_reset.h"
#include "core/random.h"
#include "items/level_items.h"
#include "items/random_item.h"
#include "names/feature_names.h"
#include "levelgen/layout_support.h"

namespace {

// Builds the Abyss's ground from weighted random draws. The first chaos overwrites its whole
// square, while later areas fill only cells whose feature is 0, so ground that a caller left in
// place survives apart from rare exits and altars. An area is made in a fixed order: optional
// rooms, scattered floor, then a fill from a small table drawn once for that area. Each step takes
// wiped cells away from the next, so the fill has to come last.
constexpr int wiped = 0;
constexpr int area_item_limit = 150;
constexpr int colour_draw_limit = 1000;

// For r from 0 to 3999 this gives 3000 parts floor, 599 rock, 300 stone, 100 metal and a single
// door.
int chaos_feature(int r) {
    if (r > 999)
        return feat::floor;
    if (r > 400)
        return feat::rock_wall;
    if (r > 100)
        return feat::stone_wall;
    return r > 0 ? int{feat::metal_wall} : int{feat::closed_door};
}

// For r from 0 to 9999, rock takes 5073 parts, stone 2008, metal 914, lava 722, shallow water 666,
// deep water 601 and doors 16. Floor is absent because lay_floor has already dealt it out.
int replacement_feature(int r) {
    if (r > 4926)
        return feat::rock_wall;
    if (r > 2918)
        return feat::stone_wall;
    if (r > 2004)
        return feat::metal_wall;
    if (r > 1282)
        return feat::lava;
    if (r > 616)
        return feat::shallow_water;
    return r > 15 ? int{feat::deep_water} : int{feat::closed_door};
}


void clear_map_memory() {
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            reset_map_memory_cell(current_level.map_memory[x][y]);
}

bool rect_all_wiped(int x, int y, int w, int h) {
    // The bounds test must precede the feature lookup. One bad cell refuses the whole room, so
    // rooms are neither clipped nor laid over kept ground or each other.
    for (int cx = x; cx < x + w; ++cx)
        for (int cy = y; cy < y + h; ++cy)
            if (!in_bounds(cx, cy) || feature_at(cx, cy) != wiped)
                return false;
    return true;
}

void open_rooms() {
    const int rooms = random2(10) + 1;
    for (int i = 0; i < rooms; ++i) {
        const int x = random2(92) + 10;
        const int y = random2(92) + 10;
        const int w = random2(10) + 1;
        const int h = random2(10) + 1;
        // Each round has this one chance in 100 of ending the rooms early.
        if (one_chance_in(100))
            return;
        if (!rect_all_wiped(x, y, w, h))
            continue;
        for (int cx = x; cx < x + w; ++cx)
            for (int cy = y; cy < y + h; ++cy)
                set_feature(cx, cy, feat::floor);
    }
}

// One item in 200 of the new floor: a rune one time in 200, else anything.
bool make_area_item(int x, int y) {
    int index = one_chance_in(200) ? make_random_item(1, 13, 21, true, 51, 51)
                                   : make_random_item(1, 255, 255, true, 51, 250);
    if (index == NO_ITEM)
        return false;
    move_item_to_grid(index, x, y);
    return true;
}

void lay_floor(int x1, int y1, int x2, int y2, int floor_chance) {
    int items = 0;
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y) {
            // The comparison includes floor_chance itself: 30 gives floor for 31 draws in 100, and
            // 99 turns every wiped cell to floor.
            if (feature_at(x, y) != wiped || random2(100) > floor_chance)
                continue;
            set_feature(x, y, feat::floor);
            // The limit is tested first, and only items really made count towards it.
            if (items < area_item_limit && one_chance_in(200) && make_area_item(x, y))
                ++items;
        }
}

int draw_abyss_altar() {
    // At most thirteen of every fourteen draws are refused, so this ends quickly; the bound
    // only guards the loop.
    int altar = feat::altar_zin;
    for (int draw = 0; draw < colour_draw_limit; ++draw) {
        altar = 180 + random2(14);
        if (altar != feat::altar_zin && altar != feat::altar_shining_one && altar != feat::altar_elyvilon)
            break;
    }
    // Half the altars are Lugonu's whatever the loop drew.
    return coinflip() ? int{feat::altar_lugonu} : altar;
}

void fill_and_sprinkle(int x1, int y1, int x2, int y2, const std::array<int, 5>& table) {
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y) {
            if (feature_at(x, y) == wiped)
                set_feature(x, y, table[random2(5)]);
            // These two rolls apply to every cell, kept ground included, and an altar replaces an
            // exit rolled just before. Over the 93 by 93 cells of a new area they average about
            // 1.2 exits and 0.9 altars.
            if (one_chance_in(7500))
                set_feature(x, y, feat::exit_abyss);
            if (one_chance_in(10000))
                set_feature(x, y, draw_abyss_altar());
        }
}

unsigned char draw_new_colour(unsigned char old) {
    int colour = random_colour_no_cyan_brown();
    for (int draw = 0; draw < colour_draw_limit && (colour == old || colour == 7 || colour == 15); ++draw)
        colour = random_colour_no_cyan_brown();
    return static_cast<unsigned char>(colour);
}

}  // namespace

void generate_abyss() {
    for (int x = 5; x <= 106; ++x)
        for (int y = 5; y <= 106; ++y)
            set_feature(x, y, chaos_feature(random2(4000)));
    // A quarter of the chaos is not floor, so the anchor is cleared after the loop.
    set_feature(abyss_anchor, feat::floor);
    if (one_chance_in(5))
        place_feature_near(abyss_anchor, 8, feat::floor, feat::altar_lugonu, 50);
}

bool place_feature_near(const coord_def& centre, int radius, int on, int value, int tries) {
    for (int i = 0; i < tries; ++i) {
        const int dy = random_range(-radius, radius);
        const int dx = random_range(-radius, radius);
        const coord_def c(centre.x + dx, centre.y + dy);
        // Draws come from a square and are cut to a circle in array coordinates, not hex distance.
        // With radius 8 the limit is 65, so an offset of (8,1) passes and (8,2) is refused. A
        // refused draw still uses up a try.
        if (c == centre || dx * dx + dy * dy > radius * radius + 1 || !in_bounds(c.x, c.y) ||
            feature_at(c) != on)
            continue;
        set_feature(c, value);
        return true;
    }
    return false;
}

void abyss_generate_area(int x1, int y1, int x2, int y2) {
    const int floor_chance = random2(70) + 30;
    clear_map_memory();
    std::array<int, 5> table;
    // The five entries may repeat, which gives each area its own character: three rock entries
    // make rock about 60 percent of the fill.
    for (int& entry : table)
        entry = replacement_feature(random2(10000));
    if (one_chance_in(3))
        open_rooms();
    lay_floor(x1, y1, x2, y2, floor_chance);
    fill_and_sprinkle(x1, y1, x2, y2, table);
}

void set_abyss_colours() {
    // Each colour is compared only with its own old value, so rock and floor may come out alike.
    current_level.rock_colour = draw_new_colour(current_level.rock_colour);
    current_level.floor_colour = draw_new_colour(current_level.floor_colour);
}

// The labyrinth's maze, its centre and its entrance marker.
#include "levelgen/labyrinth_maze.h"

#include <algorithm>
#include <array>
#include <memory>

#include "world/level_state.h"
#include "core/random.h"
#include "items/level_items.h"
#include "items/random_item.h"
#include "names/feature_names.h"
#include "leveldesign/plain_map_markers.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/layout_support.h"
#include "levelgen/map_fitting.h"
#include "levelgen/themed_rooms.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Carves a maze into the rock of a region and supplies the steps that furnish it: a centre with
// treasure and a minotaur, and a marker on a distant floor cell. The steps share the feature grid,
// where rock means not yet carved and floor means reached. The carving therefore has to come
// first, since the search for a far cell accepts only floor.
constexpr int far_floor_draws = 2000;
constexpr int no_race = 250;
// By random2(11): weapons, armour, missiles, wands, miscellaneous, scrolls, jewellery, books,
// staves, weapons, armour.
constexpr std::array<int, 11> treasure_classes{0, 2, 1, 3, 13, 6, 7, 10, 11, 0, 2};

// One call of the recursive carver: its shuffled steps and the steps it put off.
struct maze_frame {
    coord_def cell;
    std::vector<coord_def> steps;
    std::vector<coord_def> deferred;
    // Position in steps, kept in the frame so that the cell resumes where it stopped once a branch
    // is finished.
    std::size_t next_step = 0;
    std::size_t next_deferred = 0;
};

maze_frame enter_cell(const coord_def& c, const hex_region& region) {
    return maze_frame{c, shuffled_maze_steps(c, region), {}, 0, 0};
}

}  // namespace

void widen_maze_span(int n, int& start, int& extent) {
    // With n = 3 the start moves back 4 and the extent grows by 8; n = 9 is cut to 6. An even
    // shift keeps the parity of the start.
    n = std::min(n, 6);
    if (n % 2 != 0)
        ++n;
    start -= n;
    extent += 2 * n;
}

std::vector<coord_def> shuffled_maze_steps(const coord_def& c, const hex_region& region) {
    std::vector<coord_def> left;
    for (const coord_def& d : {coord_def(0, -2), coord_def(-2, 0), coord_def(2, 0), coord_def(0, 2)})
        if (region.contains(hex_pos(c + d)))
            left.push_back(c + d);
    std::vector<coord_def> order;
    while (!left.empty()) {
        const int i = random2(static_cast<int>(left.size()));
        order.push_back(left[i]);
        left.erase(left.begin() + i);
    }
    return order;
}

void carve_maze_from(const coord_def& c, const hex_region& region) {
    std::vector<maze_frame> stack;
    // The first cell is not dug here; if it is rock, it is dug when a neighbouring cell steps back
    // to it.
    stack.push_back(enter_cell(c, region));
    while (!stack.empty()) {
        maze_frame& top = stack.back();
        if (top.next_step < top.steps.size()) {
            const coord_def n = top.steps[top.next_step++];
            // Anything but rock was reached earlier or belongs to something else. Skipping it
            // keeps passages from joining into loops.
            if (feature_at(n) != feat::rock_wall)
                continue;
            set_feature(n, feat::floor);
            // Opens the cell between: a step from (4, 6) to (4, 8) digs (4, 7) as well.
            set_feature((top.cell + n) / 2, feat::floor);
            // A deferred cell is already floor, so no other branch can claim it before its turn.
            if (one_chance_in(5))
                top.deferred.push_back(n);
            else
                stack.push_back(enter_cell(n, region));  // top is not used after this
            continue;
        }
        if (top.next_deferred < top.deferred.size()) {
            // Copied out first, because the push may move the frames in memory.
            const coord_def d = top.deferred[top.next_deferred++];
            stack.push_back(enter_cell(d, region));
            continue;
        }
        stack.pop_back();
    }
}

coord_def carve_maze(const hex_region& region) {
    carve_maze_from(random_cell_in_region(region).cell, region);
    hex_pos end;
    for (int draw = 0; draw < layout_search_limit; ++draw) {
        end = random_cell_in_region(region);
        if (feature_at(end) == feat::floor)
            return end.cell;
    }
    // The cell returned here is just the last one drawn and not floor, so a caller has to check
    // level_veto.
    level_veto = true;
    return end.cell;
}

void place_treasure_pile(const coord_def& cell) {
    const int count = 8 + random2avg(9, 2);
    for (int i = 0; i < count; ++i) {
        const int item_class = treasure_classes[static_cast<std::size_t>(random2(11))];
        int index = make_random_item(1, item_class, ITEM_ANY, true, 3 * you.depth, no_race);
        // An item that could not be made is skipped, leaving a smaller pile.
        if (index != NO_ITEM)
            move_item_to_grid(index, cell.x, cell.y);
    }
}

void place_labyrinth_centre(const coord_def& cell) {
    place_treasure_pile(cell);
    place_sleeping_monster(MONS_MINOTAUR, cell.x, cell.y);
    set_feature(cell, feat::rock_stairs_up);
}

int fit_map_simple(int map_index, vault_placement& placement) {
    // The glyph grid lives on the heap and is dropped on return; only the placement and the result
    // remain.
    auto scratch = std::make_unique<map_glyph_grid>();
    return fit_map_on_level(*scratch, placement, map_index, false, false);
}

coord_def find_far_floor(const hex_region& region, const coord_def& centre) {
    for (int draw = 0; draw < far_floor_draws; ++draw) {
        const hex_pos p = random_cell_in_region(region);
        // 400 is the square of 20: an offset of (16, 12) gives 256 + 144 and just passes.
        if (feature_at(p) == feat::floor && (p.cell - centre).squared_length() >= 400 &&
            !masked_cell_near(p.cell, 4, BMASK_VAULT))
            return p.cell;
    }
    return coord_def();
}

void mark_labyrinth_entrance(const hex_region& region, const coord_def& centre) {
    const coord_def cell = find_far_floor(region, centre);
    // Also turns away the (0, 0) that stands for no cell found.
    if (in_bounds(cell))
        current_level.markers.add(new map_feature_marker(cell, feat::enter_labyrinth));
}

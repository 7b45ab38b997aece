// Box rooms with doors, octagons, the big room and octagonal pools.
#include "levelgen/box_rooms.h"

#include <algorithm>
#include <vector>

#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/layout_support.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

constexpr int branch_dis = 15;
constexpr int branch_gehenna = 16;
constexpr int branch_cocytus = 17;
constexpr int branch_tartarus = 18;

int grid(int x, int y) { return current_level.feature_grid[x][y]; }
bool wall(int x, int y) { return is_plain_wall_feature(grid(x, y)); }
bool door(int x, int y) { return grid(x, y) == feat::closed_door; }

struct door_entry {
    coord_def cell;
    // As box_edge_door_state returned it, and set to 2 once add_box_doors puts a door there.
    int state;
};

// Corners are left out. Listing is not read-only: box_edge_door_state may turn a cell into a door,
// and cells examined later see that door.
std::vector<door_entry> box_edge_states(int x1, int x2, int y1, int y2) {
    std::vector<door_entry> entries;
    for (int x = x1 + 1; x <= x2 - 1; ++x) {
        entries.push_back({{x, y1}, box_edge_door_state(x, y1)});
        entries.push_back({{x, y2}, box_edge_door_state(x, y2)});
    }
    for (int y = y1 + 1; y <= y2 - 1; ++y) {
        entries.push_back({{x1, y}, box_edge_door_state(x1, y)});
        entries.push_back({{x2, y}, box_edge_door_state(x2, y)});
    }
    return entries;
}

int count_state(const std::vector<door_entry>& entries, int state) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](const door_entry& e) { return e.state == state; }));
}

// The cells the octagon covers, column by column, given to f.
template <typename F>
void for_octagon_cells(const special_room& box, int o, F f) {
    // The cut at the top and bottom of the current column. Columns and rows stop before x2 and y2,
    // and a cut too deep for the height simply gives no cells.
    int c = o;
    for (int x = box.x1; x < box.x2; ++x) {
        for (int y = box.y1 + c; y < box.y2 - c; ++y)
            f(x, y);
        // Both tests read the cut of the column just done.
        const bool widen = x > box.x2 - o;
        // The decrement runs before the widening, so the cut grows by one net a column, except
        // from 0, where it jumps to 2. With o = 3 and ten columns the cuts are 3, 2, 1, 0, 0, 0,
        // 0, 0, 0, 2.
        if (c > 0)
            --c;
        if (widen)
            c += 2;
    }
}

// The ranges keep the box within x 8 to 66 and y 8 to 56.
special_room draw_big_box() {
    special_room box;
    box.x1 = 8 + random2(30);
    box.y1 = 8 + random2(22);
    box.x2 = box.x1 + 20 + random2(10);
    box.y2 = box.y1 + 20 + random2(8);
    return box;
}

int deep_liquid(int level_number) {
    // Lava needs a roll of 14 or more, so it starts at level 15 with 1 in 15; at level 20 it is 6
    // in 20.
    return random2(level_number) > 13 ? int{feat::lava} : int{feat::deep_water};
}

// The octagon that may start a big room; the feature to go on with, or 0 when it ends there.
int big_room_octagon(int level_number) {
    const int cut = 5 + random2(20);
    const special_room box = draw_big_box();
    // The second test never passes below level 8 and always does from level 15; between them it
    // grows likelier with depth.
    if (!(one_chance_in(5) && 8 + random2(8) <= level_number)) {
        octagon_fill(box, cut, feat::floor);
        return 0;
    }
    const int feature = level_number >= 8 ? deep_liquid(level_number) : int{feat::lava};
    octagon_fill(box, cut, feature);
    return feature;
}

// The box is taken by value, so the caller's corners stay as they were.
void nested_boxes(special_room box) {
    for (;;) {
        // Each side moves in by 2 to 4 cells, which leaves at least one cell between successive
        // outlines and guarantees that the loop ends.
        box.x1 += 2 + random2(3);
        box.y1 += 2 + random2(3);
        box.x2 -= 2 + random2(3);
        box.y2 -= 2 + random2(3);
        // Tested before building: an outline needs its corners at least 4 apart in both
        // directions.
        if (box.x2 - 3 <= box.x1 || box.y2 - 3 <= box.y1)
            return;
        walled_box_room(box.x1, box.x2, box.y1, box.y2, feat::stone_wall);
    }
}

// Later tests override earlier ones, so their order is part of the odds. Up to level 5 the tests
// on depth all fail and deep water remains; the branch tests come last and overrule any roll.
int pool_feature(int level_number) {
    int f = feat::deep_water;
    if (5 + random2(5) < level_number && coinflip())
        f = feat::shallow_water;
    // Turns some of the shallow pools back to deep water, from level 11 on.
    if (10 + random2(5) < level_number && coinflip())
        f = feat::deep_water;
    if (level_number > 17 && coinflip())
        f = feat::lava;
    if (level_number > 10 && one_chance_in(15))
        f = coinflip() ? int{feat::stone_wall} : int{feat::rock_wall};
    if (level_number > 12 && one_chance_in(20))
        f = feat::metal_wall;
    if (player_in_branch(branch_gehenna))
        f = feat::lava;
    if (player_in_branch(branch_cocytus))
        f = feat::deep_water;
    return f;
}

}  // namespace

int box_edge_door_state(int x, int y) {
    // A neighbouring door counts only with walls on both sides of it, across the line to this
    // cell. Making this cell a door too lets the way lead on through two walls that touch. The
    // reads go one cell beyond (x, y) in each direction, so the cell may not lie on the edge of
    // the arrays.
    if ((door(x - 1, y) && wall(x - 1, y - 1) && wall(x - 1, y + 1)) ||
        (door(x + 1, y) && wall(x + 1, y - 1) && wall(x + 1, y + 1)) ||
        (door(x, y - 1) && wall(x - 1, y - 1) && wall(x + 1, y - 1)) ||
        (door(x, y + 1) && wall(x - 1, y + 1) && wall(x + 1, y + 1))) {
        set_feature(coord_def(x, y), feat::closed_door);
        return 2;
    }
    // Opposite sides must agree and exactly one pair must be wall. Walls above and below with open
    // left and right give 1; walls above and left only, or on all four sides, give 0.
    const bool vertical = wall(x, y - 1);
    const bool horizontal = wall(x - 1, y);
    return vertical == wall(x, y + 1) && horizontal == wall(x + 1, y) && vertical != horizontal
               ? 1
               : 0;
}

int add_box_doors(int x1, int x2, int y1, int y2, int n) {
    // A perimeter of exactly 200 is still handled.
    if (2 * ((x2 - x1) + (y2 - y1)) > 200)
        return 0;
    // Runs for n = 0 as well, so even a plain count can create doors next to existing ones.
    std::vector<door_entry> entries = box_edge_states(x1, x2, y1, y2);
    if (n == 0)
        return count_state(entries, 2);
    // Capped at the doorways there are, or the loop below could not reach n.
    n = std::min(n, count_state(entries, 1));
    int added = 0;
    // A doorway is among the entries whenever n > 0, so the bound is never met by chance.
    for (int draw = 0; added < n && draw < layout_search_limit; ++draw) {
        // Draws again until it hits a doorway. The states are not read anew after a door is set,
        // so a doorway beside a new door remains a candidate.
        door_entry& e = entries[random2(static_cast<int>(entries.size()))];
        if (e.state != 1)
            continue;
        set_feature(e.cell, feat::closed_door);
        e.state = 2;
        ++added;
    }
    return added;
}

void walled_box_room(int x1, int x2, int y1, int y2, int wall_feature) {
    wall_feature = tame_lava(wall_feature);
    // Only floor turns to wall; rock, doors and liquids on the outline stay as they are.
    const auto build = [&](int x, int y) {
        if (grid(x, y) == feat::floor)
            set_feature(coord_def(x, y), wall_feature);
    };
    for (int x = x1; x <= x2; ++x) {
        build(x, y1);
        build(x, y2);
    }
    // The corners were built with the rows above.
    for (int y = y1 + 1; y <= y2 - 1; ++y) {
        build(x1, y);
        build(x2, y);
    }
    // Has to follow the walls, because doorways are recognised by the walls around them.
    const int existing = add_box_doors(x1, x2, y1, y2, 0);
    const int r = random2(100);
    // Out of 100 rolls, 54 want two doors, 23 want three and 23 want one.
    int wanted = r > 45 ? 2 : r < 23 ? 3 : 1;
    // A small box gets one door fewer, but never none: at 5 by 7 the product is 35, so 3 becomes 2
    // and 2 becomes 1.
    if ((y2 - y1) * (x2 - x1) <= 35 && wanted >= 2)
        --wanted;
    // The guard matters because n = 0 would ask add_box_doors for a count.
    if (wanted - existing > 0)
        add_box_doors(x1, x2, y1, y2, wanted - existing);
}

bool octagon_fill(const special_room& box, int o, int feature) {
    feature = tame_lava(feature);
    bool blocked = false;
    // A full pass over the cells before any change, so that a refusal leaves the grid untouched.
    for_octagon_cells(box, o, [&](int x, int y) {
        blocked = blocked || grid(x, y) == feat::builder_special_wall;
    });
    if (blocked)
        return false;
    for_octagon_cells(box, o, [&](int x, int y) {
        const coord_def c(x, y);
        if (grid(x, y) == feat::rock_wall)
            set_feature(c, feature);
        else if (grid(x, y) == feat::floor && feature == feat::shallow_water)
            set_feature(c, feat::shallow_water);
        else if (grid(x, y) == feat::closed_door && !feature_is_solid(feature))
            set_feature(c, feat::floor);
    });
    return true;
}

void big_room_layout(int level_number) {
    int feature = feat::floor;
    if (one_chance_in(4)) {
        // A liquid octagon hands its feature on, and the separately drawn box below is filled with
        // it too.
        feature = big_room_octagon(level_number);
        if (feature == 0)
            return;
    }
    const special_room box = draw_big_box();
    if (box_has_feature(box.x1, box.y1, box.x2, box.y2, feat::builder_special_wall))
        return;
    // Can replace the feature carried over from the octagon.
    if (level_number >= 8 && one_chance_in(4))
        feature = deep_liquid(level_number);
    // Only rock and doors are replaced, so existing floor inside the box remains floor even when
    // the filling is liquid.
    replace_in_box(box.x1, box.y1, box.x2, box.y2, feat::rock_wall, feature, 0);
    replace_in_box(box.x1, box.y1, box.x2, box.y2, feat::closed_door, feature, 0);
    // The nested walls rise only on floor cells, so over a liquid filling the outlines appear just
    // where floor was left.
    if (one_chance_in(6))
        nested_boxes(box);
}

void octagon_pools(int level_number) {
    if (player_in_branch(branch_dis) || player_in_branch(branch_tartarus))
        return;
    const int pools = 1 + random2(10);
    // Drawn once, so all pools of a level share one feature.
    const int feature = pool_feature(level_number);
    // Carried over from pool to pool and cleared only when one is given up: after four refusals
    // for the first pool, six more end a later one. This bounds the retries when
    // builder_special_wall is in the way.
    int refusals = 0;
    for (int i = 0; i < pools; ++i) {
        for (;;) {
            special_room box;
            box.x1 = 8 + random2(43);
            box.y1 = 8 + random2(35);
            box.x2 = box.x1 + 5 + random2(15);
            box.y2 = box.y1 + 5 + random2(10);
            // With half the width as the cut, the shape is close to a diamond: eight columns get
            // cuts 4, 3, 2, 1, 0, 0, 2, 3.
            if (octagon_fill(box, (box.x2 - box.x1) / 2, feature))
                break;
            if (++refusals == 10) {
                refusals = 0;
                break;
            }
        }
    }
}

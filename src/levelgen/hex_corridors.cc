// Digging corridors between two cells.
#include "levelgen/hex_corridors.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/global_resets.h"
#include "world/level_state.h"
#include "names/feature_names.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "levelgen/corridor_lattice.h"
#include "levelgen/corridor_open_list.h"
#include "names/travel_terrain.h"
#include "ui/message.h"

namespace {

constexpr int line_step_limit = 10000;

bool is_open(const hex_pos& p) { return feature_is_traversable(current_level.feature_grid(p)); }

void dig(const hex_pos& p) {
    if (!is_open(p))
        current_level.feature_grid(p) = feat::floor;
}

// For each of the six directions d, in the order of hex_neighbour_steps, the steps along d from
// a cell diff short of the target to the first cell with a cube component, in an axis where d
// is not zero, that differs from the target's by a multiple of 8: 1 to 8. After s steps the
// difference in an axis is (from - to) + s * step with step 1, -1 or 0; the residues are taken
// with & 7, and the 0 of an axis where d is zero counts as 8, which never wins. A node's six
// jumps share its offset, and each direction steps one axis each way: six residues serve all.
std::array<int, 6> steps_to_target_lattice_of(const hex_vec& diff) {
    const auto first = [](int v) { return ((v - 1) & 7) + 1; };
    const std::array<int, 3> forward = {first(diff.x), first(diff.y), first(diff.z)};
    const std::array<int, 3> back = {first(-diff.x), first(-diff.y), first(-diff.z)};
    const auto along = [&](int step, std::size_t axis) {
        return step > 0 ? forward[axis] : step < 0 ? back[axis] : 8;
    };
    std::array<int, 6> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const hex_vec& d = hex_neighbour_steps[i];
        steps[i] = std::min({along(d.x, 0), along(d.y, 1), along(d.z, 2)});
    }
    return steps;
}

// The steps depend on the residues alone, and the cube's z follows from x and y: a table by
// the residues of x and y, read once per node.
using jump_steps = std::array<unsigned char, 6>;
const std::array<jump_steps, 64>& jump_steps_by_residue() {
    static const std::array<jump_steps, 64> table = [] {
        std::array<jump_steps, 64> t{};
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) {
                const std::array<int, 6> steps = steps_to_target_lattice_of(hex_vec(x, y, -x - y));
                for (std::size_t i = 0; i < steps.size(); ++i)
                    t[static_cast<std::size_t>(x * 8 + y)][i] = static_cast<unsigned char>(steps[i]);
            }
        return t;
    }();
    return table;
}

const jump_steps& steps_to_target_lattice(const std::array<jump_steps, 64>& table, const hex_vec& diff) {
    return table[static_cast<std::size_t>((diff.x & 7) * 8 + (diff.y & 7))];
}

// Where a jump from a node's cell along a direction ends: the steps taken (0 when the first
// cell cannot be used), the lattice cell it ends on and the cost of the steps.
struct jump_end {
    int taken = 0;
    int index = 0;
    int cost = 0;
};

// The search that last reached a cell, and the g of the node that reached it then: every
// jump reads one, so they are kept small and apart from the node's parent, which only an
// improvement and the path read.
struct cell_node {
    std::uint32_t search = 0;  // 0 none
    int g = 0;
};

// The node of each lattice cell, shared by the searches so that none clears a table of its
// own: an entry counts only in the search whose number it bears, so what an earlier search
// left there is never taken for a node. When the numbers run out the table is cleared and
// they start again, so no number is ever met from an earlier round. A cell has one node at
// most in a search, so the cell's index is its node's number on the open list too.
std::array<cell_node, lattice_cells> cell_nodes;
std::array<int, lattice_cells> cell_parents;  // the lattice index of the parent; -1 for the start
std::uint32_t searches_begun = 0;

void reset_cell_nodes() {
    cell_nodes.fill(cell_node{});
    searches_begun = 0;
}

std::uint32_t begin_search() {
    if (searches_begun == UINT32_MAX)
        reset_cell_nodes();
    return ++searches_begun;
}

// What the search knows of each cell: its kind, from the level's lattice, and its node.
class search_lattice {
public:
    explicit search_lattice(int mask) : kinds_(corridor_lattice_kinds(mask)), search_(begin_search()) {}
    unsigned char kind(int index) const { return kinds_[static_cast<std::size_t>(index)]; }
    // The cell's entry; its g and parent hold only when reached says so.
    cell_node& entry(int index) { return cell_nodes[static_cast<std::size_t>(index)]; }
    bool reached(const cell_node& e) const { return e.search == search_; }
    static int& parent(int index) { return cell_parents[static_cast<std::size_t>(index)]; }
    void set_node(int index, int g, int parent_index) {
        entry(index) = cell_node{search_, g};
        parent(index) = parent_index;
    }

private:
    const lattice_kinds& kinds_;
    std::uint32_t search_;
};

// From a cell (its lattice index, and whether it is open) by step, the change of index of one
// step along a direction: the first step onto any usable cell; then on over open ground up to
// rock when it started on open ground, else on through rock until it breaks into open ground;
// ending on the target's lattice at the latest, steps away. The start lies in the arrays and
// every later step starts on a usable cell, so no step leaves the search's lattice. A node's
// six jumps share whether it is open and the step of each is a constant: both are template
// arguments, so that each jump reads its cells at fixed offsets.
template <bool from_open, int step>
jump_end jump(int from_index, int steps, const search_lattice& lattice) {
    jump_end end{0, from_index, 0};
    int at = from_index + step;
    unsigned char k = lattice.kind(at);
    if (!(k & lattice_usable))
        return end;
    end.cost = lattice_step_cost(k);
    constexpr unsigned char open_and_usable = lattice_open | lattice_usable;
    int taken = 1;
    if constexpr (from_open) {
        for (; taken < steps; ++taken) {
            k = lattice.kind(at + step);
            if ((k & open_and_usable) != open_and_usable)
                break;
            at += step;
            end.cost += lattice_step_cost(k);
        }
    } else {
        for (; taken < steps && !(k & lattice_open); ++taken) {
            k = lattice.kind(at + step);
            if (!(k & lattice_usable))
                break;
            at += step;
            end.cost += lattice_step_cost(k);
        }
    }
    end.taken = taken;
    end.index = at;
    return end;
}

// The open list of the search under way, emptied as each begins: a level runs dozens of
// searches, and each would otherwise grow its memory again.
corridor_open_list& shared_open_list() {
    static corridor_open_list open;
    return open;
}

// Clears the cells' nodes and gives the memory back; the next search begins with none, as
// every search may.
void reset_search_state() {
    reset_cell_nodes();
    shared_open_list() = corridor_open_list{};
}

// The tables are internal to this file, so the check of external globals does not list them.
const global_reset_registration reset_search_state_registration(230, reset_search_state, {});

class hex_path_search {
public:
    hex_path_search(const hex_pos& to, int mask) : to_(to), lattice_(mask), open_(shared_open_list()) {
        open_.clear();
    }

    // The path from the target back to the start, or empty when none was found.
    std::vector<hex_pos> run(const hex_pos& from) {
        const int from_index = lattice_index(from);
        lattice_.set_node(from_index, 0, -1);
        open_.push(from_index, h_of(to_.cube - lattice_cube(from_index)));
        for (int expansions = 0; !open_.empty();) {
            const int index = open_.pop();
            // A closed node is never improved on nor reached again; its g is read first.
            cell_node& node = lattice_.entry(index);
            const int g = node.g;
            node.g = closed_g;
            const hex_vec to_target = to_.cube - lattice_cube(index);
            if (to_target == hex_vec())
                return path_to(index);
            // The six jumps start from the same cell: whether it is open is asked once.
            const jump_steps& steps = steps_to_target_lattice(steps_table_, to_target);
            const expansion from{index, g, to_target, steps};
            if (lattice_.kind(index) & lattice_open)
                expand<true>(from, std::make_index_sequence<hex_neighbour_steps.size()>{});
            else
                expand<false>(from, std::make_index_sequence<hex_neighbour_steps.size()>{});
            if (++expansions >= hex_pathfind_expansion_limit)
                break;
        }
        return {};
    }

private:
    static constexpr int closed_g = INT_MIN;

    // The node being expanded: its cell and g, the offset from its cell to the target and the
    // length of each direction's jump.
    struct expansion {
        int index;
        int g;
        hex_vec to_target;
        const jump_steps& steps;
    };

    // The jumps in the order of hex_neighbour_steps, each considered before the next is taken.
    template <bool from_open, std::size_t... direction>
    void expand(const expansion& from, std::index_sequence<direction...>) {
        (consider<from_open, direction>(from), ...);
    }

    static int h_of(const hex_vec& to_target) { return 2 * to_target.length(); }

    // Each cell is reached by one node at most, open or closed: a lookup by cell, not a scan.
    // A jump ends taken steps along its direction, so its offset to the target follows from the
    // node's without reading the cell's cube from its index.
    template <bool from_open, std::size_t direction>
    void consider(const expansion& from) {
        constexpr hex_vec d = hex_neighbour_steps[direction];
        const jump_end end = jump<from_open, lattice_step(d)>(from.index, from.steps[direction], lattice_);
        if (end.taken == 0)
            return;
        const int g = from.g + end.cost;
        cell_node& known = lattice_.entry(end.index);
        if (lattice_.reached(known)) {
            if (known.g > g) {
                known.g = g;
                search_lattice::parent(end.index) = from.index;
                open_.rekey(end.index, g + h_of(from.to_target - d * end.taken));
            }
            return;
        }
        lattice_.set_node(end.index, g, from.index);
        open_.push(end.index, g + h_of(from.to_target - d * end.taken));
    }

    static std::vector<hex_pos> path_to(int index) {
        std::vector<hex_pos> path;
        for (; index >= 0; index = search_lattice::parent(index)) {
            const hex_vec cube = lattice_cube(index);
            path.push_back(hex_pos(cube.x, cube.y, cube.z));
        }
        return path;
    }

    hex_pos to_;
    const std::array<jump_steps, 64>& steps_table_ = jump_steps_by_residue();
    search_lattice lattice_;
    corridor_open_list& open_;
};

// The path runs from the target back to the start; each leg lies on one straight line.
void dig_path(const std::vector<hex_pos>& path) {
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const hex_vec step = hex_step_toward(path[i + 1] - path[i]);
        hex_pos p = path[i];
        for (int k = path[i].distance(path[i + 1]); k > 0; --k, p += step)
            dig(p);
    }
}

bool usable(const hex_pos& c, int mask) { return in_bounds(c) && map_mask_allows(c.cell, mask); }

// The step of the line from cur, turning dir when cur + dir cannot be used; false when the
// three forward directions are all blocked.
bool choose_line_step(const hex_pos& cur, const hex_pos& to, hex_vec& dir, int mask) {
    if (usable(cur + dir, mask))
        return true;
    dir = hex_step_toward(to - cur);
    if (usable(cur + dir, mask))
        return true;
    for (const int turn : {-1, 1})
        if (usable(cur + dir.rotated(turn), mask)) {
            dir = dir.rotated(turn);
            return true;
        }
    return false;
}

}  // namespace

bool join_the_dots_hex_pathfind(const hex_pos& from, const hex_pos& to, int mask) {
    const std::vector<hex_pos> path =
        inside_array_margin(from, 0) ? hex_path_search(to, mask).run(from) : std::vector<hex_pos>{};
    if (path.empty()) {
        mpr("join_the_dots_hex_pathfind failed to find path", MSGCH_WARN);
        return false;
    }
    dig_path(path);
    dig(from);
    return true;
}

bool join_the_dots_hex_line(const hex_pos& from, const hex_pos& to, int mask, bool stop_at_open) {
    if (from == to)
        return true;
    if (!inside_array_margin(from, 0))
        return false;
    hex_pos cur = from;
    hex_vec dir = hex_step_toward(to - cur);
    int count = 0;
    do {
        ++count;
        if (stop_at_open && !(cur == from) && is_open(cur))
            return true;
        if (map_mask_allows(cur.cell, BMASK_VAULT))
            dig(cur);
        if (count > line_step_limit)
            return false;
        if (hex_is_straight(to - cur))
            dir = hex_step_toward(to - cur);
        if (!choose_line_step(cur, to, dir, mask))
            break;
        cur += dir;
    } while (!(cur == to) && in_bounds(cur));
    if (in_bounds(cur) && map_mask_allows(cur.cell, mask))
        current_level.feature_grid(cur) = feat::floor;
    return cur == to;
}

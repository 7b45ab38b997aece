// Digging corridors between two cells.
#include "levelgen/hex_corridors.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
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

// The change of lattice index of a step along each direction, in the order of hex_neighbour_steps.
constexpr std::array<int, 6> lattice_steps = [] {
    std::array<int, 6> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = lattice_step(hex_neighbour_steps[i]);
    return steps;
}();

// Where a jump from a node's cell along a direction ends: the steps taken (0 when the first
// cell cannot be used), the lattice cell it ends on and the cost of the steps.
struct jump_end {
    int taken = 0;
    int index = 0;
    int cost = 0;
};

// The search that last reached a cell, and the g of the node that reached it then: every
// jump reads one, so they are kept small and apart from the node's number, which only an
// improvement reads.
struct cell_node {
    std::uint32_t search = 0;  // 0 none
    int g = 0;
};

// The node of each lattice cell, shared by the searches so that none clears a table of its
// own: an entry counts only in the search whose number it bears, so what an earlier search
// left there is never taken for a node. When the numbers run out the table is cleared and
// they start again, so no number is ever met from an earlier round.
std::array<cell_node, lattice_cells> cell_nodes;
std::array<int, lattice_cells> cell_node_ids;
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

// What the search knows of each cell: its kind, from the level's lattice, and the node that
// reached it.
class search_lattice {
public:
    explicit search_lattice(int mask) : kinds_(corridor_lattice_kinds(mask)), search_(begin_search()) {}
    unsigned char kind(int index) const { return kinds_[static_cast<std::size_t>(index)]; }
    // The cell's entry; its g and node hold only when reached says so.
    cell_node& entry(int index) { return cell_nodes[static_cast<std::size_t>(index)]; }
    int node(int index) const { return cell_node_ids[static_cast<std::size_t>(index)]; }
    bool reached(const cell_node& e) const { return e.search == search_; }
    void set_node(int index, int node, int g) {
        entry(index) = cell_node{search_, g};
        cell_node_ids[static_cast<std::size_t>(index)] = node;
    }

private:
    const lattice_kinds& kinds_;
    std::uint32_t search_;
};

// From a cell (its lattice index, and whether it is open) by step, the change of index of one
// step along a direction: the first step onto any usable cell; then on over open ground up to
// rock when it started on open ground, else on through rock until it breaks into open ground;
// ending on the target's lattice at the latest, steps away. The start lies in the arrays and
// every later step starts on a usable cell, so no step leaves the search's lattice.
jump_end jump(int from_index, bool from_open, int step, int steps, const search_lattice& lattice) {
    jump_end end{0, from_index, 0};
    int at = from_index + step;
    unsigned char k = lattice.kind(at);
    if (!(k & lattice_usable))
        return end;
    end.cost = lattice_step_cost(k);
    constexpr unsigned char open_and_usable = lattice_open | lattice_usable;
    int taken = 1;
    if (from_open) {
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

// Small, as every node is written once and read at each improvement: the cell is its
// lattice index, and f is g + h.
struct path_node {
    int index = 0;  // in the lattice
    int g = 0;
    int h = 0;
    int parent = -1;  // the node's index; -1 for the start
    int f() const { return g + h; }
};

// The nodes and the open list of the search under way, emptied as each begins: a level runs
// dozens of searches, and each would otherwise grow its own memory again.
struct search_memory {
    std::vector<path_node> nodes;
    corridor_open_list open;
};

search_memory& shared_search_memory() {
    static search_memory memory;
    return memory;
}

// Clears the cells' nodes and gives the memory back; the next search begins with none, as
// every search may.
void reset_search_state() {
    reset_cell_nodes();
    shared_search_memory() = search_memory{};
}

// The tables are internal to this file, so the check of external globals does not list them.
const global_reset_registration reset_search_state_registration(230, reset_search_state, {});

class hex_path_search {
public:
    // Most searches make a few hundred nodes: room for them from the start, not by doublings.
    hex_path_search(const hex_pos& to, int mask)
        : to_(to), lattice_(mask), nodes_(shared_search_memory().nodes), open_(shared_search_memory().open) {
        nodes_.clear();
        nodes_.reserve(initial_nodes);
        open_.clear();
    }

    // The path from the target back to the start, or empty when none was found.
    std::vector<hex_pos> run(const hex_pos& from) {
        const int from_index = lattice_index(from);
        const int start = make_node(from_index, 0, -1);
        open_.push(start, nodes_[start].f());
        for (int expansions = 0; !open_.empty();) {
            const int n = open_.pop();
            const int index = nodes_[n].index;
            // A closed node is never improved on nor reached again.
            lattice_.entry(index).g = closed_g;
            const hex_vec to_target = to_.cube - lattice_cube(index);
            if (to_target == hex_vec())
                return path_to(n);
            // The six jumps start from the same cell: whether it is open is asked once.
            const bool open = (lattice_.kind(index) & lattice_open) != 0;
            const jump_steps& steps = steps_to_target_lattice(steps_table_, to_target);
            // Closed, the node keeps its g while the jumps add nodes: it is read once.
            const int g = nodes_[n].g;
            for (std::size_t i = 0; i < steps.size(); ++i)
                consider(n, g, jump(index, open, lattice_steps[i], steps[i], lattice_));
            if (++expansions >= hex_pathfind_expansion_limit)
                break;
        }
        return {};
    }

private:
    static constexpr int closed_g = INT_MIN;
    static constexpr std::size_t initial_nodes = 1024;

    // Its index; the caller pushes it onto the open list.
    int make_node(int index, int g, int parent) {
        const int h = 2 * (to_.cube - lattice_cube(index)).length();
        nodes_.push_back(path_node{index, g, h, parent});
        const int id = static_cast<int>(nodes_.size()) - 1;
        lattice_.set_node(index, id, g);
        return id;
    }

    // Each cell is reached by one node at most, open or closed: a lookup by cell, not a scan.
    void consider(int parent, int parent_g, const jump_end& end) {
        if (end.taken == 0)
            return;
        const int g = parent_g + end.cost;
        cell_node& known = lattice_.entry(end.index);
        if (lattice_.reached(known)) {
            if (known.g > g) {
                const int node = lattice_.node(end.index);
                path_node& k = nodes_[node];
                known.g = g;
                k.g = g;
                k.parent = parent;
                open_.rekey(node, k.f());
            }
            return;
        }
        const int n = make_node(end.index, g, parent);
        open_.push(n, nodes_[n].f());
    }

    std::vector<hex_pos> path_to(int n) const {
        std::vector<hex_pos> path;
        for (; n >= 0; n = nodes_[n].parent) {
            const hex_vec cube = lattice_cube(nodes_[n].index);
            path.push_back(hex_pos(cube.x, cube.y, cube.z));
        }
        return path;
    }

    hex_pos to_;
    const std::array<jump_steps, 64>& steps_table_ = jump_steps_by_residue();
    search_lattice lattice_;
    std::vector<path_node>& nodes_;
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

// Digging corridors between two cells.
#include "levelgen/hex_corridors.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "world/level_state.h"
#include "names/feature_names.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "names/travel_terrain.h"
#include "ui/message.h"

namespace {

constexpr int line_step_limit = 10000;

struct hex_path_node {
    hex_pos pos;
    int f = 0;
    int g = 0;
    int h = 0;
    hex_path_node* parent = nullptr;
    bool closed = false;
};

bool is_open(const hex_pos& p) { return feature_is_traversable(current_level.feature_grid(p)); }

void dig(const hex_pos& p) {
    if (!is_open(p))
        current_level.feature_grid(p) = feat::floor;
}

// The cube component of the axis, 0 to 2.
int component(const hex_vec& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

bool on_target_lattice(const hex_pos& cur, const hex_pos& to, const hex_vec& d) {
    for (int axis = 0; axis < 3; ++axis)
        if (component(d, axis) != 0 &&
            (component(cur.cube, axis) - component(to.cube, axis)) % 8 == 0)
            return true;
    return false;
}

struct jump_end {
    hex_pos pos;
    int cost = 0;
};

// From the node's cell along d: over open ground up to rock, or through rock into open
// ground, ending on the target's lattice at the latest.
jump_end jump(const hex_pos& from, const hex_vec& d, const hex_pos& to, int mask) {
    const bool start_open = is_open(from);
    jump_end end{from, 0};
    for (;;) {
        const hex_pos next = end.pos + d;
        if (!in_bounds(next) || !map_mask_allows(next.cell, mask))
            break;
        if (start_open && !(end.pos == from) && !is_open(next))
            break;
        end.pos = next;
        end.cost += is_open(next) ? 1 : 6;
        if (!in_map_hexagon(next, 6, 0))
            end.cost += 2;
        if (!start_open && is_open(next))
            break;
        if (on_target_lattice(next, to, d))
            break;
    }
    return end;
}

class hex_path_search {
public:
    hex_path_search(const hex_pos& to, int mask) : to_(to), mask_(mask) {}

    // The target node, or nullptr.
    const hex_path_node* run(const hex_pos& from) {
        open_.push_back(make_node(from, 0, nullptr));
        for (int expansions = 0; !open_.empty();) {
            std::pop_heap(open_.begin(), open_.end(), larger_f);
            hex_path_node* n = open_.back();
            open_.pop_back();
            n->closed = true;
            if (n->pos == to_)
                return n;
            for (const hex_vec& d : hex_neighbour_steps)
                consider(n, jump(n->pos, d, to_, mask_));
            if (++expansions >= hex_pathfind_expansion_limit)
                break;
        }
        return nullptr;
    }

private:
    static bool larger_f(const hex_path_node* a, const hex_path_node* b) { return a->f > b->f; }

    hex_path_node* make_node(const hex_pos& pos, int g, hex_path_node* parent) {
        nodes_.push_back(std::make_unique<hex_path_node>());
        hex_path_node* n = nodes_.back().get();
        n->pos = pos;
        n->g = g;
        n->h = 2 * pos.distance(to_);
        n->f = g + n->h;
        n->parent = parent;
        node_at(pos) = n;
        return n;
    }

    // Each cell is reached by one node at most, open or closed: a lookup by cell, not a scan.
    hex_path_node*& node_at(const hex_pos& pos) {
        return node_at_cell_[static_cast<std::size_t>(pos.cell.y * hex_array_size + pos.cell.x)];
    }

    void consider(hex_path_node* parent, const jump_end& end) {
        if (end.pos == parent->pos)
            return;
        const int g = parent->g + end.cost;
        hex_path_node* known = node_at(end.pos);
        if (known && !known->closed) {
            if (known->g > g) {
                known->g = g;
                known->f = g + known->h;
                known->parent = parent;
                std::make_heap(open_.begin(), open_.end(), larger_f);
            }
            return;
        }
        if (known)
            return;
        open_.push_back(make_node(end.pos, g, parent));
        std::push_heap(open_.begin(), open_.end(), larger_f);
    }

    hex_pos to_;
    int mask_;
    std::vector<std::unique_ptr<hex_path_node>> nodes_;
    std::vector<hex_path_node*> open_;
    std::vector<hex_path_node*> node_at_cell_ =
        std::vector<hex_path_node*>(static_cast<std::size_t>(hex_array_size * hex_array_size), nullptr);
};

void dig_path(const hex_path_node* target) {
    for (const hex_path_node* n = target; n->parent; n = n->parent) {
        const hex_vec step = hex_step_toward(n->parent->pos - n->pos);
        hex_pos p = n->pos;
        for (int i = n->pos.distance(n->parent->pos); i > 0; --i, p += step)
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
    // The search owns the nodes the path is read from.
    hex_path_search search(to, mask);
    const hex_path_node* target = inside_array_margin(from, 0) ? search.run(from) : nullptr;
    if (!target) {
        mpr("join_the_dots_hex_pathfind failed to find path", MSGCH_WARN);
        return false;
    }
    dig_path(target);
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

// The hexagonal flood fill that labels connected cells, and the counts of open and land areas.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/hex_geometry.h"
#include "core/hex_region.h"
#include "world/travel_distance.h"

// The six neighbour steps in the order every builder visits them: hex_ring of radius 1 from
// east, clockwise.
inline constexpr std::array<hex_vec, 6> hex_neighbour_steps = [] {
    std::array<hex_vec, 6> steps{};
    int i = 0;
    for (const hex_vec v : hex_ring(1, 0))
        steps[i++] = v;
    return steps;
}();

// The visitor that does nothing, for counting.
struct ignore_cell {
    void operator()(const coord_def&) const {}
};

// A cell of the level arrays in 16 bits, for the walk's stack: a deep walk keeps its frames in
// cache, where whole positions spilled out of it and paged in fresh memory at every fill.
inline std::uint16_t packed_cell(const coord_def& c) {
    return static_cast<std::uint16_t>(c.x * hex_array_size + c.y);
}
inline std::uint16_t packed_cell(const hex_pos& p) { return packed_cell(p.cell); }
template <typename Cell>
Cell unpacked_cell(std::uint16_t packed) {
    return Cell(coord_def(packed / hex_array_size, packed % hex_array_size));
}

// Depth first from start with an explicit stack, in the order of the recursive form: each
// neighbour step(cell, i), i from 0 to steps - 1, is offered to enter, and one that enter
// accepts is walked from at once. Start and every accepted cell lie inside the level arrays.
template <typename Cell, typename Step, typename Enter>
void depth_first_walk(const Cell& start, int steps, Step step, Enter enter) {
    struct frame {
        std::uint16_t cell;
        std::uint8_t next;
    };
    // The cell being walked from stays out of the stack: only a step down saves where it was.
    std::vector<frame> stack;
    stack.reserve(1024);
    Cell cell = start;
    int next = 0;
    for (;;) {
        while (next < steps) {
            const Cell n = step(cell, next++);
            if (!enter(n))
                continue;
            stack.push_back({packed_cell(cell), static_cast<std::uint8_t>(next)});
            cell = n;
            next = 0;
        }
        if (stack.empty())
            return;
        cell = unpacked_cell<Cell>(stack.back().cell);
        next = stack.back().next;
        stack.pop_back();
    }
}

// Labels cells in travel_point_distance from start. Nothing when start is not in_bounds;
// else start gets the label, and each unlabelled neighbour (ring order from east, clockwise)
// that passes test is given to visitor and filled from in turn. A neighbour outside
// in_bounds is visited but never labelled.
template <typename Visitor, typename Test>
void hex_flood_fill(const hex_pos& start, int label, Visitor&& visitor, Test&& test) {
    if (!in_bounds(start))
        return;
    travel_point_distance(start) = label;
    depth_first_walk(
        start, 6, [](const hex_pos& p, int i) { return p + hex_neighbour_steps[i]; },
        [&](const hex_pos& n) {
            if (travel_point_distance(n) != 0 || !test(n))
                return false;
            visitor(n.cell);
            if (!in_bounds(n))
                return false;
            travel_point_distance(n) = label;
            return true;
        });
}

// Connected areas of is_open_cell, scanning y outer and x inner; an open cell outside
// in_bounds is never labelled and so counts as an area of its own.
int count_open_areas();
// 8-connected areas of cells that are not deep or shallow water, within margin m of the edges.
int count_land_areas(int margin);

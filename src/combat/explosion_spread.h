// The cells an explosion reaches: a spread from its centre over the hexagonal grid on a budget
// of step costs, stopped by walls the bolt cannot pass and by the edge of the level.
#pragma once

#include "core/fixed_array.h"
#include "core/hex_geometry.h"

struct bolt;

// The largest explosion radius, and the farthest offset from the centre that is ever marked.
constexpr int explosion_max_radius = 9;
// Each unit of radius buys this much cost: a step costs 5, or 17 when it leads back toward the
// centre (its dot product with the offset is negative).
constexpr int explosion_cost_per_radius = 10;
constexpr int explosion_outward_step = 5;
constexpr int explosion_inward_step = 17;

// Offsets -9..9 from the centre, indexed by their first two cube components plus 9.
struct explosion_area {
    FixedArray<bool, 2 * explosion_max_radius + 1, 2 * explosion_max_radius + 1> marked;

    explosion_area() { marked.init(false); }

    // False beyond distance 9.
    bool contains(const hex_vec& offset) const;
    void mark(const hex_vec& offset);
};

// The cost of the step d taken from offset.
constexpr int explosion_step_cost(const hex_vec& d, const hex_vec& offset) {
    return d.dot(offset) < 0 ? explosion_inward_step : explosion_outward_step;
}

// The spread stops short of a cell outside the level (2 from the arrays' edge) and of a
// feature below 6 or a wax wall unless the bolt acts on that wall.
bool explosion_passes(const bolt& beam, const hex_pos& cell);

// The centre and every offset within distance 9 that a path of unit steps reaches, no step
// undoing the one before, every cell on it passable and its cost at most radius x 10. Found by
// a cheapest-first search over (offset, last step); radius 0 marks the centre alone.
explosion_area spread_explosion(const bolt& beam, const hex_pos& centre, int radius);

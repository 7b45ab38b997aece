// The spread of a radius 9 explosion beside a corner of the level, where the level's edge cuts
// the blast, beside a bare breadth-first walk of the same cells, and the ratio.
#include <benchmark/benchmark.h>

#include <array>

#include "beside_baseline.h"
#include "combat/bolt.h"
#include "combat/explosion_spread.h"
#include "core/hex_region.h"
#include "open_level.h"
#include "rates.h"

namespace {

constexpr int side = 2 * explosion_max_radius + 1;

// Two cells in from the hexagon's east corner, at the edge of the level's bounds.
hex_pos corner_centre() { return level_centre + hex_dir_east * 53; }

bolt fireball() {
    bolt beam;
    beam.flavour = flav_fire;
    beam.name = "fireball";
    beam.explosion_radius = explosion_max_radius;
    return beam;
}

// The limit: a plain queue from the centre over the cells within 9 that the blast may enter,
// each looked at once.
int breadth_first_walk(const bolt& beam, const hex_pos& centre) {
    std::array<bool, side * side> seen{};
    std::array<hex_vec, side * side> queue;
    int tail = 0;
    queue[tail++] = hex_zero;
    seen[explosion_max_radius * side + explosion_max_radius] = true;
    for (int head = 0; head < tail; ++head)
        for (const hex_vec& d : hex_ring(1, 0)) {
            const hex_vec next = queue[head] + d;
            if (next.length() > explosion_max_radius)
                continue;
            bool& was_seen = seen[(next.x + explosion_max_radius) * side + next.y + explosion_max_radius];
            if (was_seen || !explosion_passes(beam, centre + next))
                continue;
            was_seen = true;
            queue[tail++] = next;
        }
    return tail;
}

int cells_marked(const explosion_area& area) {
    int n = 0;
    for (const hex_vec& v : hex_disc(explosion_max_radius))
        n += area.contains(v);
    return n;
}

void explosion_spread_radius_9_beside_a_corner(benchmark::State& state) {
    open_floor_level(53, 0);
    const bolt beam = fireball();
    const hex_pos centre = corner_centre();
    const int cells = cells_marked(spread_explosion(beam, centre, explosion_max_radius));
    if (cells != breadth_first_walk(beam, centre)) {
        state.SkipWithError("the spread and the walk reach different cells");
        return;
    }
    time_beside_baseline(
        state,
        [&] { benchmark::DoNotOptimize(spread_explosion(beam, centre, explosion_max_radius)); },
        [&] { benchmark::DoNotOptimize(breadth_first_walk(beam, centre)); });
    state.counters["cells_reached"] = cells;
    show_rate(state, "cells", static_cast<double>(state.iterations()) * cells);
}
BENCHMARK(explosion_spread_radius_9_beside_a_corner)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

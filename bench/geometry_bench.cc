// Costs of the hexagonal geometry that every grid access and area effect pays.
#include <benchmark/benchmark.h>

#include "rates.h"
#include "core/hex_geometry.h"
#include "core/hex_region.h"

namespace {

// Walks the full square array, so cells outside the hexagonal map are converted and counted too.
// DoNotOptimize keeps each otherwise unused position from being compiled away.
void storage_to_cube(benchmark::State& state) {
    for (auto _ : state) {
        for (int x = 0; x < hex_array_size; ++x) {
            for (int y = 0; y < hex_array_size; ++y) {
                hex_pos p(x, y);
                benchmark::DoNotOptimize(p);
            }
        }
    }
    show_rate(state, "cells", static_cast<double>(state.iterations()) * hex_array_size * hex_array_size);
}
BENCHMARK(storage_to_cube)->Unit(benchmark::kMicrosecond);

void cube_to_storage(benchmark::State& state) {
    for (auto _ : state) {
        // Takes q and r independently, so the walk covers a rhombus and not just the hexagon: with
        // q and r both at hex_map_radius, the third coordinate is -2 * hex_map_radius. That is why
        // the rate counts side * side cells.
        for (int q = -hex_map_radius; q <= hex_map_radius; ++q) {
            for (int r = -hex_map_radius; r <= hex_map_radius; ++r) {
                hex_pos p(q, r, -q - r);
                benchmark::DoNotOptimize(p);
            }
        }
    }
    const int side = 2 * hex_map_radius + 1;
    show_rate(state, "cells", static_cast<double>(state.iterations()) * side * side);
}
BENCHMARK(cube_to_storage)->Unit(benchmark::kMicrosecond);

void distance_between_cells(benchmark::State& state) {
    int x2 = 70, y2 = 20;
    for (auto _ : state) {
        for (int x = 0; x < hex_array_size; ++x) {
            for (int y = 0; y < hex_array_size; ++y) {
                // Passing the target through DoNotOptimize on every pass makes its value opaque,
                // so the compiler can't specialise the distance for the constants 70 and 20.
                benchmark::DoNotOptimize(x2);
                benchmark::DoNotOptimize(y2);
                int d = hex_distance(x, y, x2, y2);
                benchmark::DoNotOptimize(d);
            }
        }
    }
    show_rate(state, "cells", static_cast<double>(state.iterations()) * hex_array_size * hex_array_size);
}
BENCHMARK(distance_between_cells)->Unit(benchmark::kMicrosecond);

void disc_of_radius_8(benchmark::State& state) {
    int radius = 8;
    for (auto _ : state) {
        benchmark::DoNotOptimize(radius);
        for (const hex_vec& v : hex_disc(radius)) {
            hex_pos p = level_centre + v;
            benchmark::DoNotOptimize(p);
        }
    }
    // A disc of radius r holds 3r(r + 1) + 1 cells, here 3 * 8 * 9 + 1 = 217. The 8 is written out
    // again, so it must change together with radius.
    show_rate(state, "cells", static_cast<double>(state.iterations()) * (3 * 8 * 9 + 1));
}
BENCHMARK(disc_of_radius_8);

}  // namespace

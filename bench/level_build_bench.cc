// Building a whole level of each branch and each special level type, tries included: time per level, median and worst over seeds.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/branch.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "levelgen/level_builder.h"
#include "world/player.h"

namespace {

// Each repetition builds this many levels, one an iteration, on seeds of its own.
constexpr int levels_per_repetition = 16;

// Each iteration builds the level of the place on the next seed. Repetition r of a place starts
// on seed 1 + levels_per_repetition * r, so the repetitions' median and maximum are over the
// same seeds in every run, whatever else the run holds.
void bench_place(benchmark::State& state, int branch, int depth, int level_type) {
    static std::map<std::pair<int, int>, unsigned> repetitions;  // by branch and level type
    unsigned seed = 1 + levels_per_repetition * repetitions[{branch, level_type}]++;
    you.branch = branch;
    you.depth = absolute_depth(branch, depth);
    you.level_type = level_type;
    you.level_type_name = level_type == LEVEL_PORTAL_VAULT ? "bazaar" : "";
    for (auto _ : state) {
        seed_rng(seed++);
        benchmark::DoNotOptimize(build_level(you.depth, level_type));
    }
    state.SetLabel(level_type == LEVEL_ABYSS         ? "Abyss"
                   : level_type == LEVEL_LABYRINTH   ? "labyrinth"
                   : level_type == LEVEL_PORTAL_VAULT ? "bazaar"
                                                      : branches[branch].short_name);
}

// The middle level of the branch given as the argument; the Shoals' bottom level needs maps.
void branch_level(benchmark::State& s) {
    const int branch = static_cast<int>(s.range(0));
    bench_place(s, branch, std::max(1, (branches[branch].depth + 1) / 2), LEVEL_DUNGEON);
}
void special_level(benchmark::State& s) {
    bench_place(s, BRANCH_DUNGEON, 12, static_cast<int>(s.range(0)));
}

double worst(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace

BENCHMARK(branch_level)
    ->ArgName("branch")
    ->DenseRange(0, 18)
    ->Arg(21)
    ->Iterations(levels_per_repetition)
    ->Repetitions(8)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", worst)
    ->Unit(benchmark::kMillisecond);
// The Abyss, the labyrinth and the bazaar.
BENCHMARK(special_level)
    ->ArgName("level_type")
    ->Arg(LEVEL_ABYSS)
    ->Arg(LEVEL_LABYRINTH)
    ->Arg(LEVEL_PORTAL_VAULT)
    ->Iterations(levels_per_repetition)
    ->Repetitions(8)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", worst)
    ->Unit(benchmark::kMillisecond);

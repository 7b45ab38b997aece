// Choosing and placing the random population of a new level, with bands, per level.
#include <benchmark/benchmark.h>

#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "levelgen/builder_state.h"
#include "world/monster.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_slot.h"
#include "world/player.h"

namespace {

constexpr int feat_floor = 67;

// Sets up what stays the same across iterations; populate_level clears the monsters itself.
void open_floor_level() {
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_floor));
    current_level.monster_grid.init(NO_MONSTER);
    for (trap_record& trap : current_level.traps)
        trap = {0, 0, TRAP_NONE};
    you.grid_pos = coord_def(55, 55);
}

// The level builder's count of 3d10 monsters: random types, asleep, bands allowed.
void populate_level() {
    // Slots and grid are cleared together, since the grid refers to monsters by slot. Without this
    // the monsters of earlier iterations would pile up and later ones would find less room. The
    // clearing is part of the measured time.
    reset_monster_slots();
    current_level.monster_grid.init(NO_MONSTER);
    // Counts placement requests, not monsters: a request that brings a band adds more than one.
    const int count = dice_roll_sum(3, 10);
    for (int i = 0; i < count; ++i) {
        int slot = -1;
        place_monster_full(slot, random_monster_request, you.depth, 0, NO_MONSTER, false, 0, 0, true,
                           PROX_ANYWHERE, 250, 0, BMASK_NO_MONSTERS);
    }
}

// The branch and depth must be set before the loop, because populate_level reads you.depth for
// each request. Every place starts from the same seed.
void time_population(benchmark::State& state, int branch, int depth) {
    open_floor_level();
    you.branch = branch;
    you.level_type = 0;
    you.depth = absolute_depth(branch, depth);
    seed_rng(11);
    for (auto _ : state) {
        populate_level();
        benchmark::DoNotOptimize(current_level.mons[0].type);
    }
    reset_monster_slots();
    // Puts back a default player, so this branch and depth do not carry over into the next
    // benchmark.
    you = player{};
}

// BENCHMARK registers a function taking just the state, so each place gets a wrapper that fixes
// its branch and depth.
void populate_dungeon_3(benchmark::State& state) { time_population(state, BRANCH_DUNGEON, 3); }
void populate_dungeon_20(benchmark::State& state) { time_population(state, BRANCH_DUNGEON, 20); }
void populate_lair_4(benchmark::State& state) { time_population(state, BRANCH_LAIR, 4); }
void populate_elven_halls_5(benchmark::State& state) { time_population(state, BRANCH_ELVEN_HALLS, 5); }

}  // namespace

BENCHMARK(populate_dungeon_3)->Unit(benchmark::kMicrosecond);
BENCHMARK(populate_dungeon_20)->Unit(benchmark::kMicrosecond);
BENCHMARK(populate_lair_4)->Unit(benchmark::kMicrosecond);
BENCHMARK(populate_elven_halls_5)->Unit(benchmark::kMicrosecond);

// Detect Creatures over a level of open floor holding 200 goblins spread across it, at a power
// whose range reaches the whole level around the player.
#include <benchmark/benchmark.h>

#include "core/global_resets.h"
#include "core/random.h"
#include "magic/detection_spells.h"
#include "monsters/monster_stats.h"
#include "orc_on_open_floor.h"
#include "options/option_values.h"
#include "rates.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int level_monsters = 200;
constexpr int goblin = 6;
constexpr int full_range_power = 50;

void spread_goblins() {
    for (int slot = 0; slot < level_monsters; ++slot) {
        monsters& m = current_level.mons[slot];
        m.type = goblin;
        m.number = 250;
        // The type is set before this call, which receives nothing but the record and so has to
        // find the monster's kind in it.
        init_monster_stats(m);
        // Twenty goblins to a row, 5 columns apart, in ten rows 10 apart: slot 27 stands at (45,
        // 18) and the last, slot 199, at (105, 98). No two share a cell.
        const coord_def cell(10 + (slot % 20) * 5, 8 + (slot / 20) * 10);
        m.x = static_cast<unsigned char>(cell.x);
        m.y = static_cast<unsigned char>(cell.y);
        // The grid holds the slot and the record holds the position, and the two must agree. Slots
        // up to 199 and coordinates up to 105 fit in an unsigned char.
        current_level.monster_grid(cell) = static_cast<unsigned char>(slot);
    }
}

void detect_200_creatures(benchmark::State& state) {
    seed_rng(68);
    open_level();
    current_options.show_more_prompts = false;
    spread_goblins();
    for (auto _ : state) {
        cast_detect_creatures(full_range_power);
        // Handing over a cell of the map memory makes the compiler treat the result of the cast as
        // used.
        benchmark::DoNotOptimize(current_level.map_memory[55][55]);
    }
    show_rate(state, "detections", static_cast<double>(state.iterations()));
    reset_all_globals();
}
BENCHMARK(detect_200_creatures)->Unit(benchmark::kMicrosecond);

}  // namespace

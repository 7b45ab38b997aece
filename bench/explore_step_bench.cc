// One auto-explore step on a large open level: the scan for newly seen cells and their
// discoveries, the choice of the next destination, and the step toward it.
#include <benchmark/benchmark.h>

#include "core/global_resets.h"
#include "headless_view_session.h"
#include "open_level.h"
#include "items/floor_item_copy.h"
#include "options/option_values.h"
#include "travel/travel_step.h"
#include "ui/message_state.h"
#include "world/level_state.h"
#include "world/map_memory.h"
#include "world/player.h"
#include "world/run_state.h"

namespace {

constexpr int open_radius = 53;
constexpr int known_radius = 40;

// Floor over the hexagon within the margins, known within known_radius of the centre and
// unseen beyond, with a potion every few cells of the known part.
void open_level_half_explored() {
    open_floor_level(open_radius, known_radius);
    item_record potion;
    potion.item_class = ICLASS_POTION;
    potion.quantity = 1;
    for (int i = 0; i < 200; ++i) {
        const coord_def c = (level_centre + hex_dir_east * (i % 30) + hex_dir_northwest * (i / 30 * 4)).cell;
        potion.kind = static_cast<unsigned char>(i % 10);
        copy_item_to_grid(potion, c.x, c.y, 1, false);
    }
}

// Each step begins from the centre with nothing chosen and the whole known part newly seen.
void explore_step_on_a_large_open_level(benchmark::State& state) {
    const headless_view_session session;
    reset_all_globals();
    open_level_half_explored();
    current_options.travel_delay = 0;
    current_options.show_more_prompts = false;
    current_options.explore_stop = 0;
    for (auto _ : state) {
        state.PauseTiming();
        you.grid_pos = level_centre.cell;
        begin_auto_explore(false);
        explore_map_snapshot.init(map_memory_cell{});
        messages.history.clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(travel_step());
    }
    reset_all_globals();
}
BENCHMARK(explore_step_on_a_large_open_level)->Unit(benchmark::kMicrosecond);

}  // namespace

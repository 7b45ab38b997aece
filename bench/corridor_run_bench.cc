// A directional run of 100 steps along a corridor, timed per step: the run check, the move
// onto each cell and the view redraw that follows it.
#include <benchmark/benchmark.h>

#include "world/level_state.h"
#include "core/random.h"
#include "core/game_state.h"
#include "game/front_hooks.h"
#include "game/movement_commands.h"
#include "options/option_values.h"
#include "platform/headless_host.h"
#include "world/player.h"
#include "world/run_state.h"
#include "ui/console/console.h"
#include "names/feature_display.h"
#include "view/ray_set.h"
#include "ui/view_geometry.h"

namespace {

constexpr int feat_rock = 1;
constexpr int feat_floor = 67;
constexpr int run_length = 100;
constexpr int corridor_row = 55;
constexpr int corridor_start = 4;

// Rock everywhere but one straight corridor of row 55, long enough for the whole run.
void build_corridor() {
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_rock));
    // The three grids are filled with their "none" values, so no monster, item or cloud lies in
    // the corridor to interrupt the run.
    current_level.monster_grid.init(NO_MONSTER);
    current_level.item_grid.init(NO_ITEM);
    current_level.cloud_grid.init(NO_CLOUD);
    // Floor covers x from 4 to 106. A hundred steps east from 4 end at 104, which leaves two floor
    // cells ahead, so the run never reaches the rock at the end.
    for (int x = corridor_start; x <= corridor_start + run_length + 2; ++x)
        current_level.feature_grid[x][corridor_row] = static_cast<dungeon_feature_type>(feat_floor);
}

void corridor_run(benchmark::State& state) {
    headless_host host(80, 24);
    console_host* previous = install_console_host(&host);
    console_init();
    init_view_geometry(view_geometry);
    load_charset_symbols(CSET_ASCII);
    build_feature_display_table();
    precompute_rays();
    // A fixed seed gives every execution of the benchmark the same random numbers.
    seed_rng(7);
    build_corridor();
    current_options.show_more_prompts = false;
    int steps = 0;
    for (auto _ : state) {
        // Each iteration puts the player back at the west end and starts a new run, so every pass
        // covers the same cells.
        you.grid_pos = coord_def(corridor_start, corridor_row);
        start_run(you.auto_move, hex_dir_east, 2);
        // The loop also ends when the run's mode drops to 0, so a run that is interrupted makes
        // fewer than 100 steps. For that reason steps counts the moves made instead of being
        // worked out from the iterations.
        for (int i = 0; i < run_length && you.auto_move.mode() != 0; ++i) {
            // Set again before each move, so that no change made to it during one step carries
            // over to the next.
            you.time_taken = 10;
            move_player(you.auto_move.direction);
            ++steps;
        }
    }
    // kIsRate divides the steps by the elapsed time and kInvert turns the result over, giving
    // seconds per step: 1000 steps in 0.05 s is 20000 a second, shown as 50 microseconds.
    state.counters["time_per_step"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    console_shutdown();
    install_console_host(previous);
    // The level, display table, layout, options and player are globals shared by the whole
    // process, so they are put back for the benchmarks that run afterwards.
    reset_current_level();
    reset_feature_display();
    view_geometry = screen_layout();
    game_state = game_state_record{};
    install_front_hooks();
    reset_options(current_options);
    you = player{};
}
BENCHMARK(corridor_run)->Unit(benchmark::kMillisecond);

}  // namespace

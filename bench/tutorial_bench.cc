// Raising every tutorial hint outside a tutorial, as the hot paths of a game without one do,
// beside a bare loop over the same flags; the main loop's tutorial part; and the frame after an
// intro screen closes.
#include <benchmark/benchmark.h>

#include "beside_baseline.h"
#include "describe/tutorial.h"
#include "describe/tutorial_characters.h"
#include "describe/tutorial_end_screens.h"
#include "headless_view_session.h"
#include "options/option_values.h"
#include "rates.h"
#include "ui/console/console.h"
#include "view/view_drawing.h"
#include "world/player.h"

namespace {

void tutorial_events_outside_a_tutorial(benchmark::State& state) {
    current_options.tutorial = tutorial_state();
    const auto all_hints = [] {
        for (int hint = 0; hint < NUM_TUTORIAL_HINTS; ++hint)
            tutorial_event(hint, 40, 40);
    };
    const auto bare_flags = [] {
        int pending = 0;
        for (int hint = 0; hint < NUM_TUTORIAL_HINTS; ++hint)
            pending += current_options.tutorial.tutorial_hints_pending[hint];
        benchmark::DoNotOptimize(pending);
    };
    time_beside_baseline(state, all_hints, bare_flags);
    show_rate(state, "hints", static_cast<double>(state.iterations()) * NUM_TUTORIAL_HINTS);
}
BENCHMARK(tutorial_events_outside_a_tutorial)->UseManualTime();

void tutorial_cycle_outside_a_tutorial(benchmark::State& state) {
    current_options.tutorial = tutorial_state();
    for (auto _ : state)
        tutorial_cycle_hints();
    show_rate(state, "cycles", static_cast<double>(state.iterations()));
}
BENCHMARK(tutorial_cycle_outside_a_tutorial);

// The first intro screen, closed with Escape, redraws the game screen; the turn's frame after it
// (the view and the status panel), with nothing changed, should write no cell.
void frame_after_an_intro_screen(benchmark::State& state) {
    headless_view_session session;
    quiet_level_of(67);
    you.grid_pos = coord_def(55, 55);
    start_tutorial(0);
    you.strength = you.max_strength = 15;
    you.intel = you.max_intel = 10;
    you.dex = you.max_dex = 12;
    you.hp = you.hp_max = 18;
    you.magic_points = you.max_magic_points = 1;
    long after = 0;
    for (auto _ : state) {
        session.host.push_char(27);
        tutorial_intro();
        console_flush();
        session.host.reset_counters();
        update_status_panel();
        draw_view_window(true, false);
        console_flush();
        after = session.host.cells_written();
    }
    state.counters["cells_after_intro"] = static_cast<double>(after);
    current_options.tutorial = tutorial_state();
}
BENCHMARK(frame_after_an_intro_screen)->Unit(benchmark::kMicrosecond);

}  // namespace

// Raising every tutorial hint outside a tutorial, as the hot paths of a game without one do,
// beside a bare loop over the same flags; and the main loop's tutorial part.
#include <benchmark/benchmark.h>

#include "beside_baseline.h"
#include "describe/tutorial.h"
#include "options/option_values.h"
#include "rates.h"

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

}  // namespace

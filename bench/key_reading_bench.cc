// One command key through the whole reading path: the console's key translation, a key map
// and the command macros of a well-filled macro file, and the pending-key buffer.
#include <benchmark/benchmark.h>

#include "rates.h"
#include "core/game_state.h"
#include "game/front_hooks.h"
#include "platform/headless_host.h"
#include "ui/console/console.h"
#include "ui/keymap.h"

namespace {

constexpr int bindings_per_map = 200;

void command_key_through_maps_and_macros(benchmark::State& state) {
    headless_host host(80, 24);
    console_host* previous = install_console_host(&host);
    console_init();
    for (int i = 0; i < bindings_per_map; ++i) {
        // Two-key triggers that the typed keys never complete, so every lookup is searched.
        set_key_binding(key_maps[keymap_default], keyseq{'z', 1000 + i}, keyseq{'a', 'b'});
        set_key_binding(macro_map, keyseq{'Z', 1000 + i}, keyseq{'c', 'd', 'e'});
    }
    for (auto _ : state) {
        state.PauseTiming();
        host.push_key('K', 'k');
        state.ResumeTiming();
        benchmark::DoNotOptimize(get_command_key_with_macros());
    }
    show_rate(state, "keys", static_cast<double>(state.iterations()));
    key_maps[keymap_default].clear();
    macro_map.clear();
    pending_keys.clear();
    console_shutdown();
    install_console_host(previous);
    game_state = game_state_record{};
    install_front_hooks();
}
BENCHMARK(command_key_through_maps_and_macros);

}  // namespace

// Printing a message: channel colour, side effects, line cutting, the window and the history.
#include <benchmark/benchmark.h>

#include "rates.h"
#include "core/game_state.h"
#include "game/front_hooks.h"
#include "options/option_values.h"
#include "platform/headless_host.h"
#include "ui/console_session.h"
#include "ui/message.h"

namespace {

void message_to_window(benchmark::State& state) {
    headless_host host(80, 24);
    console_host* previous = install_console_host(&host);
    reset_options(current_options);
    // No key is scripted, so the window clears where "--more--" would wait.
    current_options.show_more_prompts = false;
    start_console();
    for (auto _ : state)
        mpr("The orc hits you with a rusty short sword, and you feel rather unwell.", MSGCH_DANGER);
    show_rate(state, "messages", static_cast<double>(state.iterations()));
    stop_console();
    install_console_host(previous);
    game_state = game_state_record{};
    install_front_hooks();
    reset_options(current_options);
}
BENCHMARK(message_to_window);

}  // namespace

// What the player waits for before the first screen: the options reset and the reading of
// an options file, and the user interpreter's creation with its start-up scripts.
#include <benchmark/benchmark.h>

#include <string>

#include "lua/lua_state_manager.h"
#include "options/options_file.h"
#include "options/option_values.h"

namespace {

// A typical options file: plain lines, lists, colours and a conditional block.
const std::string typical_options_file = R"(# my options
name = Bench
autopickup = $?!+"/%
show_turns = true
easy_open = true
menu_colour = lightred:cursed
menu_colour = green:uncursed
menu_colour = yellow:artefact
message_colour = lightcyan:You feel
sort_menus = true : basename, qualname, curse, qty
dump_order = header, stats, misc, inventory, skills, spells, messages
interrupt_travel = hp_loss, monster_attack, message
travel_avoid_terrain = deep water
colour.lightgray = black
stop_travel = You feel a strange sense of loss
)";

void options_reset_to_defaults(benchmark::State& state) {
    option_values options;
    for (auto _ : state) {
        reset_options(options);
        benchmark::DoNotOptimize(options);
    }
}
BENCHMARK(options_reset_to_defaults)->Unit(benchmark::kMicrosecond);

void read_options_file_without_lua(benchmark::State& state) {
    for (auto _ : state) {
        reset_options(current_options);
        read_options(typical_options_file, false);
        benchmark::DoNotOptimize(current_options);
    }
    reset_options(current_options);
}
BENCHMARK(read_options_file_without_lua)->Unit(benchmark::kMicrosecond);

// The first use of an interpreter: its libraries and the game's start-up scripts.
void create_user_interpreter(benchmark::State& state) {
    for (auto _ : state) {
        lua_state_manager lua(true);
        benchmark::DoNotOptimize(lua.manager_state());
    }
}
BENCHMARK(create_user_interpreter)->Unit(benchmark::kMicrosecond);

}  // namespace

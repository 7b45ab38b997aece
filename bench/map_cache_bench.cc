// Start-up reading of every shipped level-design file: with no cache (each file parsed and its
// cache written) and with a warm cache (each file's index read).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "leveldesign/level_design_lua.h"
#include "leveldesign/map_registry.h"
#include "options/option_values.h"

namespace {

// The save directory of the run, in a temporary place of its own.
class bench_save_dir {
public:
    bench_save_dir()
        : old(current_options.save_dir),
          dir(std::filesystem::temp_directory_path().string() + "/quarn_map_cache_bench_" +
              std::to_string(getpid()) + "/") {
        std::filesystem::create_directories(dir);
        current_options.save_dir = dir;
    }
    ~bench_save_dir() {
        current_options.save_dir = old;
        std::filesystem::remove_all(dir);
    }
    void clear_cache() const { std::filesystem::remove_all(dir + "des"); }

private:
    std::string old;
    std::string dir;
};

// A fresh interpreter and registry, as at the start of the program.
void fresh_registry() {
    reset_map_registry();
    reset_level_design_lua();
    init_dungeon_lua();
}

// Times the start-up read; prepare runs untimed before each.
template <typename Prepare>
void time_start_up(benchmark::State& state, Prepare prepare) {
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        fresh_registry();
        state.ResumeTiming();
        load_all_level_maps();
    }
    state.counters["maps_read"] = map_count();
    reset_map_registry();
}

void map_start_up_cold_cache(benchmark::State& state) {
    const bench_save_dir save;
    time_start_up(state, [&] { save.clear_cache(); });
}
BENCHMARK(map_start_up_cold_cache)->Unit(benchmark::kMicrosecond);

void map_start_up_warm_cache(benchmark::State& state) {
    const bench_save_dir save;
    fresh_registry();
    load_all_level_maps();
    time_start_up(state, [] {});
}
BENCHMARK(map_start_up_warm_cache)->Unit(benchmark::kMicrosecond);

}  // namespace

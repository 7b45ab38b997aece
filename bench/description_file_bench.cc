// The text databases at the start of a game: opening them when every one is fresh, building
// all three from the game's texts, and one description lookup.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "describe/text/text_database_files.h"
#include "options/option_values.h"
#include "save/data_file_path.h"

namespace {

// A save directory of the benchmark's own, removed at the end.
struct bench_save_dir {
    bench_save_dir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarn_bench_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, which is why it is given the string's
        // own writable buffer. The slash added afterwards lets a file name be appended directly to
        // path.
        if (mkdtemp(pattern.data()))
            path = pattern + "/";
        current_options.save_dir = path;
    }
    ~bench_save_dir() {
        // The databases are closed before their directory is deleted, so none is still open on a
        // removed file.
        close_text_databases();
        // With an error_code, remove_all reports a failed deletion there instead of throwing a
        // filesystem error out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    void remove_databases() const {
        // The result of remove is ignored, so a database that does not exist yet is simply passed
        // over.
        for (const char* name : {"descript.db", "shout.db", "speak.db"})
            std::remove((path + name).c_str());
    }
    std::string path;
};

// On false the run is already marked as skipped, and the caller must return at once, before it
// makes a directory or opens anything.
bool data_found(benchmark::State& state) {
    if (!datafile_path("descript/monsters.txt", false).empty())
        return true;
    state.SkipWithError("no descript/monsters.txt in the data directories");
    return false;
}

void open_fresh_text_databases(benchmark::State& state) {
    if (!data_found(state))
        return;
    const bench_save_dir dir;
    // This first open, in a new directory, builds the files outside the timed loop. The opens
    // inside the loop then find them fresh.
    open_text_databases();
    for (auto _ : state) {
        close_text_databases();
        open_text_databases();
    }
}
BENCHMARK(open_fresh_text_databases)->Unit(benchmark::kMicrosecond);

void rebuild_every_text_database(benchmark::State& state) {
    if (!data_found(state))
        return;
    const bench_save_dir dir;
    for (auto _ : state) {
        // Closing and deleting are kept off the clock, so only the open that has to rebuild all
        // three files is timed.
        state.PauseTiming();
        close_text_databases();
        dir.remove_databases();
        state.ResumeTiming();
        open_text_databases();
    }
}
BENCHMARK(rebuild_every_text_database)->Unit(benchmark::kMillisecond);

void description_text_lookup(benchmark::State& state) {
    if (!data_found(state))
        return;
    const bench_save_dir dir;
    // Opened once before the loop, so that only the lookup itself is timed.
    open_text_databases();
    for (auto _ : state)
        benchmark::DoNotOptimize(lookup_description_text("Goblin"));
}
BENCHMARK(description_text_lookup)->Unit(benchmark::kMicrosecond);

}  // namespace

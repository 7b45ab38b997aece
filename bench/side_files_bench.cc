// The stash tracker's and the travel cache's side files of a long game, written and read back
// on an open stream: their share of the save and restore, without the disk's syncs.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/global_resets.h"
#include "rich_side_files.h"
#include "travel/stash_file.h"
#include "travel/travel_cache_file.h"

namespace {

void stash_and_travel_files_written_and_read(benchmark::State& state) {
    reset_all_globals();
    fill_stashes_and_travel_cache();
    std::FILE* file = std::tmpfile();
    for (auto _ : state) {
        std::rewind(file);
        stash_tracker_save(file);
        travel_cache_save(file);
        std::fflush(file);
        std::rewind(file);
        stash_tracker_load(file);
        travel_cache_load(file);
    }
    state.SetBytesProcessed(state.iterations() * std::ftell(file));
    std::fclose(file);
    reset_all_globals();
}
BENCHMARK(stash_and_travel_files_written_and_read)->Unit(benchmark::kMicrosecond);

}  // namespace

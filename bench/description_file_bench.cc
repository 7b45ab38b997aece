// Reading a whole description file into a store, as the start of a game does when the
// text is newer than its database.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "rates.h"
#include "describe/text/text_database.h"
#include "options/line_input.h"
#include "save/data_file_path.h"

namespace {

void BM_description_file_rebuild(benchmark::State& state, const char* name) {
    const std::string path = datafile_path(name, false);
    if (path.empty()) {
        state.SkipWithError((std::string("no ") + name + " in the data directories").c_str());
        return;
    }
    std::size_t entries = 0;
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "r");
        FileLineInput input(file, path);
        text_entry_store store;
        read_text_entries(input, store);
        if (file)
            std::fclose(file);
        entries = store.entries.size();
        benchmark::DoNotOptimize(store);
    }
    show_rate(state, "entries", static_cast<double>(state.iterations()) * static_cast<double>(entries));
}
BENCHMARK_CAPTURE(BM_description_file_rebuild, features, "descript/features.txt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_description_file_rebuild, monsters, "descript/monsters.txt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_description_file_rebuild, spells, "descript/spells.txt")->Unit(benchmark::kMicrosecond);

}  // namespace

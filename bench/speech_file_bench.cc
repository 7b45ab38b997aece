// The two speech files read into databases of their own, as a start with a stale database
// does: the shout texts beside the monsters' speech, whose file is many times larger.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "describe/text/sqlite_store.h"
#include "describe/text/text_database.h"
#include "options/line_input.h"
#include "save/data_file_path.h"

namespace {

void speech_file_read(benchmark::State& state, const char* name) {
    const std::string text = datafile_path(std::string("descript/") + name + ".txt", false);
    if (text.empty()) {
        state.SkipWithError("no speech file in the data directories");
        return;
    }
    std::string dir = (std::filesystem::temp_directory_path() / "quarn_bench_XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(dir + "/speech.db");
        state.ResumeTiming();
        sqlite_store* store = store_open(dir + "/speech", store_read_write_create, 0660);
        std::FILE* file = std::fopen(text.c_str(), "r");
        if (file && store) {
            FileLineInput input(file, text);
            read_text_entries(input, store);
        }
        if (file)
            std::fclose(file);
        store_close(store);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK_CAPTURE(speech_file_read, shout, "shout")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(speech_file_read, speak, "speak")->Unit(benchmark::kMillisecond);

}  // namespace

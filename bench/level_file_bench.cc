// Saving and loading a full level file, and a change of level down and back up.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <stdlib.h>

#include "../tests/support/rich_level.h"
#include "core/game_state.h"
#include "names/feature_names.h"
#include "options/option_values.h"
#include "world/player.h"
#include "save/game/level_change.h"
#include "save/level_files.h"
#include "save/game/tagged_file.h"

namespace {

// A save directory of the benchmark's own, removed at the end.
struct bench_save_dir {
    bench_save_dir() {
        std::string pattern = "/tmp/quarn_level_bench_XXXXXX";
        if (mkdtemp(pattern.data()))
            path = pattern + "/";
        saved_dir = current_options.save_dir;
        current_options.save_dir = path;
        std::strcpy(you.player_name, "Bencher");
    }
    ~bench_save_dir() {
        current_options.save_dir = saved_dir;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
    std::string saved_dir;
};

// The whole save: every chunk, a temporary file flushed to the disk, then the rename.
void save_level_file(benchmark::State& state) {
    const bench_save_dir dir;
    make_rich_level();
    for (auto _ : state)
        save_level(0, LEVEL_DUNGEON, BRANCH_DUNGEON);
}
BENCHMARK(save_level_file)->Unit(benchmark::kMillisecond);

// Reading every chunk of the file and rebuilding the item chains.
void load_level_file(benchmark::State& state) {
    const bench_save_dir dir;
    make_rich_level();
    save_level(0, LEVEL_DUNGEON, BRANCH_DUNGEON);
    const std::string path = dir.path + "Bencher.01a";
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        int major = 0, minor = 0;
        read_version_header(file, major, minor);
        read_tagged_file(file, TAGTYPE_LEVEL, minor);
        std::fclose(file);
        rebuild_item_chains();
    }
}
BENCHMARK(load_level_file)->Unit(benchmark::kMicrosecond);

// Down the stairs to a level visited before and back up: two level files written on leaving,
// two read, two written on arriving.
void level_change_down_and_up(benchmark::State& state) {
    const bench_save_dir dir;
    game_state.map_stat_gen = true;
    reset_levels_seen();  // each run has a fresh directory: no level of it was entered yet
    make_rich_level();
    current_level.feature_grid[15][15] = feat::stone_stairs_down_i;
    current_level.feature_grid[16][15] = feat::stone_stairs_up_i;
    you.set_position(coord_def(15, 15));
    you.depth = 0;
    load_level(feat::stone_stairs_down_i, llm_new_game, LEVEL_PORTAL_VAULT, -1, BRANCH_DUNGEON);
    you.depth = 1;
    load_level(feat::stone_stairs_down_i, llm_level_change, LEVEL_DUNGEON, 0, BRANCH_DUNGEON);
    for (auto _ : state) {
        you.depth = 0;
        load_level(feat::stone_stairs_up_i, llm_level_change, LEVEL_DUNGEON, 1, BRANCH_DUNGEON);
        you.depth = 1;
        load_level(feat::stone_stairs_down_i, llm_level_change, LEVEL_DUNGEON, 0, BRANCH_DUNGEON);
    }
    game_state.map_stat_gen = false;
}
BENCHMARK(level_change_down_and_up)->Unit(benchmark::kMillisecond);

}  // namespace

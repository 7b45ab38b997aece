// Missiles: one dart thrown across the open level at an orc (the terms, the drawn flight,
// the hit and the landing), and the save plus restore of a character with a quiver, which
// should stay within 10 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "../tests/support/item_builder.h"
#include "../tests/support/rich_character.h"
#include "../tests/support/target_builder.h"
#include "combat/bolt.h"
#include "headless_view_session.h"
#include "orc_on_open_floor.h"
#include "items/item_kinds.h"
#include "items/missile_throw.h"
#include "options/option_values.h"
#include "save/game/character_file.h"
#include "ui/message_state.h"
#include "view/view_drawing.h"
#include "world/monster.h"

namespace {

void one_dart_in_the_pack() {
    item_record darts = make_item(ICLASS_MISSILE, MI_DART);
    darts.quantity = 2;
    put_in_pack(0, darts);
}

void clear_floor_items() {
    for (item_record& item : current_level.items)
        item.reset();
    current_level.item_grid.init(NO_ITEM);
}

void dart_thrown_across_the_level(benchmark::State& state) {
    headless_view_session session;
    reset_options(current_options);
    reset_message_state();
    current_options.show_more_prompts = false;
    open_level();
    you.strength = 15;
    you.dex = 12;
    const coord_def cell = (hex_pos(you.grid_pos) + hex_dir_east * 10).cell;
    monsters& orc = orc_at(cell);
    draw_view_window(true, false);
    const target_result target = target_on_cell(cell);
    for (auto _ : state) {
        state.PauseTiming();
        one_dart_in_the_pack();
        clear_floor_items();
        orc.hit_points = orc.max_hit_points = 10000;
        reset_message_state();
        state.ResumeTiming();
        bolt beam;
        throw_item(beam, 0, false, 0, &target);
        benchmark::DoNotOptimize(beam.target_x);
    }
    current_level.mons[0] = monsters();
    reset_message_state();
}
BENCHMARK(dart_thrown_across_the_level)->Unit(benchmark::kMicrosecond);

// Written to the disk through the safe writer and read back, quiver and all.
void save_and_restore_with_a_quiver(benchmark::State& state) {
    make_rich_character();
    you.quiver = 3;
    std::string dir = "/tmp/quarn_bench_XXXXXX";
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string path = dir + "/quiver.sav";
    for (auto _ : state) {
        benchmark::DoNotOptimize(write_character_file(path));
        std::FILE* file = std::fopen(path.c_str(), "rb");
        benchmark::DoNotOptimize(read_character_stream(file, "quiver.sav"));
        std::fclose(file);
    }
    if (you.quiver != 3)
        state.SkipWithError("the quiver did not come back");
    std::remove(path.c_str());
    rmdir(dir.c_str());
}
BENCHMARK(save_and_restore_with_a_quiver)->Unit(benchmark::kMillisecond);

}  // namespace

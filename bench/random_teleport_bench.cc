// One random teleport of the player, message and redraw included: on a level of open floor,
// and on a level of rock with only 10 free cells, where the draws rarely hit and the search may
// fall back to counting the free cells.
#include <benchmark/benchmark.h>

#include "headless_view_session.h"
#include "magic/translocations.h"
#include "ui/message_state.h"
#include "view/view_drawing.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr int feat_rock = 1;
constexpr int feat_floor = 67;

void prepare_level(int fill) {
    quiet_level_of(fill);
    you.grid_pos = coord_def(55, 55);
    current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(feat_floor);
}

void teleport_repeatedly(benchmark::State& state) {
    draw_view_window(true, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(teleport_player(false, false));
        reset_message_state();
    }
    you.reset();
}

void random_teleport_on_open_floor(benchmark::State& state) {
    headless_view_session session;
    prepare_level(feat_floor);
    teleport_repeatedly(state);
}
BENCHMARK(random_teleport_on_open_floor)->Unit(benchmark::kMicrosecond);

void random_teleport_with_10_free_cells(benchmark::State& state) {
    headless_view_session session;
    prepare_level(feat_rock);
    // The player's cell and nine more, spread over the level.
    for (int i = 1; i < 10; ++i)
        current_level.feature_grid(coord_def(10 * i, 100 - 9 * i)) = static_cast<dungeon_feature_type>(feat_floor);
    teleport_repeatedly(state);
}
BENCHMARK(random_teleport_with_10_free_cells)->Unit(benchmark::kMicrosecond);

}  // namespace

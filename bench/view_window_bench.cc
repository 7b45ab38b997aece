// One view-window redraw after the player steps, with the cells it writes, beside a redraw
// with nothing changed (no cell written).
#include <benchmark/benchmark.h>

#include "core/hex_region.h"
#include "world/level_state.h"
#include "core/random.h"
#include "core/game_state.h"
#include "headless_view_session.h"
#include "world/monster_species.h"
#include "monsters/monster_stats.h"
#include "options/option_values.h"
#include "platform/headless_host.h"
#include "world/player.h"
#include "ui/console/console.h"
#include "names/feature_display.h"
#include "view/ray_set.h"
#include "view/view_drawing.h"
#include "ui/view_geometry.h"

namespace {

constexpr int feat_rock = 1;
constexpr int feat_floor = 67;

// Floor with pillars every few cells and a few monsters about the player.
void build_level() {
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_floor));
    current_level.monster_grid.init(NO_MONSTER);
    current_level.item_grid.init(NO_ITEM);
    current_level.cloud_grid.init(NO_CLOUD);
    // Pillars stand where x is a multiple of 4 and y a multiple of 3, so rows 53 (monsters) and 55
    // (player) stay free of them.
    for (int x = 0; x < hex_array_size; x += 4)
        for (int y = 0; y < hex_array_size; y += 3)
            current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(feat_rock);
    for (int i = 0; i < 6; ++i) {
        monsters& m = current_level.mons[i];
        m.type = 14;
        // The type has to be set first, since this call is given nothing but the monster.
        init_monster_stats(m);
        m.x = static_cast<unsigned char>(50 + 2 * i);
        m.y = 53;
        m.behaviour = BEH_SEEK;
        // The grid holds the slot in mons, so it must agree with the x and y just set.
        current_level.monster_grid[m.x][m.y] = static_cast<unsigned char>(i);
    }
}

void view_window_redraw(benchmark::State& state) {
    headless_view_session session;
    headless_host& host = session.host;
    build_level();
    const bool step = state.range(0) != 0;
    const coord_def cells[2] = {coord_def(55, 55), coord_def(56, 55)};
    you.grid_pos = cells[0];
    // Drawn once before timing, so that the first timed redraw starts from a window already shown;
    // otherwise the unmoved case would begin with a full draw.
    draw_view_window(true, false);
    long written = 0;
    int turn = 0;
    for (auto _ : state) {
        if (step)
            you.grid_pos = cells[++turn % 2];
        // Reset each time, so the reported count is that of the last redraw, not a sum.
        host.reset_counters();
        draw_view_window(true, false);
        written = host.cells_written();
    }
    state.counters["cells_per_redraw"] = static_cast<double>(written);
}
BENCHMARK(view_window_redraw)->ArgName("step")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

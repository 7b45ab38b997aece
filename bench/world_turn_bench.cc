// One world turn on a level with 200 monsters about the player. The monsters' own turns are
// not built yet, so this measures the player's side of the turn and the view it redraws.
#include <benchmark/benchmark.h>

#include "game/world_turn.h"
#include "headless_view_session.h"
#include "world/monster.h"
#include "monsters/monster_stats.h"
#include "options/option_values.h"
#include "ui/message_state.h"

namespace {

constexpr int feat_floor = 67;
constexpr int monster_count = 200;

void build_level() {
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_floor));
    current_level.monster_grid.init(NO_MONSTER);
    current_level.item_grid.init(NO_ITEM);
    current_level.cloud_grid.init(NO_CLOUD);
    for (int i = 0; i < monster_count; ++i) {
        monsters& m = current_level.mons[i];
        m.type = 14;
        init_monster_stats(m);
        m.x = static_cast<unsigned char>(20 + (i % 20) * 3);
        m.y = static_cast<unsigned char>(25 + (i / 20) * 6);
        m.behaviour = BEH_SEEK;
        current_level.monster_grid[m.x][m.y] = static_cast<unsigned char>(i);
    }
}

void world_turn_with_200_monsters(benchmark::State& state) {
    const headless_view_session session;
    build_level();
    you.grid_pos = coord_def(55, 55);
    you.hp = 10;
    you.hp_max = 60;
    you.max_magic_points = 20;
    current_options.show_more_prompts = false;
    for (auto _ : state) {
        run_world_turn();
        you.hp = 10;  // keep regeneration working every turn
        you.magic_points = 0;
        messages.history.clear();
    }
}
BENCHMARK(world_turn_with_200_monsters)->Unit(benchmark::kMicrosecond);

}  // namespace

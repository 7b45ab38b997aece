// Spells on everything in view: one Refrigeration over a view holding 60 monsters, each
// named, rolled against, hurt and told its wounds, with the player chilled too.
#include <benchmark/benchmark.h>

#include "core/hex_region.h"
#include "headless_view_session.h"
#include "magic/view_spells.h"
#include "monsters/monster_stats.h"
#include "view/view_drawing.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int feat_floor = 67;
constexpr int monsters_in_view = 60;

// Goblins on the first cells around the player, too tough to die of the cold.
void fill_view_with_goblins() {
    int slot = 0;
    for (const hex_vec& offset : hex_disc(4)) {
        if (slot == monsters_in_view)
            break;
        if (offset == hex_zero)
            continue;
        const coord_def cell = (hex_pos(you.grid_pos) + offset).cell;
        monsters& m = current_level.mons[slot];
        m.type = MONS_GOBLIN;
        m.number = 250;
        init_monster_stats(m);
        m.behaviour = BEH_WANDER;
        m.x = static_cast<unsigned char>(cell.x);
        m.y = static_cast<unsigned char>(cell.y);
        current_level.monster_grid(cell) = static_cast<unsigned char>(slot);
        ++slot;
    }
}

void refrigeration_over_60_monsters(benchmark::State& state) {
    headless_view_session session;
    quiet_level_of(feat_floor);
    you.grid_pos = coord_def(55, 55);
    fill_view_with_goblins();
    draw_view_window(true, false);
    for (auto _ : state) {
        you.hp = you.hp_max = 10000;
        for (int slot = 0; slot < monsters_in_view; ++slot)
            current_level.mons[slot].hit_points = current_level.mons[slot].max_hit_points = 10000;
        cast_refrigeration(100);
        benchmark::DoNotOptimize(current_level.mons[0].hit_points);
    }
}
BENCHMARK(refrigeration_over_60_monsters)->Unit(benchmark::kMicrosecond);

}  // namespace

// Asking whether resting is safe, and the danger estimate, with 200 monsters in view.
#include <benchmark/benchmark.h>

#include "core/hex_geometry.h"
#include "monsters/monster_slot.h"
#include "monsters/monster_stats.h"
#include "orc_on_open_floor.h"
#include "player/player_danger.h"
#include "player/rest_safety.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"

namespace {

constexpr int monsters_in_view = 200;
constexpr int mons_goblin = 6;

// Every monster slot filled on the cells nearest the player, all of them seen.
void crowd_the_player(int attitude) {
    open_level();
    current_level.view_objects.init(1);
    you.experience = 5000;
    int slot = 0;
    const coord_def centre = you.grid_pos;
    for (int dy = -8; dy <= 8 && slot < monsters_in_view; ++dy)
        for (int dx = -8; dx <= 8 && slot < monsters_in_view; ++dx) {
            const coord_def cell(centre.x + dx, centre.y + dy);
            if ((dx == 0 && dy == 0) || hex_distance(centre, cell) > 8)
                continue;
            monsters& m = current_level.mons[slot];
            m.type = mons_goblin;
            m.number = 250;
            init_monster_stats(m);
            m.x = static_cast<unsigned char>(cell.x);
            m.y = static_cast<unsigned char>(cell.y);
            m.behaviour = BEH_SEEK;
            m.attitude = attitude;
            current_level.monster_grid(cell) = static_cast<unsigned char>(slot);
            ++slot;
        }
}

// Friends all: the whole square is scanned and each monster's verdict asked.
void safe_to_rest_200_friends_in_view(benchmark::State& state) {
    crowd_the_player(ATT_FRIENDLY);
    for (auto _ : state)
        benchmark::DoNotOptimize(safe_to_rest(false));
    reset_monster_slots();
}
BENCHMARK(safe_to_rest_200_friends_in_view)->Unit(benchmark::kMicrosecond);

void player_in_danger_200_hostiles_in_view(benchmark::State& state) {
    crowd_the_player(ATT_HOSTILE);
    for (auto _ : state)
        benchmark::DoNotOptimize(player_in_danger());
    reset_monster_slots();
}
BENCHMARK(player_in_danger_200_hostiles_in_view)->Unit(benchmark::kMicrosecond);

}  // namespace

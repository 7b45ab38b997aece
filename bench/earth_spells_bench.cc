// Shatter over a full view: Earth Magic 27 gives the disc of radius 8 round the caster, whose
// three passes (potions, monsters, walls) meet a scattering of rock, doors and twelve tough
// monsters. The terrain and the monsters' hit points are put back inside the loop, so that
// every cast meets the same level.
#include <benchmark/benchmark.h>

#include "../tests/support/placed_monster.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "headless_view_session.h"
#include "magic/earth_spells.h"
#include "names/skill_names.h"
#include "rates.h"
#include "ui/message_state.h"
#include "view/view_drawing.h"
#include "world/level_state.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int feat_floor = 67;
constexpr int feat_rock = 1;
constexpr int feat_door = 3;
constexpr int monster_count = 12;

void scatter_walls_and_monsters() {
    int n = 0;
    for (const hex_vec& v : hex_disc(8)) {
        const coord_def c = (hex_pos(you.grid_pos) + v).cell;
        if (v.length() < 2)
            continue;
        if (++n % 5 == 0)
            current_level.feature_grid(c) = dungeon_feature_type{feat_rock};
        else if (n % 17 == 0)
            current_level.feature_grid(c) = dungeon_feature_type{feat_door};
        else if (n % 13 == 0 && n / 13 <= monster_count)
            place_test_monster(n / 13 - 1, MONS_STONE_GOLEM, c, 0);
    }
}

// Enough hit points that no cast kills them.
void toughen_monsters() {
    for (monsters& m : current_level.mons)
        if (m.type != -1)
            m.hit_points = m.max_hit_points = 10000;
}

void shatter_over_a_full_view(benchmark::State& state) {
    headless_view_session session;
    quiet_level_of(feat_floor);
    seed_rng(68);
    you.grid_pos = coord_def(55, 55);
    you.skills[SKILL_EARTH_MAGIC] = 27;
    scatter_walls_and_monsters();
    draw_view_window(true, false);
    const auto terrain = current_level.feature_grid;
    toughen_monsters();
    for (auto _ : state) {
        cast_shatter(100);
        current_level.feature_grid = terrain;
        toughen_monsters();
    }
    show_rate(state, "casts", static_cast<double>(state.iterations()));
    reset_message_state();
    you.reset();
}
BENCHMARK(shatter_over_a_full_view)->Unit(benchmark::kMicrosecond);

}  // namespace

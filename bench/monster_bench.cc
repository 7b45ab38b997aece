// Creating a level's worth of monsters, and one pass of their enchantment timers.
#include <benchmark/benchmark.h>

#include "world/level_state.h"
#include "core/random.h"
#include "world/monster.h"
#include "monsters/monster_enchantment_timeouts.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_slot.h"
#include "world/monster_species.h"
#include "monsters/monster_stats.h"

namespace {

// Used as slots 0 to 199 of current_level.mons, so that array must hold at least this many
// records.
constexpr int level_monsters = 200;

// Draws again until the type is valid, so one call can use up several random numbers.
int random_described_type() {
    int type;
    do
        type = random2(NUM_MONSTERS);
    while (invalid_monster_type(type));
    return type;
}

void create_level_monsters() {
    for (int slot = 0; slot < level_monsters; ++slot) {
        monsters& m = current_level.mons[slot];
        m.type = random_described_type();
        // The slots are refilled without a reset between passes, so this replaces what the last
        // pass left before init_monster_stats sees the record.
        m.number = MONS_PROGRAM_BUG;
        init_monster_stats(m);
        // Set after init_monster_stats, so 1000 stands whatever that call stored.
        m.hit_points = m.max_hit_points = 1000;
        // Two rows of a hundred, x from 6 to 105: slot 137 lands at (43, 7). No two monsters share
        // a cell.
        m.x = static_cast<unsigned char>(6 + slot % 100);
        m.y = static_cast<unsigned char>(6 + slot / 100);
    }
}

void create_200_monsters(benchmark::State& state) {
    // Seeded once, outside the loop: passes draw different types, but the run starts from the same
    // sequence.
    seed_rng(7);
    for (auto _ : state) {
        create_level_monsters();
        benchmark::DoNotOptimize(current_level.mons[level_monsters - 1].hit_points);
    }
    reset_monster_slots();
}
BENCHMARK(create_200_monsters)->Unit(benchmark::kMicrosecond);

// Each monster carries a few long-running enchantments, so every pass does the same work.
void enchantment_timeouts_200_monsters(benchmark::State& state) {
    seed_rng(8);
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(67));
    create_level_monsters();
    for (int slot = 0; slot < level_monsters; ++slot) {
        monsters& m = current_level.mons[slot];
        for (int kind : {ench_slow, ench_fear, ench_poison, ench_wary, ench_blood_lust})
            monster_add_enchantment(m, monster_enchantment(kind, 1, ench_source_other, 1 << 28));
    }
    for (auto _ : state) {
        for (int slot = 0; slot < level_monsters; ++slot) {
            monsters& m = current_level.mons[slot];
            // Refilled on every pass, so hit points lost to the timers cannot add up over the
            // iterations.
            m.hit_points = 1000;
            monster_enchantment_timeouts(m);
        }
        benchmark::DoNotOptimize(current_level.mons[0].enchantments.size());
    }
    reset_monster_slots();
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(0));
}
BENCHMARK(enchantment_timeouts_200_monsters)->Unit(benchmark::kMicrosecond);

}  // namespace

// Spells: the power and failure chance of 25 known spells, which one draw of the spell list
// computes, and one cast of Magic Dart from its failure roll through the dart's flight, the
// aftermath and the practice (the aiming prompt left out: it waits for the player).
#include <benchmark/benchmark.h>

#include "combat/bolt.h"
#include "headless_view_session.h"
#include "magic/spell_casting.h"
#include "magic/spell_dispatch.h"
#include "magic/spell_power.h"
#include "magic/spell_table.h"
#include "names/skill_names.h"
#include "options/option_values.h"
#include "ui/message_state.h"
#include "view/view_drawing.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/target_result.h"

namespace {

constexpr int feat_floor = 67;
constexpr int magic_dart = 5;
// 25 spells of many schools and levels.
constexpr int known[25] = {5, 6, 13, 15, 16, 17, 18, 21, 24, 26, 27, 29, 30, 35, 38, 52, 54, 59, 64, 67, 81, 115, 132, 154, 168};

void make_caster() {
    init_spell_index();
    you.intel = 16;
    you.strength = 12;
    you.skills[SKILL_SPELLCASTING] = 12;
    for (int skill = SKILL_CONJURATIONS; skill <= SKILL_POISON_MAGIC; ++skill)
        you.skills[skill] = 8;
}

void power_and_failure_of_25_spells(benchmark::State& state) {
    make_caster();
    for (auto _ : state) {
        int total = 0;
        for (int spell : known)
            total += spell_power(spell, true, false) + spell_failure_chance(spell) + spell_hunger(spell);
        benchmark::DoNotOptimize(total);
    }
    you.reset();
}
BENCHMARK(power_and_failure_of_25_spells)->Unit(benchmark::kMicrosecond);

void one_magic_dart_cast(benchmark::State& state) {
    headless_view_session session;
    quiet_level_of(feat_floor);
    you.grid_pos = coord_def(55, 55);
    make_caster();
    draw_view_window(true, false);
    for (auto _ : state) {
        bolt beam;
        beam.source_x = you.grid_pos.x;
        beam.source_y = you.grid_pos.y;
        beam.target_x = you.grid_pos.x + 6;
        beam.target_y = you.grid_pos.y;
        target_result target;
        spell_enhancement_message(magic_dart);
        const int power = spell_power(magic_dart, true, false);
        benchmark::DoNotOptimize(spell_failure_chance(magic_dart));
        carry_out_spell(magic_dart, power, beam, target);
        spell_cast_aftermath(magic_dart, false);
        train_spell_skills(magic_dart, true, true);
        you.exp_available = 0;
    }
    reset_message_state();
    you.reset();
}
BENCHMARK(one_magic_dart_cast)->Unit(benchmark::kMicrosecond);

}  // namespace

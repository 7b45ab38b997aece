// Bolts across an open level: a monster's tracer of range 8 at the player, which should cost
// about what a line of sight does (at most 5 us), and a whole drawn flight of the player's
// bolt on the headless console, whose 15 ms pauses are recorded rather than slept.
#include <benchmark/benchmark.h>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "headless_view_session.h"
#include "orc_on_open_floor.h"
#include "options/option_values.h"
#include "ui/message_state.h"
#include "view/view_drawing.h"
#include "world/monster.h"

namespace {

void tracer_of_range_8(benchmark::State& state) {
    headless_view_session session;
    open_level();
    const monsters& orc = orc_at((hex_pos(you.grid_pos) + hex_dir_east * 8).cell);
    for (auto _ : state) {
        bolt beam;
        beam.name = "bolt of fire";
        beam.flavour = flav_fire;
        beam.is_beam = true;
        beam.damage = dice_spec(3, 6);
        beam.range = 8;
        beam.to_hit = 20;
        beam.thrower = 4;
        beam.target_x = you.grid_pos.x;
        beam.target_y = you.grid_pos.y;
        fire_tracer(orc, beam);
        benchmark::DoNotOptimize(beam.foe_count);
    }
    current_level.mons[0] = monsters();
}
BENCHMARK(tracer_of_range_8)->Unit(benchmark::kMicrosecond);

void drawn_bolt_flight(benchmark::State& state) {
    headless_view_session session;
    reset_options(current_options);
    reset_message_state();
    current_options.show_more_prompts = false;
    open_level();
    draw_view_window(true, false);
    for (auto _ : state) {
        bolt beam;
        beam.name = "force bolt";
        beam.flavour = flav_magic;
        beam.source_x = you.grid_pos.x;
        beam.source_y = you.grid_pos.y;
        beam.target_x = you.grid_pos.x + 8;
        beam.target_y = you.grid_pos.y;
        beam.range = 8;
        beam.thrower = 3;
        fire_bolt(beam, nullptr);
        benchmark::DoNotOptimize(beam.target_x);
    }
    reset_message_state();
}
BENCHMARK(drawn_bolt_flight)->Unit(benchmark::kMicrosecond);

}  // namespace

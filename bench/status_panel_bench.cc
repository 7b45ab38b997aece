// A full status-panel redraw and an update with no flag set, with the cells each sends.
#include <benchmark/benchmark.h>

#include "core/game_state.h"
#include "game/front_hooks.h"
#include "platform/headless_host.h"
#include "ui/console/console.h"
#include "view/status_panel.h"
#include "ui/view_geometry.h"

namespace {

status_panel_values sample_values() {
    status_panel_values v;
    v.name = "Ana";
    v.title = "Stabber";
    v.species = "Hill Orc";
    v.hit_points = 20;
    v.max_hit_points = 30;
    v.strength = {15, 15};
    v.intelligence = {10, 12};
    v.dexterity = {9, 9};
    v.durations[DURATION_HASTE] = 8;
    v.durations[DURATION_POISONED] = 3;
    return v;
}

status_redraw every_flag() {
    status_redraw r;
    r.weapon = r.hit_points = r.magic_points = r.strength = r.intelligence = r.dexterity = true;
    r.experience = r.armour_class = r.gold = r.evasion = true;
    r.status_bits = 0x7FFF03;
    return r;
}

// The argument picks the case: 1 redraws the whole panel with every flag set, 0 updates it with
// none.
void status_panel_redraw(benchmark::State& state) {
    headless_host host(80, 24);
    console_host* previous = install_console_host(&host);
    console_init();
    init_view_geometry(view_geometry);
    const bool full = state.range(0) != 0;
    status_panel_values v = sample_values();
    // One full draw and update before the timing, so that the flagless case starts from a panel
    // already on the screen.
    draw_status_panel(v, true);
    status_redraw first = every_flag();
    update_status_panel(v, first);
    long cells = 0;
    for (auto _ : state) {
        // Zeroed in each pass, so the count reported is that of the last pass and does not grow
        // with the iterations.
        host.reset_counters();
        // The flags are passed as a variable and built anew each time, so nothing the update does
        // to them reaches the next pass.
        status_redraw r = full ? every_flag() : status_redraw{};
        if (full)
            draw_status_panel(v, true);
        update_status_panel(v, r);
        cells = host.cells_written();
    }
    state.counters["cells_per_update"] = static_cast<double>(cells);
    console_shutdown();
    // The installed pointer refers to a local host, so the earlier one must be back before this
    // function returns.
    install_console_host(previous);
    view_geometry = screen_layout();
    game_state = game_state_record{};
    install_front_hooks();
}
BENCHMARK(status_panel_redraw)->ArgName("full")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

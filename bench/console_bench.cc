// Drawing through the console library's back buffer: a full frame, then the same frame
// again, which must send nothing to the console.
#include <benchmark/benchmark.h>

#include "core/game_state.h"
#include "game/front_hooks.h"
#include "platform/headless_host.h"
#include "ui/console/console.h"

namespace {

constexpr int frame_columns = 80;
constexpr int frame_rows = 24;

// Two variants differ in every cell.
void draw_frame(int variant) {
    // The extra char holds the terminating zero, so each row goes out as one string of exactly 80
    // characters.
    char line[frame_columns + 1];
    for (int row = 1; row <= frame_rows; ++row) {
        // The sum modulo 90 keeps every glyph between '!' and 'z', so no cell is ever a blank. Row
        // 1 of variant 0 starts with '"', and the same cell in variant 1 holds '#'.
        for (int x = 0; x < frame_columns; ++x)
            line[x] = static_cast<char>('!' + (x + row + variant) % 90);
        line[frame_columns] = '\0';
        console_goto(1, row);
        // The colour runs from 1 to 15 and is never 0: with variant 0, row 14 gets 15 and row 15
        // starts again at 1.
        console_set_colour((row + variant) % 15 + 1);
        console_write_string(line);
    }
}

void console_frame_drawn_twice(benchmark::State& state) {
    headless_host host(frame_columns, frame_rows);
    console_host* previous = install_console_host(&host);
    console_init();

    long first_cells = 0;
    long second_cells = 0;
    long first_writes = 0;
    long second_writes = 0;
    int variant = 0;
    for (auto _ : state) {
        // Both counters are cleared before each draw, so the figures read after it belong to that
        // draw alone.
        host.reset_counters();
        draw_frame(variant);
        first_cells = host.cells_written();
        first_writes = host.write_calls();
        host.reset_counters();
        draw_frame(variant);
        second_cells = host.cells_written();
        second_writes = host.write_calls();
        if (first_cells != frame_columns * frame_rows || second_cells != 0) {
            state.SkipWithError("the second identical draw sent cells, or the first missed some");
            break;
        }
        // The variant flips between 0 and 1, so the next first draw differs from the buffer in all
        // 1920 cells. Without the flip it would repeat the frame already shown and fail the check
        // above.
        variant ^= 1;
    }
    state.counters["cells_sent_first_draw"] = static_cast<double>(first_cells);
    state.counters["writes_first_draw"] = static_cast<double>(first_writes);
    state.counters["cells_sent_second_draw"] = static_cast<double>(second_cells);
    state.counters["writes_second_draw"] = static_cast<double>(second_writes);

    // The console is shut down while the local host is still installed, and the previous host goes
    // back before the local one is destroyed, so no pointer to it is left behind.
    console_shutdown();
    install_console_host(previous);
    game_state = game_state_record{};
    install_front_hooks();
}

BENCHMARK(console_frame_drawn_twice)->Unit(benchmark::kMicrosecond);

}  // namespace

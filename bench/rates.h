// Rates shown beside a benchmark's time, each named after what it counts.
#pragma once

#include <benchmark/benchmark.h>

// Shown as "<what>=<n>/s": how many of them one second of the timed loop handles.
inline void show_rate(benchmark::State& state, const char* what, double count) {
    state.counters[what] = benchmark::Counter(count, benchmark::Counter::kIsRate);
}

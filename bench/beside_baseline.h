// Timing a piece of work beside its bare baseline in the same loop, so that the load of a shared
// machine falls on both alike and their ratio holds from run to run.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// For benchmarks registered with UseManualTime(). Every iteration times subject once, and
// baseline too while the baseline's total time lags the subject's, so both get about half the
// run. The benchmark's time is the subject's; "bare_us" is the baseline's time per call and
// "ratio" the subject's time per call over it.
template <typename Subject, typename Baseline>
void time_beside_baseline(benchmark::State& state, Subject&& subject, Baseline&& baseline) {
    using clock = std::chrono::steady_clock;
    std::chrono::duration<double> subject_total{0};
    std::chrono::duration<double> baseline_total{0};
    long baseline_calls = 0;
    for (auto _ : state) {
        const clock::time_point start = clock::now();
        subject();
        const std::chrono::duration<double> taken = clock::now() - start;
        state.SetIterationTime(taken.count());
        subject_total += taken;
        if (baseline_total > subject_total)
            continue;
        const clock::time_point baseline_start = clock::now();
        baseline();
        baseline_total += clock::now() - baseline_start;
        ++baseline_calls;
    }
    if (baseline_calls == 0 || state.iterations() == 0)
        return;
    const double subject_each = subject_total.count() / static_cast<double>(state.iterations());
    const double baseline_each = baseline_total.count() / static_cast<double>(baseline_calls);
    state.counters["bare_us"] = baseline_each * 1e6;
    state.counters["ratio"] = subject_each / baseline_each;
}

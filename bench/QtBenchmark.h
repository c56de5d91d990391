// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window's benchmarks share: the frame counter and a main on the offscreen platform.

#include <QApplication>

#include <benchmark/benchmark.h>

// Time of one iteration as a share of one 60 Hz frame.
inline void FrameRatio(benchmark::State& state) {
    constexpr double frameSeconds = 1.0 / 60.0;
    state.counters["frame_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * frameSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

#define TESSARIN_QT_BENCHMARK_MAIN()                                                               \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication app(argc, argv);                                                              \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }

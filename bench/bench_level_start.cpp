// SPDX-License-Identifier: GPL-3.0-or-later
// Dealing a level of crowded, ordinary and shipped patterns, against one frame
#include "bench/LevelStartBench.h"
#include "model/HData.h"
#include "tests/support/LevelCheck.h"
#include "tests/support/Patterns.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Measures what dealing a level costs, in milliseconds and as a share of one frame.
// RegisterLevelStart adds two benchmarks per pattern and figure count: one cycles through the
// seeds, the other repeats the seed that WorstSeed found dearest, and both run LevelStart. The
// worst seeds are searched during registration, so main does that work for every case before the
// library reads its arguments and runs anything.
constexpr double FrameMs = 16.7;
constexpr std::uint32_t Seeds = 200;

// Judges a seed by the work counted in LastScatter, not by time, so timer noise cannot change the
// choice. On a tie the lowest seed wins, because only a greater cost replaces it.
std::uint32_t WorstSeed(const HFigura& pattern, std::int32_t n) {
    TGameBoard board;
    std::uint32_t worst = 1;
    std::int64_t most = -1;
    for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
        board.SeedRandom(seed);
        levelcheck::StartLevel(board, pattern, n);
        const std::int64_t cost = board.LastScatter.Tries + board.LastScatter.Attempts;
        if (cost > most) {
            most = cost;
            worst = seed;
        }
    }
    return worst;
}

// A fixedSeed of 0 means no fixed seed: the run then cycles through the same seeds that WorstSeed
// searches.
void LevelStart(benchmark::State& state, const HFigura& pattern, std::int32_t n,
                std::uint32_t fixedSeed) {
    TGameBoard board;
    std::uint32_t seed = 0;
    double ms = 0;
    double tries = 0;
    double ranOut = 0;
    double fallback = 0;
    for (auto _ : state) {
        // With 200 seeds, passes 0, 199 and 200 get seeds 1, 200 and 1 again.
        board.SeedRandom(fixedSeed != 0 ? fixedSeed : seed % Seeds + 1);
        ++seed;
        const auto start = std::chrono::steady_clock::now();
        levelcheck::StartLevel(board, pattern, n);
        // Only StartLevel lies between the two clock readings, so the frame counter leaves out the
        // seeding, which the library's own time includes.
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
        benchmark::DoNotOptimize(board.BoardFigures.Count());
        tries += static_cast<double>(board.LastScatter.Tries);
        ranOut += board.LastScatter.BudgetRanOut;
        fallback += board.LastScatter.FallbackUsed;
    }
    // The library divides each sum by the number of iterations: 33.4 ms over two starts gives 33.4
    // / 16.7 / 2 = 1 frame.
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["frame"] = benchmark::Counter(ms / FrameMs, average);
    state.counters["tries"] = benchmark::Counter(tries, average);
    state.counters["ranOut"] = benchmark::Counter(ranOut, average);
    state.counters["fallback"] = benchmark::Counter(fallback, average);
}

} // namespace

void RegisterLevelStart(const std::string& name, const HFigura& pattern, std::int32_t n) {
    // The benchmarks run long after this call returns, when a caller's temporary pattern is gone,
    // so both lambdas share ownership of one copy.
    const auto shared = std::make_shared<HFigura>(pattern);
    benchmark::RegisterBenchmark((name + "/seeds").c_str(), [shared, n](benchmark::State& state) {
        LevelStart(state, *shared, n, 0);
    })->Unit(benchmark::kMillisecond);
    const std::uint32_t worst = WorstSeed(pattern, n);
    benchmark::RegisterBenchmark((name + "/worst").c_str(), [shared, n,
                                                             worst](benchmark::State& state) {
        LevelStart(state, *shared, n, worst);
    })->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv) {
    // The most crowded patterns the loader accepts, where the search used to run for minutes.
    const HFigura full = patterns::FullRectangle();
    for (std::int32_t n : {20, 37, 42, 101, 137, 195})
        RegisterLevelStart("full13x15/N" + std::to_string(n), full, n);
    const HFigura blob = patterns::Blob(160);
    for (std::int32_t n : {102, 138})
        RegisterLevelStart("blob160/N" + std::to_string(n), blob, n);
    // Sets of the usual size.
    for (std::int32_t cells : {60, 100})
        for (std::int32_t n : {3, 8, 14})
            RegisterLevelStart("blob" + std::to_string(cells) + "/N" + std::to_string(n),
                               patterns::Blob(cells), n);

    // Every level of every shipped set, from the game's folder.
    for (int number = 1000; number <= 1011; ++number) {
        HData set;
        const std::string name = std::to_string(number);
        // A set that does not load is passed over, and the remaining sets are still measured.
        if (!set.LoadFromFile(std::string(TESSARIN_RUN_DIR) + "/" + name + ".p_g", HScrambleKey()))
            continue;
        for (std::int32_t level = 0; level < set.Photos.Count(); ++level)
            RegisterLevelStart("set" + name + "/L" + std::to_string(level), set.Pattern,
                               set.FigureCounts.Items(level));
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Unscrambling a payload in place against memcpy of the same bytes, measured in pairs: every
// iteration times one of each, back to back, and the ratio of the pair is kept. Printed are
// the median ratio and its spread (counters ratio, ratio_p10 and ratio_p90, the 10th and 90th
// percentiles), for the plain exchanges and for the fast path with each kind of gather the
// machine has. Every buffer starts on a page of its own.
#include "model/HData.h"
#include "tests/support/Keys.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// Bytes on their own pages. Where two buffers lie relative to each other within a page
// changes memcpy's speed many times over (a store and a later load 4 KiB apart look alike
// to the processor), so every buffer starts on a page, as large allocations do.
constexpr std::size_t PageBytes = 4096;
struct TPageFree {
    void operator()(std::uint8_t* p) const { std::free(p); }
};
using TPageBuffer = std::unique_ptr<std::uint8_t[], TPageFree>;
TPageBuffer PageAligned(std::size_t n) {
    const std::size_t rounded = (n + PageBytes - 1) / PageBytes * PageBytes;
    auto* bytes = static_cast<std::uint8_t*>(std::aligned_alloc(PageBytes, rounded));
    if (!bytes)
        throw std::bad_alloc();
    return TPageBuffer(bytes);
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

enum class EPath { Plain, Scalar, SSE2, AVX2, AVX2Columns, AVX512Columns };

void BM_UnscrambleOverMemcpy(benchmark::State& state, EPath path) {
    if (path != EPath::Plain) {
        const auto kind = path == EPath::Scalar        ? HScrambleKey::TGatherKind::Scalar
                          : path == EPath::SSE2        ? HScrambleKey::TGatherKind::SSE2
                          : path == EPath::AVX2        ? HScrambleKey::TGatherKind::AVX2
                          : path == EPath::AVX2Columns ? HScrambleKey::TGatherKind::AVX2Columns
                                                       : HScrambleKey::TGatherKind::AVX512Columns;
        if (!HScrambleKey::UseGather(kind)) {
            state.SkipWithError("not on this processor");
            return;
        }
    }
    const auto n = static_cast<std::size_t>(state.range(0));
    const TPageBuffer payload = PageAligned(n), source = PageAligned(n), copy = PageAligned(n);
    std::mt19937 gen(42);
    for (std::size_t i = 0; i < n; ++i)
        payload[i] = static_cast<std::uint8_t>(gen());
    std::memcpy(source.get(), payload.get(), n);
    std::memset(copy.get(), 0, n);
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto t0 = TClock::now();
        if (path == EPath::Plain)
            ShippedKey().UnscramblePlain(payload.get(), static_cast<std::int64_t>(n));
        else
            ShippedKey().Unscramble(payload.get(), static_cast<std::int64_t>(n));
        benchmark::ClobberMemory();
        const auto t1 = TClock::now();
        std::memcpy(copy.get(), source.get(), n);
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
        const auto t2 = TClock::now();
        const double unscramble = std::chrono::duration<double>(t1 - t0).count();
        const double memcpy = std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(unscramble);
        ratios.push_back(unscramble / std::max(memcpy, 1e-9));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
    state.counters["ratio"] = Percentile(ratios, 0.5);
    state.counters["ratio_p10"] = Percentile(ratios, 0.1);
    state.counters["ratio_p90"] = Percentile(ratios, 0.9);
}

void Sizes(benchmark::internal::Benchmark* b) {
    // 226 KiB is the size of a shipped set's payload.
    b->Arg(64 << 10)->Arg(226 << 10)->Arg(4 << 20)->UseManualTime();
}

BENCHMARK_CAPTURE(BM_UnscrambleOverMemcpy, plain, EPath::Plain)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_UnscrambleOverMemcpy, scalar, EPath::Scalar)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_UnscrambleOverMemcpy, sse2, EPath::SSE2)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_UnscrambleOverMemcpy, avx2, EPath::AVX2)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_UnscrambleOverMemcpy, avx2columns, EPath::AVX2Columns)->Apply(Sizes);
// Last: the kind the game itself chooses on this machine stays chosen.
BENCHMARK_CAPTURE(BM_UnscrambleOverMemcpy, avx512columns, EPath::AVX512Columns)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// Unscrambling against a plain copy of the same bytes, and loading a set of eight photos
// against merely reading its file.
#include "model/HData.h"
#include "platform/JPEGImage.h"
#include "setfile/SetWriter.h"
#include "tests/support/Keys.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <turbojpeg.h>

namespace {

// The generator has a fixed seed, so the same n gives the same bytes in both benchmarks and on
// every run; the cast keeps the low eight bits of each number drawn.
TBytes RandomBytes(std::size_t n) {
    std::mt19937 gen(42);
    TBytes b(n);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(gen());
    return b;
}

void BM_Unscramble(benchmark::State& state) {
    const TBytes data = RandomBytes(static_cast<std::size_t>(state.range(0)));
    TMemoryStream stream;
    stream.WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
    // The stream is filled once, outside the timing, and never refilled: each pass takes the bytes
    // as the one before left them.
    for (auto _ : state) {
        ShippedKey().Unscramble(stream);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Memcpy(benchmark::State& state) {
    const TBytes data = RandomBytes(static_cast<std::size_t>(state.range(0)));
    // Allocated before the loop, so that neither the allocation nor the first touch of its pages
    // is timed.
    TBytes copy(data.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), data.data(), data.size());
        // Letting the pointer escape and then clobbering memory makes the compiler assume the copy
        // is read; otherwise it could drop the memcpy.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Both benchmarks need the same sizes (64 KiB, 400 KiB and 4 MiB), or their bytes per second can't
// be set side by side.
BENCHMARK(BM_Unscramble)->Arg(64 << 10)->Arg(400 << 10)->Arg(4 << 20);
BENCHMARK(BM_Memcpy)->Arg(64 << 10)->Arg(400 << 10)->Arg(4 << 20);

// A photo-like picture: soft plasma-like colour fields with some grain, JPEG quality 88.
TBytes SyntheticPhoto(int width, int height, unsigned seed) {
    // The seed drives both the phases and the grain, so one seed gives one picture within a build.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> phase(0, 6.283);
    std::normal_distribution<double> grain(0, 6);
    // Three phases for each colour channel: c, c + 3 and c + 6. The fourth sine below has none and
    // is common to all channels.
    double p[9];
    for (auto& x : p)
        x = phase(gen);
    TBytes rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double u = x / 37.0, v = y / 53.0;
                const double f = std::sin(u + p[c]) + std::sin(v * 1.3 + p[c + 3]) +
                                 std::sin((u + v) * 0.7 + p[c + 6]) +
                                 std::sin(std::sqrt(u * u + v * v) * 2.1);
                // Four sines keep f within -4 to 4, so the value lies between 8 and 248 before the
                // grain. Grain can still push it outside a byte, hence the clamp before the cast.
                const double value = 128 + 30 * f + grain(gen);
                rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] =
                    static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
            }
    tjhandle handle = tjInitCompress();
    // A null buffer of size 0 has TurboJPEG allocate the output itself, so it must be given back
    // with tjFree, after the bytes are copied out.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_420, 88, 0);
    TBytes out(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    return out;
}

// A set of eight 301 x 450 photos and a 143 x 143 thumbnail, written once.
const std::string& SetFileName() {
    // Built on the first call only. The benchmarks ask for the name before their loops, so making
    // the set is never timed.
    static const std::string name = [] {
        std::vector<TBytes> photos;
        for (unsigned i = 0; i < 8; ++i)
            photos.push_back(SyntheticPhoto(301, 450, i + 1));
        HFigura pattern;
        for (int y = 3; y < 12; ++y)
            for (int x = 2; x < 11; ++x)
                pattern.Add(HPos(x, y));
        const std::vector<std::int32_t> counts = {3, 4, 5, 6, 7, 8, 9, 10};
        const std::string file =
            (std::filesystem::temp_directory_path() / "tessarin-bench-set.p_g").string();
        WriteFileAtomically(file, MakeSetFile(0, SyntheticPhoto(143, 143, 99), counts, pattern,
                                              photos, ShippedKey()));
        return file;
    }();
    return name;
}

void BM_ReadSetFile(benchmark::State& state) {
    const std::string& file = SetFileName();
    for (auto _ : state) {
        TFileStream stream(file);
        TMemoryStream bytes;
        bytes.CopyFrom(stream, stream.Size());
        benchmark::DoNotOptimize(bytes.Memory());
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

void BM_LoadFromFile(benchmark::State& state) {
    const std::string& file = SetFileName();
    for (auto _ : state) {
        // A fresh object on every pass: its construction and destruction are timed too, and
        // nothing loaded earlier carries over.
        HData set;
        if (!set.LoadFromFile(file, HScrambleKey()))
            state.SkipWithError("the set does not load");
    }
}

// What the catalogue reads of a set at start-up: the photos are checked, not kept.
void BM_LoadForCatalogue(benchmark::State& state) {
    const std::string& file = SetFileName();
    for (auto _ : state) {
        HData set;
        std::string reason;
        if (!set.LoadFromFile(file, HScrambleKey(), reason, HData::TPhotos::Later))
            state.SkipWithError("the set does not load");
    }
}

// What the lazy decoding saves at start-up: every photo decoded as well.
void BM_LoadFromFileAndDecode(benchmark::State& state) {
    const std::string& file = SetFileName();
    for (auto _ : state) {
        HData set;
        if (!set.LoadFromFile(file, HScrambleKey()))
            state.SkipWithError("the set does not load");
        for (std::int32_t i = 0; i < set.Photos.Count(); ++i)
            benchmark::DoNotOptimize(set.Photos.Items(i)->RGBPixels().data());
    }
}

BENCHMARK(BM_ReadSetFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadForCatalogue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFromFileAndDecode)->Unit(benchmark::kMicrosecond);

} // namespace

// Expands to main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();

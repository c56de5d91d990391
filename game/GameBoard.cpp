// SPDX-License-Identifier: GPL-3.0-or-later
// The board's random numbers and the dealing of a level
#include "game/GameBoard.h"

#include <atomic>
#include <chrono>

const HPos NeighbourSteps[4] = {HPos(0, 1), HPos(0, -1), HPos(1, 0), HPos(-1, 0)};

TGameBoard::TGameBoard() {
    for (std::int32_t d = 0; d < 4; ++d)
        Directions.Add(d);
    SeedRandom(RunSeed());
}

std::uint32_t TGameBoard::RunSeed() {
    // The clock is read once a run; each board after the first goes on from there, so two
    // boards made within the same tick still deal apart.
    static const std::uint64_t start =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    static std::atomic<std::uint32_t> boards{0};
    const std::uint64_t n = boards.fetch_add(1);
    return static_cast<std::uint32_t>((start ^ (start >> 32)) + n * 0x9E3779B9u);
}

TGameBoard::~TGameBoard() = default;

void TGameBoard::SeedRandom(std::uint32_t seed) {
    FRandom.seed(seed);
}

std::int32_t TGameBoard::Random(std::int32_t c) {
    const auto r = static_cast<std::int32_t>(FRandom() >> 1); // 0 .. 2^31 - 1
    return r % c;
}

void TGameBoard::DealLevel(const HFigura& pattern, std::int32_t count) {
    EndDrag();
    ResetPlay();
    if (SampleFigures.Count() != 1 || &pattern != SampleFigures.ItemPtr(0)) {
        const HFigura copy(pattern); // the pattern may be one of the sample's own figures
        SampleFigures.Clear();
        SampleFigures.Add(copy);
    }
    CutPattern(count);
    TurnFigures();
    ScatterFigures(0);
}

void TGameBoard::DealLevel(std::int32_t n) {
    DealLevel(SampleFigures.Items(0), n);
}

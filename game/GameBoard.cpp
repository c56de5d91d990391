#include "game/GameBoard.h"

#include <ctime>

const HPos NeighbourSteps[4] = {HPos(0, 1), HPos(0, -1), HPos(1, 0), HPos(-1, 0)};

TGameBoard::TGameBoard() {
    for (std::int32_t d = 0; d < 4; ++d)
        Directions.Add(d);
    SeedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
}

TGameBoard::~TGameBoard() = default;

void TGameBoard::SeedRandom(std::uint32_t seed) {
    FRandom.seed(seed);
}

std::int32_t TGameBoard::Random(std::int32_t c) {
    const auto r = static_cast<std::int32_t>(FRandom() >> 1); // 0 .. 2^31 - 1
    return r % c;
}

void TGameBoard::DealLevel(std::int32_t n) {
    EndDrag();
    CutPattern(n);
    TurnFigures();
    ScatterFigures(0);
}

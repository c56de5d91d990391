// SPDX-License-Identifier: GPL-3.0-or-later
// Boards and figures for the tests of the board's rules
#pragma once

#include "game/GameBoard.h"
#include "tests/support/Figures.h"

#include <algorithm>
#include <vector>

namespace boardtest {

inline std::vector<HPos> Sorted(std::vector<HPos> cells) {
    std::sort(cells.begin(), cells.end(),
              [](const HPos& a, const HPos& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
    return cells;
}

// A horizontal bar of `length` cells from (x, y).
inline HFigura Bar(std::int32_t x, std::int32_t y, std::int32_t length) {
    HFigura f;
    for (std::int32_t i = 0; i < length; ++i)
        f.Add(HPos(x + i, y));
    return f;
}

// A board whose sample is the given pattern.
struct Board : TGameBoard {
    explicit Board(const HFigura& pattern, std::uint32_t seed = 1) {
        SampleFigures.Add(pattern);
        SeedRandom(seed);
    }
    Board() { SeedRandom(1); }
};

} // namespace boardtest

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board's geometry, for the rules and for whoever presents them: 16 x 18 cells (the
// figure's own limits) of 25 x 25 pixels.

#include "model/HFigura.h"
#include "platform/Rect.h"

#include <cassert>
#include <cstdint>

constexpr std::int32_t CellPixels = 25;
constexpr std::int32_t BoardPixelWidth = BoardColumns * CellPixels;
constexpr std::int32_t BoardPixelHeight = BoardRows * CellPixels;

// The cell under a board pixel. Division truncates toward zero, as the pointer is read:
// 10 pixels left of the board is still column 0, 25 pixels left of it is column -1.
constexpr HPos CellOfPixel(std::int32_t x, std::int32_t y) {
    return HPos(x / CellPixels, y / CellPixels);
}

// The exact inclusive box of a figure's cells, wherever they lie. HFigura::Bounds starts from
// the board's corners instead, and so differs for cells off the board. Needs at least one cell.
inline TRect ExactBounds(const HFigura& figure) {
    assert(figure.Count() > 0);
    const HPos& first = figure.Items(0);
    return figure.BoundsFrom(TRect{first.X, first.Y, first.X, first.Y});
}

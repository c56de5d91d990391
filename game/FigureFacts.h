// SPDX-License-Identifier: GPL-3.0-or-later
// What can be said of each figure on the board and of the hint, in cells and turns, for
// whoever tells the player in words (a screen reader)
#pragma once

#include "game/GameBoard.h"

#include <cstdint>
#include <string>
#include <vector>

// A figure as words can give it: its size, its shape as rows of text ('#' a cell, '.' none),
// the top-left cell of its bounding box, its turn (quarter turns clockwise from the way it was
// cut, the fewest for a shape that turns into itself), whether it lies in its place in the
// pattern as the hint places the pattern, and whether it is held or selected.
struct TFigureFacts {
    std::int32_t Cells = 0;
    std::vector<std::string> Rows;
    HPos Corner{0, 0};
    std::int32_t Turn = 0;
    bool InPlace = false;
    bool Held = false;
    bool Selected = false;

    bool operator==(const TFigureFacts&) const = default;
};

// The hint as words give it: the piece to move, the top-left cell of the place and the turn
// the piece has there (as TFigureFacts counts turns). Piece is -1 with no hint shown.
struct THintFacts {
    std::int32_t Piece = -1;
    HPos Corner{0, 0};
    std::int32_t Turn = 0;
};

namespace FigureFacts {

// Every figure of BoardFigures, in list order.
std::vector<TFigureFacts> All(const TGameBoard& board);
THintFacts Hint(const TGameBoard& board);
// The fewest quarter turns clockwise that give `from` the shape of `to` (wherever either
// lies); -1 when no turn does.
std::int32_t TurnsTo(const std::vector<HPos>& from, const std::vector<HPos>& to);
std::vector<std::string> ShapeRows(const std::vector<HPos>& cells);

} // namespace FigureFacts

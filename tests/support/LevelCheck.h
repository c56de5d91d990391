// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A level start on the board as the game deals it, and the check of what it leaves.

#include "game/GameBoard.h"
#include "tests/support/Figures.h"

#include <string>

namespace levelcheck {

inline void StartLevel(TGameBoard& board, const HFigura& pattern, std::int32_t n) {
    board.SampleFigures.Clear();
    board.SampleFigures.Add(pattern);
    board.DealLevel(n);
}

// True when the board figure is the solved figure turned about its first cell and moved.
inline bool SameShape(const HFigura& board, const HFigura& solved) {
    return TurnsBetween(solved, board) >= 0;
}

// What is wrong with the board after a level start; empty when nothing is.
inline std::string Fault(const TGameBoard& board) {
    if (board.BoardFigures.Count() != board.SolvedFigures.Count())
        return "board and solved figures differ in number";
    bool used[BoardColumns][BoardRows] = {};
    for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i) {
        const HFigura& figure = board.BoardFigures.Items(i);
        if (!SameShape(figure, board.SolvedFigures.Items(i)))
            return "figure " + std::to_string(i) + " changed its shape";
        for (std::int32_t k = 0; k < figure.Count(); ++k) {
            const HPos& c = figure.Items(k);
            if (HFigura::CellOutOfBoard(c))
                return "figure " + std::to_string(i) + " is off the board";
            if (used[c.X][c.Y])
                return "figure " + std::to_string(i) + " overlaps another";
            used[c.X][c.Y] = true;
        }
    }
    return {};
}

} // namespace levelcheck

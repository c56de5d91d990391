#pragma once

// A level start on the board as the game deals it, and the check of what it leaves.

#include "app/GameBoard.h"

#include <string>

namespace levelcheck {

inline void StartLevel(TGameBoard& board, const HFigura& pattern, std::int32_t n) {
    board.SampleFigures.Clear();
    board.SampleFigures.Add(pattern);
    board.CutPattern(n);
    board.TurnFigures();
    board.ScatterFigures(0);
}

// True when the board figure is the solved figure turned about its first cell and moved.
inline bool SameShape(const HFigura& board, const HFigura& solved) {
    if (board.Count() != solved.Count())
        return false;
    if (board.Count() == 0)
        return true;
    HFigura turned(solved);
    for (std::int32_t turns = 0; turns < 4; ++turns) {
        if (turns > 0)
            turned.Rotate(turned.Items(0));
        const HPos offset = board.Items(0) - turned.Items(0);
        bool same = true;
        for (std::int32_t k = 0; k < board.Count() && same; ++k)
            same = board.Items(k) == turned.Items(k) + offset;
        if (same)
            return true;
    }
    return false;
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the figure on a cell, judging a drop and checking whether the pattern is whole
#include "game/GameBoard.h"

#include <cassert>

HFigura* TGameBoard::FigureAt(const HPos& cell) const {
    for (std::int32_t i = 0; i < BoardFigures.Count(); ++i) {
        HFigura* figure = BoardFigures.ItemPtr(i);
        if (figure->Contains(cell))
            return figure;
    }
    return nullptr;
}

bool TGameBoard::DropIsBad() const {
    assert(Holding());
    if (DraggedFigure->IsOutOfBoard())
        return true;
    for (std::int32_t i = 0; i < BoardFigures.Count(); ++i) {
        const HFigura* other = BoardFigures.ItemPtr(i);
        if (other != DraggedFigure && DraggedFigure->Overlaps(*other))
            return true;
    }
    return false;
}

bool TGameBoard::IsAssembled(const HFigura& pattern) const {
    // Line the pattern up with the board by the first cell in reading order on each side.
    HPos first(BoardColumns, BoardRows);
    bool found = false;
    for (std::int32_t y = 0; y < BoardRows && !found; ++y)
        for (std::int32_t x = 0; x < BoardColumns && !found; ++x)
            if (FigureAt(HPos(x, y))) {
                first = HPos(x, y);
                found = true;
            }
    const HPos offset = first - pattern.TopCell();
    for (std::int32_t i = 0; i < pattern.Count(); ++i)
        if (!FigureAt(pattern.Items(i) + offset))
            return false;
    return true;
}

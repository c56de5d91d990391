// SPDX-License-Identifier: GPL-3.0-or-later
// Turning, moving and measuring figures, and the chip tile of each of their cells
#include "model/HFigura.h"

// Rewrites a figure's cells in place for turns and shifts, and only reads them for measuring and
// hit tests. Cell order is kept, so an index names the same cell afterwards. Turns and shifts may
// leave the board; IsOutOfBoard tests for that separately.
void HFigura::Rotate(HPos pivot) {
    for (std::int32_t i = 0; i < Count(); ++i) {
        HPos& c = Items(i);
        HPos d = c - pivot;
        d.Transpose();
        // Negating X after the swap makes this a turn, not a mirror image: offset (1, 0) becomes
        // (0, 1), right to below.
        d = d * HPos(-1, 1);
        c = d + pivot;
    }
}

void HFigura::Move(const HPos& offset) {
    for (std::int32_t i = 0; i < Count(); ++i)
        Items(i) += offset;
}

TRect HFigura::Bounds() const {
    // With no cells this inverted box comes back, its BoxWidth -14; a lone cell at X = -3 still
    // gives Right = 0.
    return BoundsFrom(TRect{BoardColumns - 1, BoardRows - 1, 0, 0});
}

TRect HFigura::BoundsFrom(TRect box) const {
    for (std::int32_t i = 0; i < Count(); ++i) {
        const HPos& c = Items(i);
        if (c.X < box.Left)
            box.Left = c.X;
        if (c.Y < box.Top)
            box.Top = c.Y;
        if (c.X > box.Right)
            box.Right = c.X;
        if (c.Y > box.Bottom)
            box.Bottom = c.Y;
    }
    return box;
}

bool HFigura::CellOutOfBoard(const HPos& cell) {
    return cell.X < 0 || cell.X > BoardColumns - 1 || cell.Y < 0 || cell.Y > BoardRows - 1;
}

bool HFigura::IsOutOfBoard() const {
    for (std::int32_t i = 0; i < Count(); ++i)
        if (CellOutOfBoard(Items(i)))
            return true;
    return false;
}

bool HFigura::Overlaps(const HFigura& other) const {
    for (std::int32_t j = 0; j < other.Count(); ++j) {
        const HPos& theirs = other.Items(j);
        for (std::int32_t i = 0; i < Count(); ++i)
            if (Items(i) == theirs)
                return true;
    }
    return false;
}

HPos HFigura::TopCell() const {
    // Cells below the last board row never replace this start.
    HPos best(BoardColumns - 1, BoardRows - 1);
    for (std::int32_t i = 0; i < Count(); ++i) {
        const HPos& c = Items(i);
        if (c.Y < best.Y || (c.Y == best.Y && c.X < best.X))
            best = c;
    }
    return best;
}

std::int32_t HFigura::FishkaIndex(std::int32_t i) const {
    const HPos c = Items(i);
    // Ends between 0 and 15: neighbours only left and right give 1 + 4 = 5.
    std::int32_t t = 0;
    if (Contains(c + HPos(-1, 0)))
        t += 1;
    if (Contains(c + HPos(0, 1)))
        t += 2;
    if (Contains(c + HPos(1, 0)))
        t += 4;
    if (Contains(c + HPos(0, -1)))
        t += 8;
    return t;
}

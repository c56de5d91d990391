// SPDX-License-Identifier: GPL-3.0-or-later
// Board cells and figures, the lists of cells that the game cuts, moves and turns
#pragma once

#include "model/POrderList.h"
#include "platform/Rect.h"

#include <cstdint>

// A board cell, an offset or a difference of cells. Plain 32-bit arithmetic, no range checks.
struct HPos {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    constexpr HPos() = default;
    constexpr HPos(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

    HPos& operator+=(const HPos& b) {
        X += b.X;
        Y += b.Y;
        return *this;
    }
    constexpr bool operator==(const HPos& b) const { return X == b.X && Y == b.Y; }
    constexpr bool operator!=(const HPos& b) const { return X != b.X || Y != b.Y; }
    constexpr HPos operator+(const HPos& b) const { return {X + b.X, Y + b.Y}; }
    constexpr HPos operator-(const HPos& b) const { return {X - b.X, Y - b.Y}; }
    constexpr HPos operator-() const { return {-X, -Y}; }
    constexpr HPos operator*(const HPos& b) const { return {X * b.X, Y * b.Y}; }
    constexpr HPos operator*(std::int32_t k) const { return {X * k, Y * k}; }
    HPos& Transpose() {
        const std::int32_t x = X;
        X = Y;
        Y = x;
        return *this;
    }
};

static_assert(sizeof(HPos) == 8, "a cell is stored as its 8 bytes in set files");

// Columns and rows of an inclusive cell box; an inverted box is not corrected.
constexpr std::int32_t BoxWidth(const TRect& box) {
    return box.Right - box.Left + 1;
}
constexpr std::int32_t BoxHeight(const TRect& box) {
    return box.Bottom - box.Top + 1;
}

// The board is 16 columns by 18 rows of cells.
constexpr std::int32_t BoardColumns = 16;
constexpr std::int32_t BoardRows = 18;

// A figure: an ordered group of cells moved as one piece. Patterns are figures too.
class HFigura : public POrderList<HPos> {
public:
    explicit HFigura(std::int32_t capacity = 100) : POrderList<HPos>(capacity) {}
    HFigura(const POrderList<HPos>& source) : POrderList<HPos>(source) {}
    HFigura(const HFigura& source) : POrderList<HPos>(source) {}
    HFigura(HFigura&& source) : POrderList<HPos>(static_cast<POrderList<HPos>&&>(source)) {}
    HFigura& operator=(const HFigura& source) {
        Assign(source);
        return *this;
    }
    HFigura& operator=(HFigura&& source) {
        POrderList<HPos>::operator=(static_cast<POrderList<HPos>&&>(source));
        return *this;
    }
    ~HFigura() override = default;

    // A quarter turn clockwise on the screen (Y grows downward) about the pivot.
    void Rotate(HPos pivot);
    void Move(const HPos& offset);
    // Inclusive bounding box, starting from the board's opposite corners.
    TRect Bounds() const;
    // The box `start` grown to take in every cell.
    TRect BoundsFrom(TRect start) const;
    static bool CellOutOfBoard(const HPos& cell);
    bool IsOutOfBoard() const;
    bool Overlaps(const HFigura& other) const;
    // The first cell in reading order (row, then column); (15, 17) for no cells.
    HPos TopCell() const;
    // The chip tile of cell i: bit 1 left, 2 below, 4 right, 8 above, same figure only.
    std::int32_t FishkaIndex(std::int32_t i) const;
};

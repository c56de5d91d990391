// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Places for whole figures on the 16 x 18 board: used to put figures where the scatter's
// search could not, at a cost bounded by the board's size.

#include "model/HFigura.h"

#include <array>
#include <cstdint>
#include <vector>

// The board's taken cells, one bit per column in each row, and which figure took each.
struct TBoardCells {
    static constexpr std::int32_t Nobody = -1;
    std::array<std::uint32_t, BoardRows> Rows{};
    std::array<std::int32_t, BoardColumns * BoardRows> Owners;

    TBoardCells() { Owners.fill(Nobody); }

    bool Taken(const HPos& c) const {
        return HFigura::CellOutOfBoard(c) || ((Rows[static_cast<std::size_t>(c.Y)] >> c.X) & 1u);
    }
    std::int32_t Owner(const HPos& c) const { return Owners[Index(c)]; }
    // Every cell on the board and not taken.
    bool Free(const HFigura& figure) const;
    // The figure's cells must lie on the board.
    void Take(const HFigura& figure, std::int32_t owner);
    void Release(const HFigura& figure);

private:
    static std::size_t Index(const HPos& c) {
        return static_cast<std::size_t>(c.Y * BoardColumns + c.X);
    }
};

// A turn of a figure about its first cell, then a move.
struct TPlacement {
    std::int32_t Turns = 0;
    HPos Offset;
    std::int32_t Contact = 0; // sides of its cells against edges and taken cells, if asked
};

// The part of the board that the scatter's search deals into: columns 0-13 and rows 0-15.
// The last two columns and rows stay free for the player.
constexpr std::int32_t ScatterColumns = BoardColumns - 2;
constexpr std::int32_t ScatterRows = BoardRows - 2;

// Every turn and offset that puts the figure on free cells of the board, within its first
// `columns` columns and `rows` rows. Packed: only those whose cells touch the most edges
// and taken cells.
std::vector<TPlacement> FreePlaces(const HFigura& figure, const TBoardCells& cells, bool packed,
                                   std::int32_t columns = BoardColumns,
                                   std::int32_t rows = BoardRows);
// All of them, each with its contact.
std::vector<TPlacement> ScoredPlaces(const HFigura& figure, const TBoardCells& cells);

// The places on the board (within its first columns and rows) that would cover the fewest
// figures that may give way, and none that may not; with the figures each covers. Empty when every
// place covers a figure that may not give way.
struct TBlockedPlace {
    TPlacement Place;
    std::vector<std::int32_t> Blockers;
};
std::vector<TBlockedPlace> LeastBlockedPlaces(const HFigura& figure, const TBoardCells& cells,
                                              const std::vector<bool>& mayGiveWay,
                                              std::int32_t columns = BoardColumns,
                                              std::int32_t rows = BoardRows);

// Turns and moves the figure as the placement says.
void ApplyPlacement(HFigura& figure, const TPlacement& place);

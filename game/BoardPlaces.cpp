// SPDX-License-Identifier: GPL-3.0-or-later
// Finding free places for whole figures on the board, at a cost bounded by its size
#include "game/BoardPlaces.h"
#include "game/GameBoard.h"

#include <algorithm>
#include <cstdint>

bool TBoardCells::Free(const HFigura& figure) const {
    for (std::int32_t k = 0; k < figure.Count(); ++k)
        if (Taken(figure.Items(k)))
            return false;
    return true;
}

// Rows and Owners must change together: the row bits serve the quick fit test, the owners tell who
// is in the way. Cell (3, 5) sets bit 3 of Rows[5]. Coordinates are not checked, so the whole
// figure must lie on the board.
void TBoardCells::Take(const HFigura& figure, std::int32_t owner) {
    for (std::int32_t k = 0; k < figure.Count(); ++k) {
        const HPos& c = figure.Items(k);
        Rows[static_cast<std::size_t>(c.Y)] |= 1u << c.X;
        Owners[Index(c)] = owner;
    }
}

// Frees the cells whoever owns them, so the figure must still have the cells it had when it was
// taken.
void TBoardCells::Release(const HFigura& figure) {
    for (std::int32_t k = 0; k < figure.Count(); ++k) {
        const HPos& c = figure.Items(k);
        Rows[static_cast<std::size_t>(c.Y)] &= ~(1u << c.X);
        Owners[Index(c)] = Nobody;
    }
}

namespace {

// One turn of a figure, its cells moved so that its box starts at (0, 0), with a bit
// mask per row of the box.
struct TurnedShape {
    std::vector<HPos> Cells;
    std::vector<std::uint32_t> Masks;
    // The corner of the turned figure's box before the shift to (0, 0); a placement's offset is
    // counted from it.
    HPos Low;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    explicit TurnedShape(const HFigura& turned) {
        const TRect box = ExactBounds(turned);
        Low = HPos(box.Left, box.Top);
        Width = BoxWidth(box);
        Height = BoxHeight(box);
        // Too large for the board in this turn: Masks stays empty, which is what FitsBoard tests.
        // The limit also keeps the column shifts below within the 32 bits of a mask.
        if (Width > BoardColumns || Height > BoardRows)
            return;
        Masks.assign(static_cast<std::size_t>(Height), 0);
        for (std::int32_t k = 0; k < turned.Count(); ++k) {
            const HPos c = turned.Items(k) - Low;
            Cells.push_back(c);
            Masks[static_cast<std::size_t>(c.Y)] |= 1u << c.X;
        }
    }
    bool FitsBoard() const { return !Masks.empty(); }
    // One AND per row instead of a test per cell. A row mask of binary 11 at x = 4 covers bits 4
    // and 5, and fails if either is taken. The caller must keep the box on the board, as neither
    // index is checked.
    bool FitsAt(std::int32_t x, std::int32_t y, const TBoardCells& cells) const {
        for (std::size_t r = 0; r < Masks.size(); ++r)
            if ((Masks[r] << x) & cells.Rows[static_cast<std::size_t>(y) + r])
                return false;
        return true;
    }
    // Counts pairs, not cells: a taken cell that touches two cells of the figure adds 2. After
    // FitsAt has succeeded, the figure's own cells are free and add nothing.
    std::int32_t ContactAt(std::int32_t x, std::int32_t y, const TBoardCells& cells) const {
        std::int32_t contact = 0;
        for (const HPos& c : Cells)
            for (const HPos& step : NeighbourSteps)
                contact += cells.Taken(c + HPos(x, y) + step) ? 1 : 0;
        return contact;
    }
};

// Calls visit(shape, turns, x, y) for every turn and box corner that keeps the figure within
// the first columns and rows of the board.
template <typename Visit>
void ForEachPlace(const HFigura& figure, Visit visit, std::int32_t columns = BoardColumns,
                  std::int32_t rows = BoardRows) {
    if (figure.Count() == 0)
        return;
    HFigura turned(figure);
    for (std::int32_t turns = 0; turns < 4; ++turns) {
        // The turns add up, each about the figure's first cell. ApplyPlacement must turn in the
        // same way, or the offsets found here would not fit.
        if (turns > 0)
            turned.Rotate(turned.Items(0));
        const TurnedShape shape(turned);
        // Another turn may still fit: a figure 18 cells tall stands upright on 18 rows, but lying
        // down it is wider than 16 columns.
        if (!shape.FitsBoard())
            continue;
        for (std::int32_t y = 0; y + shape.Height <= rows; ++y)
            for (std::int32_t x = 0; x + shape.Width <= columns; ++x)
                visit(shape, turns, x, y);
    }
}

} // namespace

std::vector<TPlacement> FreePlaces(const HFigura& figure, const TBoardCells& cells, bool packed,
                                   std::int32_t columns, std::int32_t rows) {
    std::vector<TPlacement> places;
    // Below any contact count, so the first place that fits is kept even if it touches nothing.
    // With contacts 2, 5, 5, 3 the two places with 5 remain.
    std::int32_t best = -1;
    ForEachPlace(
        figure,
        [&](const TurnedShape& shape, std::int32_t turns, std::int32_t x, std::int32_t y) {
            if (!shape.FitsAt(x, y, cells))
                return;
            if (packed) {
                const std::int32_t contact = shape.ContactAt(x, y, cells);
                if (contact < best)
                    return;
                if (contact > best) {
                    best = contact;
                    places.clear();
                }
            }
            // Moves the box from Low to (x, y): with Low (2, 7) and the corner at (4, 3) the
            // offset is (2, -4).
            places.push_back({turns, HPos(x, y) - shape.Low});
        },
        columns, rows);
    return places;
}

// A place counts by how many different figures lie in its way, and all places with the fewest are
// returned. mayGiveWay is indexed by owner and needs an entry for every owner in cells. One owner
// that may not give way rules the place out.
std::vector<TBlockedPlace> LeastBlockedPlaces(const HFigura& figure, const TBoardCells& cells,
                                              const std::vector<bool>& mayGiveWay,
                                              std::int32_t columns, std::int32_t rows) {
    std::vector<TBlockedPlace> places;
    std::size_t fewest = SIZE_MAX;
    std::vector<std::int32_t> blockers;
    ForEachPlace(
        figure,
        [&](const TurnedShape& shape, std::int32_t turns, std::int32_t x, std::int32_t y) {
            blockers.clear();
            for (const HPos& c : shape.Cells) {
                const std::int32_t owner = cells.Owner(c + HPos(x, y));
                if (owner == TBoardCells::Nobody)
                    continue;
                if (!mayGiveWay[static_cast<std::size_t>(owner)])
                    return;
                if (std::find(blockers.begin(), blockers.end(), owner) == blockers.end()) {
                    blockers.push_back(owner);
                    // Gives up as soon as the place is worse than the best so far; an equal number
                    // goes on, because ties are kept.
                    if (blockers.size() > fewest)
                        return;
                }
            }
            if (blockers.size() < fewest) {
                fewest = blockers.size();
                places.clear();
            }
            places.push_back({{turns, HPos(x, y) - shape.Low}, blockers});
        },
        columns, rows);
    return places;
}

// Keeps every free place with its contact count, where FreePlaces with packed set keeps the best
// ones alone.
std::vector<TPlacement> ScoredPlaces(const HFigura& figure, const TBoardCells& cells) {
    std::vector<TPlacement> places;
    ForEachPlace(
        figure, [&](const TurnedShape& shape, std::int32_t turns, std::int32_t x, std::int32_t y) {
            if (shape.FitsAt(x, y, cells))
                places.push_back({turns, HPos(x, y) - shape.Low, shape.ContactAt(x, y, cells)});
        });
    return places;
}

// The figure must have the same cells, in the same order, as when the place was searched: the
// turns pivot on its first cell and the offset is relative to where it lay.
void ApplyPlacement(HFigura& figure, const TPlacement& place) {
    for (std::int32_t k = 0; k < place.Turns; ++k)
        figure.Rotate(figure.Items(0));
    figure.Move(place.Offset);
}

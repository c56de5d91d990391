// SPDX-License-Identifier: GPL-3.0-or-later
// Placing the figures that the scatter's search left off the board or on each other
#include "game/BoardPlaces.h"
#include "game/GameBoard.h"

#include <algorithm>

// After the search, every figure must lie wholly on the board and share no cell. The
// search can stop on its budget, or leave figures over the right and bottom edges (after
// a failed deeper call it moves the next figure with the candidates of the figure before).
// The figures it left in good places stay; the rest are placed here, by a method whose cost
// is bounded by the board: largest first, each at a random turn and offset that fits, in
// the search's area when it can.

namespace {

constexpr std::int32_t FallbackRounds = 4;
// Positions the packing search may look at, and places it tries for each figure.
constexpr std::int32_t PackNodes = 1000;
constexpr std::size_t PackBranches = 6;

bool IsLost(const HFigura& figure) {
    for (std::int32_t k = 0; k < figure.Count(); ++k)
        if (!HFigura::CellOutOfBoard(figure.Items(k)))
            return false;
    return figure.Count() > 0;
}

} // namespace

void TGameBoard::SettleScatter() {
    const std::int32_t n = BoardFigures.Count();
    std::vector<bool> kept(static_cast<std::size_t>(n), false);
    std::int32_t keptCount = 0;
    if (!LastScatter.BudgetRanOut) {
        TBoardCells cells;
        for (std::int32_t i = 0; i < n; ++i) {
            const HFigura& figure = BoardFigures.Items(i);
            if (cells.Free(figure)) {
                cells.Take(figure, i);
                kept[static_cast<std::size_t>(i)] = true;
                ++keptCount;
            } else if (IsLost(figure)) {
                ++LastScatter.LostFigures;
            }
        }
        LastScatter.Misplaced = n - keptCount;
    }
    if (keptCount == n)
        return;

    LastScatter.FallbackUsed = true;
    if (keptCount > 0) {
        // Kept figures give way within the search's area before any figure goes beyond it.
        for (const bool anywhere : {false, true}) {
            for (std::int32_t round = 0; round < FallbackRounds; ++round) {
                ++LastScatter.Attempts;
                if (PlaceLeftovers(kept, false, true, anywhere)) {
                    const auto stayed =
                        static_cast<std::int32_t>(std::count(kept.begin(), kept.end(), true));
                    LastScatter.Replaced = n - stayed;
                    LastScatter.Displaced = keptCount - stayed;
                    return;
                }
            }
        }
        LastScatter.PlacedAnew = true;
        std::fill(kept.begin(), kept.end(), false);
    }
    // Scattered at first, then packed against the edges and each other.
    for (const bool packed : {false, true}) {
        LastScatter.Packed = packed;
        for (std::int32_t round = 0; round < FallbackRounds; ++round) {
            ++LastScatter.Attempts;
            if (PlaceLeftovers(kept, packed, false, true)) {
                LastScatter.Replaced = n;
                return;
            }
        }
    }
    LastScatter.Searched = true;
    if (PackFigures()) {
        LastScatter.Replaced = n;
        return;
    }
    PutFiguresInSolvedPlaces();
    LastScatter.SolvedPlaces = true;
    LastScatter.Replaced = n;
}

// Places the figures that are not kept around those that are, in the search's area when
// they fit there; beyond it only when `anywhere`. When a figure finds no free place and kept
// figures may give way, it takes the place that moves the fewest of them, and those are
// placed again in turn.
bool TGameBoard::PlaceLeftovers(std::vector<bool>& kept, bool packed, bool giveWay, bool anywhere) {
    TBoardCells cells;
    std::vector<std::int32_t> pending;
    for (std::int32_t i = 0; i < BoardFigures.Count(); ++i) {
        if (kept[static_cast<std::size_t>(i)])
            cells.Take(BoardFigures.Items(i), i);
        else
            pending.push_back(i);
    }
    // Large figures first, while the free cells still hang together.
    const auto larger = [this](std::int32_t a, std::int32_t b) {
        return BoardFigures.Items(a).Count() > BoardFigures.Items(b).Count();
    };
    std::stable_sort(pending.begin(), pending.end(), larger);
    for (std::size_t p = 0; p < pending.size(); ++p) {
        const std::int32_t i = pending[p];
        HFigura& figure = BoardFigures.Items(i);
        if (figure.Count() == 0)
            continue;
        // Where the search deals, if the figure fits there; the spare columns and rows
        // only for a figure that does not.
        std::vector<TPlacement> places =
            FreePlaces(figure, cells, packed, ScatterColumns, ScatterRows);
        if (places.empty() && anywhere)
            places = FreePlaces(figure, cells, packed);
        TPlacement place;
        if (!places.empty()) {
            place =
                places[static_cast<std::size_t>(Random(static_cast<std::int32_t>(places.size())))];
        } else {
            if (!giveWay)
                return false;
            std::vector<TBlockedPlace> blocked =
                LeastBlockedPlaces(figure, cells, kept, ScatterColumns, ScatterRows);
            if (blocked.empty() && anywhere)
                blocked = LeastBlockedPlaces(figure, cells, kept);
            if (blocked.empty())
                return false;
            const TBlockedPlace& choice = blocked[static_cast<std::size_t>(
                Random(static_cast<std::int32_t>(blocked.size())))];
            for (const std::int32_t b : choice.Blockers) {
                kept[static_cast<std::size_t>(b)] = false;
                cells.Release(BoardFigures.Items(b));
                pending.push_back(b);
            }
            std::stable_sort(pending.begin() + static_cast<std::ptrdiff_t>(p) + 1, pending.end(),
                             larger);
            place = choice.Place;
        }
        ApplyPlacement(figure, place);
        cells.Take(figure, i);
    }
    return true;
}

// A depth-first search over the best packed places of each figure, largest first, that
// stops after a fixed number of positions.
bool TGameBoard::PackFigures() {
    std::vector<std::int32_t> order(static_cast<std::size_t>(BoardFigures.Count()));
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<std::int32_t>(i);
    std::stable_sort(order.begin(), order.end(), [this](std::int32_t a, std::int32_t b) {
        return BoardFigures.Items(a).Count() > BoardFigures.Items(b).Count();
    });
    TBoardCells cells;
    std::int32_t nodes = PackNodes;
    return PackFrom(order, 0, cells, nodes);
}

bool TGameBoard::PackFrom(const std::vector<std::int32_t>& order, std::size_t p, TBoardCells& cells,
                          std::int32_t& nodes) {
    if (p == order.size())
        return true;
    if (nodes-- <= 0)
        return false;
    HFigura& figure = BoardFigures.Items(order[p]);
    if (figure.Count() == 0)
        return PackFrom(order, p + 1, cells, nodes);
    std::vector<TPlacement> places = ScoredPlaces(figure, cells);
    // Random order among places of equal contact.
    for (std::size_t k = places.size(); k > 1; --k)
        std::swap(places[k - 1],
                  places[static_cast<std::size_t>(Random(static_cast<std::int32_t>(k)))]);
    std::stable_sort(places.begin(), places.end(), [](const TPlacement& a, const TPlacement& b) {
        return a.Contact > b.Contact;
    });
    const HFigura before(figure);
    for (std::size_t k = 0; k < places.size() && k < PackBranches; ++k) {
        ApplyPlacement(figure, places[k]);
        cells.Take(figure, order[p]);
        if (PackFrom(order, p + 1, cells, nodes))
            return true;
        cells.Release(figure);
        figure.Assign(before);
    }
    return false;
}

// Where the cut left the figures: they never overlap, and patterns lie on the board.
void TGameBoard::PutFiguresInSolvedPlaces() {
    if (SolvedFigures.Count() != BoardFigures.Count())
        return;
    for (std::int32_t i = 0; i < BoardFigures.Count(); ++i)
        BoardFigures.Items(i).Assign(SolvedFigures.Items(i));
}

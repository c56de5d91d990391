// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the dealt figures and scattering them over the board by a bounded search
#include "game/GameBoard.h"

#include <algorithm>
#include <array>

void TGameBoard::TurnFigures() {
    for (std::int32_t i = 0; i < BoardFigures.Count(); ++i) {
        HFigura& figure = BoardFigures.Items(i);
        const std::int32_t turns = Random(4);
        if (figure.Count() == 0)
            continue;
        for (std::int32_t k = 0; k < turns; ++k)
            figure.Rotate(figure.Items(0));
    }
}

// The cells of the figures before the one that the search moves, so that a try costs the
// cells of one figure, not of all. Cells outside the window (a figure pushed far over the
// edge) are kept in a list.
struct TGameBoard::PlacedCells {
    static constexpr std::int32_t Side = 64;
    std::array<std::uint64_t, Side> Rows{};
    std::vector<HPos> Spill;

    static bool InWindow(const HPos& c) { return c.X >= 0 && c.X < Side && c.Y >= 0 && c.Y < Side; }

    void Add(const HFigura& figure) {
        for (std::int32_t k = 0; k < figure.Count(); ++k) {
            const HPos& c = figure.Items(k);
            if (InWindow(c))
                Rows[static_cast<std::size_t>(c.Y)] |= std::uint64_t{1} << c.X;
            else
                Spill.push_back(c);
        }
    }

    // Whether the figure moved by the offset would share a cell with them.
    bool Hit(const HFigura& figure, const HPos& offset) const {
        for (std::int32_t k = 0; k < figure.Count(); ++k) {
            const HPos c = figure.Items(k) + offset;
            if (InWindow(c) ? (Rows[static_cast<std::size_t>(c.Y)] >> c.X) & 1u
                            : std::find(Spill.begin(), Spill.end(), c) != Spill.end())
                return true;
        }
        return false;
    }
};

bool TGameBoard::ScatterFigures(std::int32_t index) {
    LastScatter = ScatterStats{};
    PlacedCells before;
    if (index != 0) {
        for (std::int32_t i = 0; i < index && i < BoardFigures.Count(); ++i)
            before.Add(BoardFigures.Items(i));
        return ScatterSearch(index, before);
    }
    // The level start: whatever the search leaves, every figure ends on the board.
    if (BoardFigures.Count() > 0)
        LastScatter.SearchAnswer = ScatterSearch(0, before);
    else
        LastScatter.SearchAnswer = true;
    SettleScatter();
    return true;
}

// A randomised depth-first search: each figure takes a random place that misses the
// figures before it. On crowded sets it can make up to 2^(n-1) calls, so its tries are
// counted over the whole search and it gives up when the budget is spent.
bool TGameBoard::ScatterSearch(std::int32_t a, const PlacedCells& before) {
    HFigura& first = BoardFigures.Items(a);
    const TRect box = first.Bounds();
    first.Move(HPos(-box.Left, -box.Top));
    const std::int32_t w = BoxWidth(box);
    const std::int32_t h = BoxHeight(box);

    std::vector<HPos> candidates;
    candidates.reserve(224);
    for (std::int32_t y = 0; y < 17 - h; ++y)
        for (std::int32_t x = 0; x < 15 - w; ++x)
            candidates.emplace_back(x, y);

    // Figures 0 to j - 1 do not move while this call runs: deeper calls move later ones.
    PlacedCells placed = before;
    std::int32_t j = a;
    while (!candidates.empty()) {
        if (LastScatter.Tries >= ScatterBudget) {
            LastScatter.BudgetRanOut = true;
            return false;
        }
        ++LastScatter.Tries;
        const std::int32_t i = Random(static_cast<std::int32_t>(candidates.size()));
        const HPos c = candidates[static_cast<std::size_t>(i)];
        HFigura& figure = BoardFigures.Items(j);
        // Tested before the move: a figure that overlaps would only be moved back.
        if (!placed.Hit(figure, c)) {
            figure.Move(c);
            placed.Add(figure);
            ++j;
            if (j >= BoardFigures.Count())
                return true;
            if (ScatterSearch(j, placed))
                return true;
            // The figure just placed stays; the loop now moves the next one.
        }
        candidates.erase(candidates.begin() + i);
    }
    return false;
}

bool TGameBoard::OverlapsEarlier(std::int32_t a) const {
    if (a <= 0)
        return false;
    const HFigura& figure = BoardFigures.Items(a);
    if (figure.Count() == 0)
        return false;
    // Mark the figure's cells once as bits over its box, then look up every earlier cell:
    // linear in the cells, where comparing figure with figure would be quadratic.
    const TRect box = ExactBounds(figure);
    const HPos low(box.Left, box.Top);
    constexpr std::int64_t Side = 32;
    const std::int64_t w = std::int64_t{box.Right} - box.Left + 1;
    const std::int64_t h = std::int64_t{box.Bottom} - box.Top + 1;
    if (w > Side || h > Side) {
        // A figure spread this wide only comes from cells far off the board.
        for (std::int32_t i = 0; i < a; ++i)
            if (BoardFigures.Items(i).Overlaps(figure))
                return true;
        return false;
    }
    std::array<std::uint32_t, Side> rows{};
    for (std::int32_t k = 0; k < figure.Count(); ++k) {
        const HPos c = figure.Items(k) - low;
        rows[static_cast<std::size_t>(c.Y)] |= 1u << c.X;
    }
    for (std::int32_t i = 0; i < a; ++i) {
        const HFigura& other = BoardFigures.Items(i);
        for (std::int32_t k = 0; k < other.Count(); ++k) {
            const HPos& c = other.Items(k);
            const std::int64_t x = std::int64_t{c.X} - low.X;
            const std::int64_t y = std::int64_t{c.Y} - low.Y;
            if (x >= 0 && x < w && y >= 0 && y < h &&
                ((rows[static_cast<std::size_t>(y)] >> x) & 1u))
                return true;
        }
    }
    return false;
}

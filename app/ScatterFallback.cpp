#include "app/GameBoard.h"

#include <algorithm>
#include <array>

// After the search, every figure must lie wholly on the board and share no cell. The
// search can stop on its budget, or leave figures over the right and bottom edges (after
// a failed deeper call it moves the next figure with the candidates of the figure before).
// The figures it left in good places stay; the rest are placed here, by a method whose cost
// is bounded: largest first, each at a random turn and offset among those that fit.

namespace {

constexpr std::int32_t FallbackRounds = 4;

// The board's cells taken so far, one bit per column in each row.
struct TakenCells {
    std::array<std::uint32_t, BoardRows> Rows{};

    bool Taken(const HPos& c) const {
        return HFigura::CellOutOfBoard(c) || ((Rows[static_cast<std::size_t>(c.Y)] >> c.X) & 1u);
    }
    bool Free(const HFigura& figure) const {
        for (std::int32_t k = 0; k < figure.Count(); ++k)
            if (Taken(figure.Items(k)))
                return false;
        return true;
    }
    void Take(const HFigura& figure) {
        for (std::int32_t k = 0; k < figure.Count(); ++k) {
            const HPos& c = figure.Items(k);
            Rows[static_cast<std::size_t>(c.Y)] |= 1u << c.X;
        }
    }
};

bool IsLost(const HFigura& figure) {
    for (std::int32_t k = 0; k < figure.Count(); ++k)
        if (!HFigura::CellOutOfBoard(figure.Items(k)))
            return false;
    return figure.Count() > 0;
}

struct Placement {
    std::int32_t Turns;
    HPos Offset;
};

// One turn of a figure, moved so that its box starts at (0, 0), as a bit mask per row.
struct TurnedShape {
    std::vector<HPos> Cells;
    std::vector<std::uint32_t> Masks;
    HPos Low;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    explicit TurnedShape(const HFigura& turned) {
        // Measured exactly: Bounds starts from the board's corners.
        Low = turned.Items(0);
        HPos high = Low;
        for (std::int32_t k = 1; k < turned.Count(); ++k) {
            const HPos& c = turned.Items(k);
            Low = HPos(std::min(Low.X, c.X), std::min(Low.Y, c.Y));
            high = HPos(std::max(high.X, c.X), std::max(high.Y, c.Y));
        }
        Width = high.X - Low.X + 1;
        Height = high.Y - Low.Y + 1;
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
    bool FitsAt(std::int32_t x, std::int32_t y, const TakenCells& taken) const {
        for (std::size_t r = 0; r < Masks.size(); ++r)
            if ((Masks[r] << x) & taken.Rows[static_cast<std::size_t>(y) + r])
                return false;
        return true;
    }
    // Sides of its cells that lie against the edge or a taken cell.
    std::int32_t ContactAt(std::int32_t x, std::int32_t y, const TakenCells& taken) const {
        std::int32_t contact = 0;
        for (const HPos& c : Cells)
            for (const HPos& step : NeighbourSteps)
                contact += taken.Taken(c + HPos(x, y) + step);
        return contact;
    }
};

// Every turn and offset that puts the figure on free board cells. Packed: only those
// whose cells touch the most edges and other figures.
std::vector<Placement> PlacesFor(const HFigura& figure, const TakenCells& taken, bool packed) {
    std::vector<Placement> places;
    std::int32_t best = -1;
    HFigura turned(figure);
    for (std::int32_t turns = 0; turns < 4; ++turns) {
        if (turns > 0)
            turned.Rotate(turned.Items(0));
        const TurnedShape shape(turned);
        if (!shape.FitsBoard())
            continue;
        for (std::int32_t y = 0; y + shape.Height <= BoardRows; ++y)
            for (std::int32_t x = 0; x + shape.Width <= BoardColumns; ++x) {
                if (!shape.FitsAt(x, y, taken))
                    continue;
                if (packed) {
                    const std::int32_t contact = shape.ContactAt(x, y, taken);
                    if (contact < best)
                        continue;
                    if (contact > best) {
                        best = contact;
                        places.clear();
                    }
                }
                places.push_back({turns, HPos(x, y) - shape.Low});
            }
    }
    return places;
}

} // namespace

void TGameBoard::SettleScatter() {
    const std::int32_t n = BoardFigures.Count();
    std::vector<bool> kept(static_cast<std::size_t>(n), false);
    std::int32_t keptCount = 0;
    if (!LastScatter.BudgetRanOut) {
        TakenCells taken;
        for (std::int32_t i = 0; i < n; ++i) {
            const HFigura& figure = BoardFigures.Items(i);
            if (taken.Free(figure)) {
                taken.Take(figure);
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
    const auto tryRounds = [&](std::int32_t rounds, bool packed) {
        for (std::int32_t round = 0; round < rounds; ++round) {
            ++LastScatter.Attempts;
            if (PlaceLeftovers(kept, packed))
                return true;
        }
        return false;
    };
    if (keptCount > 0 && tryRounds(FallbackRounds, false)) {
        LastScatter.Replaced = n - keptCount;
        return;
    }
    // The kept figures may have cut the free cells into pieces too small: place all anew,
    // scattered at first, then packed against the edges and each other.
    std::fill(kept.begin(), kept.end(), false);
    if (tryRounds(FallbackRounds, false) || tryRounds(FallbackRounds, true)) {
        LastScatter.Replaced = n;
        return;
    }
    PutFiguresInSolvedPlaces();
    LastScatter.SolvedPlaces = true;
    LastScatter.Replaced = n;
}

bool TGameBoard::PlaceLeftovers(const std::vector<bool>& kept, bool packed) {
    TakenCells taken;
    std::vector<std::int32_t> order;
    for (std::int32_t i = 0; i < BoardFigures.Count(); ++i) {
        if (kept[static_cast<std::size_t>(i)])
            taken.Take(BoardFigures.Items(i));
        else
            order.push_back(i);
    }
    // Large figures first, while the free cells still hang together.
    std::stable_sort(order.begin(), order.end(), [this](std::int32_t a, std::int32_t b) {
        return BoardFigures.Items(a).Count() > BoardFigures.Items(b).Count();
    });
    for (const std::int32_t i : order) {
        HFigura& figure = BoardFigures.Items(i);
        if (figure.Count() == 0)
            continue;
        const std::vector<Placement> places = PlacesFor(figure, taken, packed);
        if (places.empty())
            return false;
        const Placement& place =
            places[static_cast<std::size_t>(Random(static_cast<std::int32_t>(places.size())))];
        for (std::int32_t k = 0; k < place.Turns; ++k)
            figure.Rotate(figure.Items(0));
        figure.Move(place.Offset);
        taken.Take(figure);
    }
    return true;
}

// Where the cut left the figures: they never overlap, and patterns lie on the board.
void TGameBoard::PutFiguresInSolvedPlaces() {
    if (SolvedFigures.Count() != BoardFigures.Count())
        return;
    for (std::int32_t i = 0; i < BoardFigures.Count(); ++i)
        BoardFigures.Items(i).Assign(SolvedFigures.Items(i));
}

#pragma once

#include "model/HFigura.h"
#include "model/POrderList.h"

#include <cstdint>
#include <random>

// The four neighbour steps of the cutting, addressed by index: below, above, right, left.
extern const HPos NeighbourSteps[4];

// The game state of the board and the operations on it that need no window: cutting,
// scattering, finding figures and checking the assembly. The main window derives from it,
// so these are the window's own members; keeping them free of Qt lets them be tested and
// measured on their own.
class TGameBoard {
public:
    TGameBoard();
    virtual ~TGameBoard();
    TGameBoard(const TGameBoard&) = delete;
    TGameBoard& operator=(const TGameBoard&) = delete;

    // The one pseudo-random generator: random(c) = r mod c, r non-negative below 2^31.
    // Seeded once from the clock; tests reseed it.
    void SeedRandom(std::uint32_t seed);
    std::int32_t Random(std::int32_t c);

    // Cutting the pattern (SampleFigures item 0) into figures.
    void CutPattern(std::int32_t n);
    void GrowCutFigure(HPos cell);
    void FillComponent(HPos cell, HFigura& figure);

    // Turning and spreading the figures over the board.
    void TurnFigures();
    bool ScatterFigures(std::int32_t index);
    bool OverlapsEarlier(std::int32_t index) const;

    // Board queries.
    HFigura* FigureAt(const HPos& cell) const;
    bool DropIsBad() const;
    bool IsAssembled(const HFigura& pattern) const;

    // Game state, in declaration order.
    POrderList<HFigura> BoardFigures{100};
    POrderList<HFigura> SolvedFigures{100};
    POrderList<HFigura> SampleFigures{100};
    HFigura CutFigure{100};
    std::int32_t CutSize = 0;
    POrderList<std::int32_t> Directions{100};
    std::int32_t CutLabel = 0;
    std::int32_t CutWidth = 0;
    std::int32_t CutHeight = 0;
    std::int32_t CutGrid[15][17] = {};
    HPos DragAnchor{0, 0};
    HFigura* DraggedFigure = nullptr;
    HFigura DragBackup{100};

    // What the last scatter did, for tests and benchmarks.
    struct ScatterStats {
        std::int64_t Tries = 0;     // candidate tries of the search
        bool BudgetRanOut = false;  // the search was stopped by its budget
        bool FallbackUsed = false;  // some figures were placed by the fallback
    };
    ScatterStats LastScatter;

private:
    std::mt19937 FRandom;
};

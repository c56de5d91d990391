#pragma once

#include "model/HFigura.h"
#include "model/POrderList.h"

#include <cstdint>
#include <random>
#include <vector>

struct TBoardCells;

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

    // Turning and spreading the figures over the board. ScatterFigures(0), the level start,
    // always ends with every figure wholly on the board and on no other figure, and answers
    // true; from a later index it is the bare search, as the search calls itself.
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
        std::int64_t Tries = 0;       // candidate tries of the search
        bool BudgetRanOut = false;    // the search was stopped by its budget
        bool FallbackUsed = false;    // some figures were placed by the fallback
        bool SearchAnswer = false;    // what the search itself answered
        std::int32_t Misplaced = 0;   // figures it left off the board or on another figure
        std::int32_t LostFigures = 0; // of those, figures with no cell on the board at all
        std::int32_t Replaced = 0;    // figures the fallback placed in the end
        std::int32_t Attempts = 0;    // fallback rounds, restarts included
        std::int32_t Displaced = 0;   // well placed figures that had to make room
        bool PlacedAnew = false;      // the fallback gave up the kept figures too
        bool Packed = false;          // it had to pack figures against edges and each other
        bool Searched = false;        // even that failed, and a small packing search ran
        bool SolvedPlaces = false;    // last resort: the figures lie where the cut left them
    };
    ScatterStats LastScatter;

    // Candidate tries the scatter's search may make over one level start. A count rather
    // than a clock, so a level deals the same on every machine; ordinary sets stay far below.
    static constexpr std::int64_t DefaultScatterBudget = 20000;
    std::int64_t ScatterBudget = DefaultScatterBudget;

private:
    // The cutting's grid, read and written safely for cells outside it.
    std::int32_t GridAt(const HPos& cell) const;
    void SetGrid(const HPos& cell, std::int32_t value);

    // The scatter's depth-first search, and what follows it at the top.
    struct PlacedCells;
    bool ScatterSearch(std::int32_t index, const PlacedCells& before);
    void SettleScatter();
    bool PlaceLeftovers(std::vector<bool>& kept, bool packed, bool giveWay);
    bool PackFigures();
    bool PackFrom(const std::vector<std::int32_t>& order, std::size_t p, TBoardCells& cells,
                  std::int32_t& nodes);
    void PutFiguresInSolvedPlaces();

    std::mt19937 FRandom;
};

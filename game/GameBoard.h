#pragma once

#include "game/BoardGeometry.h"
#include "model/HFigura.h"
#include "model/POrderList.h"

#include <cstdint>
#include <random>
#include <vector>

struct TBoardCells;

// Mouse buttons as the drag rules see them.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// What a drop did.
enum class TDropOutcome {
    NoDrag,  // no figure was held: nothing changed
    Stood,   // the figure stays where it was dropped
    Refused, // it lay off the board or on another figure and went back to where it was picked up
};

struct TDropResult {
    TDropOutcome Outcome = TDropOutcome::NoDrag;
    // The figures now form the pattern; checked after every drop, stood or refused.
    bool Won = false;
    // For a refused drop, the cells of the dropped figure that lay off the board or on
    // another figure, before it went back.
    std::vector<HPos> RefusedCells;

    // Something to show: every drop of a held figure changes the board.
    bool Changed() const { return Outcome != TDropOutcome::NoDrag; }
};

// The four neighbour steps of the cutting, addressed by index: below, above, right, left.
extern const HPos NeighbourSteps[4];

// The state of a level on the board and every rule of play: dealing (cutting, turning,
// scattering), the drag in board cells, finding figures and checking the assembly. No Qt:
// the main window derives from it and only presents it, so the rules are tested and measured
// without a window.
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

    // The whole level start: the pattern (SampleFigures item 0) cut into n figures, turned
    // and scattered. Any drag ends first, as its figure is replaced.
    void DealLevel(std::int32_t n);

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

    // The drag as the mouse plays it, in cells and buttons. Each answers whether the board
    // changed, so the caller knows when to show it again.
    // A press of any button: the anchor follows it; the left picks, the right turns.
    bool PressAt(const HPos& cell, TMouseButton button);
    // The pointer over a cell: the held figure, if any, follows it.
    bool PointerAt(const HPos& cell);
    // A release: only the left one drops a held figure.
    TDropResult ReleaseButton(TMouseButton button);

    // The drag's steps.
    // Picks the figure at the cell, if any; a figure still held (its release never came) is
    // first put back if it may not stay. True when that put it back.
    bool PickAt(const HPos& cell);
    // Moves the held figure by whole cells so that its cell under the anchor lies at the
    // cell. Needs a held figure. True when it moved.
    bool MoveHeldTo(const HPos& cell);
    // A quarter turn clockwise of the held figure about the cell, which becomes the anchor.
    // Needs a held figure.
    void TurnHeld(const HPos& pivot);
    // Drops the held figure: it goes back to its cells at the pick-up if it may not stay,
    // the drag ends and the assembly is checked. Needs a held figure.
    TDropResult Drop();
    // The one way a drag ends without a drop: nothing is held afterwards, the figure stays
    // as it lies. Safe when nothing is held.
    void EndDrag();

    bool Holding() const { return DraggedFigure != nullptr; }
    // The held figure now, its index in BoardFigures, and its cells at the pick-up.
    // Need a held figure.
    const HFigura& HeldFigure() const;
    std::int32_t HeldIndex() const;
    const HFigura& HeldBefore() const;

    // Board queries.
    HFigura* FigureAt(const HPos& cell) const;
    // The held figure, where it lies, may not stay there. Needs a held figure.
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
    // The drag: the cell under the pointer at the last press (and, while a figure is held,
    // its cell under the pointer), the held figure (into BoardFigures, or none) and its
    // cells at the pick-up. Read them freely; only the drag's steps change them.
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
    bool PlaceLeftovers(std::vector<bool>& kept, bool packed, bool giveWay, bool anywhere);
    bool PackFigures();
    bool PackFrom(const std::vector<std::int32_t>& order, std::size_t p, TBoardCells& cells,
                  std::int32_t& nodes);
    void PutFiguresInSolvedPlaces();

    std::mt19937 FRandom;
};

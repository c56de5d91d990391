// SPDX-License-Identifier: GPL-3.0-or-later
// The state of a level on the board and every rule of play, without Qt
#pragma once

#include "game/BoardChange.h"
#include "game/BoardGeometry.h"
#include "model/HFigura.h"
#include "model/POrderList.h"

#include <cstdint>
#include <random>
#include <vector>

struct TBoardCells;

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

    // The dropped figure's index in BoardFigures and, for a refused drop, all its cells where
    // it was dropped, so the refused place can be shown for a moment.
    std::int32_t Figure = -1;
    std::vector<HPos> DroppedCells;
};

// What a mouse press did: a figure held from the keyboard is dropped first.
struct TPressResult {
    bool Changed = false;
    TDropResult KeyDrop;
};

// A move of the level's history: a drop that stood, as the figure's cells before and after.
struct TMove {
    std::int32_t Figure = -1;
    HFigura Before;
    HFigura After;
};

// Advice for the player: the place of one figure that is not yet at it.
struct THint {
    std::int32_t Figure = -1; // the figure cut for that place, in SolvedFigures; -1: no hint
    HPos Shift{0, 0};         // the pattern's placement on the board that the hint follows
    std::vector<HPos> Place;  // the cells of the place, in the cut figure's order
    std::int32_t InPlace = 0; // figures already lying at their places under that shift
    // The piece on the board that belongs there: the one cut for the place, unless it fills
    // another place of the same shape already; then the first piece of that shape that fills
    // none. -1 when every piece of that shape lies in a place.
    std::int32_t Piece = -1;

    bool Found() const { return Figure >= 0; }
};

// A refused drop's moment: the figure is shown where it was dropped, its cells on other
// figures tinted, while the rules have it back already.
struct TRefusedMark {
    std::int32_t Figure = -1; // in BoardFigures; -1: not shown
    std::vector<HPos> Place;  // all its cells where it was dropped
    std::vector<HPos> Cells;  // those on the board that lay on another figure or off it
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
    // The seed each new board starts from: the clock read once a run.
    static std::uint32_t RunSeed();
    std::int32_t Random(std::int32_t c);

    // The one way to deal a level: the pattern becomes the sample (SampleFigures, its one
    // figure), is cut into count figures, turned and scattered. Any drag ends first, as its
    // figure is replaced; the history, the selection and the marks go.
    void DealLevel(const HFigura& pattern, std::int32_t count);
    // The same with the pattern already in SampleFigures item 0.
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

    // Turning both ways. A quarter turn counter-clockwise about the cell, which becomes the
    // anchor. Needs a held figure.
    void TurnHeldBack(const HPos& pivot);
    // The pivot of the keyboard's turns: the figure's cell nearest the centre of its bounding
    // box; of equally near cells the first in its list, which a turn keeps, so a turn one way
    // and one the other bring the figure back. Needs at least one cell.
    static HPos TurnPivot(const HFigura& figure);
    // The wheel over the board: delta in eighths of a degree as wheels report it, positive
    // when the wheel turns away from the player. Every 120 turn the held figure a quarter
    // turn, away counter-clockwise and towards clockwise, about the cell under the pointer
    // (a figure held from the keyboard: about its pivot); finer wheels add up. Answers the
    // turns made, clockwise counted positive.
    std::int32_t WheelAt(const HPos& cell, std::int32_t delta);

    // The mouse press with the keyboard in mind: a figure held from the keyboard is first
    // dropped by its rules; unless that drop won, the press then goes on as PressAt.
    TPressResult Press(const HPos& cell, TMouseButton button);

    // Keyboard play. The selection is an index into BoardFigures, or -1; it only changes
    // while nothing is held.
    std::int32_t Selected = -1;
    // The next (or previous) figure in list order becomes the selection. True when it changed.
    bool SelectNext(bool forward);
    // Picks the selected figure up, held from the keyboard. True when a figure is now held.
    bool PickSelected();
    bool HeldByKeys() const { return Holding() && FHeldByKeys; }
    // Moves the held figure by whole cells, freely, as the pointer does; the anchor stays.
    // Needs a held figure.
    void ShiftHeld(const HPos& step);
    // A quarter turn of the held figure about its pivot (TurnPivot); the anchor stays.
    // Needs a held figure.
    void TurnHeldAtPivot(bool clockwise);
    // The held figure goes back to its cells at the pick-up and the drag ends: no move.
    // True when a figure was held.
    bool PutBack();

    // The level's history of moves. A drop that stood is a move (one that left the figure
    // exactly as it was picked up changes nothing and is not); a new move clears what could
    // be redone. Undo and redo put a figure held at that moment back first. Each answers
    // whether the board changed.
    bool CanUndo() const { return !FUndo.empty(); }
    bool CanRedo() const { return !FRedo.empty(); }
    bool Undo();
    bool Redo();
    const std::vector<TMove>& UndoMoves() const { return FUndo; }
    // Forgets the history, the selection, the marks and the wheel's rest: a level starts, or
    // is left.
    void ResetPlay();

    // The hint, as the board lies now (a held figure where it is held): the placement of the
    // pattern on the board (a shift keeping it wholly on the board) with the most places
    // already filled exactly by a figure, ties to the shift nearest the pattern's own place
    // (fewest columns plus rows, then the first in reading order); then of its empty places
    // the largest, ties to the first in the list. None when no shift fits or every place is
    // filled. Changes nothing.
    THint FindHint() const;

    // Input as a board takes it, whatever shows it: each step of play by the mouse, the wheel,
    // the keys, undo, redo and the hint, answering what it changed on the board. A step first
    // ends the moment of a refused drop, as the player has gone on (a pointer move does not).
    // The cell is the one under the pointer; delta is the wheel's, as WheelAt takes it.
    TBoardChange InputPress(const HPos& cell, TMouseButton button);
    TBoardChange InputMove(const HPos& cell);
    TBoardChange InputRelease(TMouseButton button);
    TBoardChange InputWheel(const HPos& cell, std::int32_t delta);
    TBoardChange InputKey(TBoardKey key);
    TBoardChange InputUndo();
    TBoardChange InputRedo();
    TBoardChange InputHint();
    // The marks' time is up (their timers are the window's).
    TBoardChange EndRefused();
    TBoardChange EndHint();
    // A level won, given up or left: nothing held, selected or marked, and no history.
    TBoardChange LeaveLevel();

    // The marks now, and how each board figure is drawn.
    const TRefusedMark& Refused() const { return FRefused; }
    const THint& ShownHint() const { return FHint; }
    bool RefusedMarkShown() const { return FRefused.Figure >= 0; }
    bool HintShown() const { return !FHint.Place.empty(); }
    TFigureLook LookOf(std::int32_t i) const;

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

    // What is drawn, before and after a step, to tell what the step changed.
    struct TDrawnBoard;
    TDrawnBoard Drawn() const;
    TBoardChange ChangeSince(const TDrawnBoard& before) const;
    // The shape of every step of input: what is drawn before it, the refused drop's moment
    // ended or not, the step's work (noting in its record a mark set anew or a won level), and
    // what it changed.
    template <class TWork> TBoardChange Step(bool endsRefused, TWork&& work);
    void ForgetTakenHint();
    void ShowDrop(const TDropResult& drop, TBoardChange& change);
    void ClearRefused();

    std::mt19937 FRandom;
    TRefusedMark FRefused;
    THint FHint;
    bool FHeldByKeys = false;
    std::int32_t FWheelRest = 0;
    std::vector<TMove> FUndo;
    std::vector<TMove> FRedo;
};

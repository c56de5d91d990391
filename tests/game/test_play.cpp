// SPDX-License-Identifier: GPL-3.0-or-later
// Play beyond the bare mouse drag, without a window: the history of moves, the hint, turning
// both ways (keys and wheel) and the keyboard's selection.

#include "tests/game/BoardFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace boardtest;

namespace {

// The L pattern of the drag tests; a bar A and one cell B lie apart.
const HFigura Pattern = Fig({{1, 1}, {2, 1}, {3, 1}, {1, 2}});
// The first cell, (5,8), matters as well as the shape: Drag presses the first cell, and the
// expected cell lists below follow the order in which the cells are stored.
const HFigura BarA = Fig({{5, 8}, {6, 8}, {7, 8}});
const HFigura CellB = Fig({{10, 11}});

// Adds the bar first and the single cell second, so A is index 0 and B index 1. The tests pass
// these numbers to Drag, Selected and HeldIndex, so the order of the two adds must stay.
struct PlayBoard : Board {
    PlayBoard() : Board(Pattern) {
        BoardFigures.Add(BarA);
        BoardFigures.Add(CellB);
    }
    // Reads the figure as it lies on the board now, so it follows moves and turns, while BarA and
    // CellB keep the starting cells to compare with.
    const HFigura& A() const { return BoardFigures.Items(0); }
    const HFigura& B() const { return BoardFigures.Items(1); }

    // A mouse drag of figure i from its first cell by `by`, dropped.
    TDropResult Drag(std::int32_t i, const HPos& by) {
        // The press lands on the figure's own first cell, so the pointer's way from there is the
        // figure's shift. Drag(0, {0, 2}) presses (5,8), points at (5,10) and leaves A at (5,10),
        // (6,10), (7,10).
        const HPos from = BoardFigures.Items(i).Items(0);
        PressAt(from, TMouseButton::mbLeft);
        PointerAt(from + by);
        return ReleaseButton(TMouseButton::mbLeft);
    }
};

// Each string is a small script played letter by letter on a new board, and mostly the end state
// is compared. A new letter needs a branch in the switch, which has no default and would pass over
// it silently.
TEST(History, UndoAndRedoSequences) {
    // a: A two rows down; b: B one column left; x: A dropped on B (refused); n: A picked and
    // dropped where it lay; h: A held and moved, then undo while still held; u/r: undo/redo.
    struct Case {
        std::string Steps;
        std::int32_t ARowsDown; // A's row is 8 + this
        std::int32_t BLeft;     // B's column is 10 - this
        bool CanUndo;
        bool CanRedo;
        // The length of the undo list alone. Moves waiting for redo are not in it, so "aau" ends
        // with 1 although two moves were made.
        std::size_t UndoCount;
    };
    // Traced for "abuur": A goes to row 10 and B to column 9, two undos bring both home, and the
    // redo repeats the older move only. That leaves A two rows down, B at home, one move to undo
    // and one still to redo.
    const std::vector<Case> cases = {
        {"", 0, 0, false, false, 0},     {"a", 2, 0, true, false, 1},
        {"au", 0, 0, false, true, 0},    {"aur", 2, 0, true, false, 1},
        {"aau", 2, 0, true, true, 1},    {"abuu", 0, 0, false, true, 0},
        {"abuur", 2, 0, true, true, 1},  {"abuurr", 2, 1, true, false, 2},
        {"aub", 0, 1, true, false, 1}, // a new move clears the redo list
        {"x", 0, 0, false, false, 0},    {"n", 0, 0, false, false, 0},
        {"axu", 0, 0, false, true, 0},   {"ah", 0, 0, false, true, 0},
        {"auu", 0, 0, false, true, 0},   {"ur", 0, 0, false, false, 0},
        {"aurur", 2, 0, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("steps \"" + c.Steps + "\"");
        PlayBoard board;
        for (const char step : c.Steps) {
            switch (step) {
            case 'a':
                // The shift counts from where A lies at that moment. In "aau" the second drag
                // takes A from row 10 to row 12, and the undo returns it to row 10, not to its
                // start.
                EXPECT_EQ(board.Drag(0, {0, 2}).Outcome, TDropOutcome::Stood);
                break;
            case 'b':
                EXPECT_EQ(board.Drag(1, {-1, 0}).Outcome, TDropOutcome::Stood);
                break;
            case 'x':
                // The shift is worked out from the present cells so that A's middle cell lands on
                // B: from the start it is (10,11) - (6,8) = (4,3), after an "a" it is (4,1). A
                // refused drop adds no move, so in "axu" the undo takes back the "a".
                EXPECT_EQ(board.Drag(0, board.B().Items(0) - board.A().Items(1)).Outcome,
                          TDropOutcome::Refused);
                break;
            case 'n':
                // The drop is accepted, yet a figure set down where it was picked up is no move:
                // the case "n" ends with nothing to undo.
                EXPECT_EQ(board.Drag(0, {0, 0}).Outcome, TDropOutcome::Stood);
                break;
            case 'h':
                // In "ah" the held bar is carried from row 10 to row 11, where its last cell lies
                // over B. Undo then ends the drag without dropping it there and also takes back
                // the earlier move, so A is in row 8 again.
                board.PressAt(board.A().Items(0), TMouseButton::mbLeft);
                board.PointerAt(board.A().Items(0) + HPos(3, 1));
                EXPECT_TRUE(board.Undo());
                EXPECT_FALSE(board.Holding());
                break;
            case 'u':
                // The result is not checked here, because scripts such as "ur" and "auu" also undo
                // with nothing left to undo.
                board.Undo();
                break;
            case 'r':
                board.Redo();
                break;
            }
        }
        HFigura a(BarA);
        a.Move({0, c.ARowsDown});
        HFigura b(CellB);
        b.Move({-c.BLeft, 0});
        EXPECT_EQ(Cells(board.A()), Cells(a));
        EXPECT_EQ(Cells(board.B()), Cells(b));
        EXPECT_EQ(board.CanUndo(), c.CanUndo);
        EXPECT_EQ(board.CanRedo(), c.CanRedo);
        EXPECT_EQ(board.UndoMoves().size(), c.UndoCount);
    }
}

TEST(History, UndoOnlyChangesTheBoardWhenThereIsAMove) {
    PlayBoard board;
    EXPECT_FALSE(board.Undo());
    EXPECT_FALSE(board.Redo());
    board.Drag(0, {0, 2});
    board.Drag(0, {1, 0});
    // Undo brings back the cells in their order, turned or not.
    const TMove& last = board.UndoMoves().back();
    // The entry is read before the undo below, which takes it off the list. It holds the second
    // drag, so its After is A at (6,10), (7,10), (8,10).
    EXPECT_EQ(last.Figure, 0);
    EXPECT_EQ(Cells(last.After), Cells(board.A()));
    EXPECT_TRUE(board.Undo());
    EXPECT_EQ(Cells(board.A()), Cells(Fig({{5, 10}, {6, 10}, {7, 10}})));
    // At this point one move can be undone and one redone, so both lists have something to lose.
    board.ResetPlay();
    EXPECT_FALSE(board.CanUndo());
    EXPECT_FALSE(board.CanRedo());
}

TEST(History, ADealStartsAFreshHistory) {
    Board board(Fig({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}), 3);
    board.DealLevel(2);
    // A move to the first free place found, undone, so there is both to undo and to redo.
    HFigura& first = board.BoardFigures.Items(0);
    bool moved = false;
    // Tries the shifts row by row until a drop stands. A refused drop puts the figure back, so the
    // next press on its first cell finds it again. The zero shift is skipped because it would
    // stand without leaving a move in the history.
    for (std::int32_t dy = -17; dy <= 17 && !moved; ++dy)
        for (std::int32_t dx = -15; dx <= 15 && !moved; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            board.PressAt(first.Items(0), TMouseButton::mbLeft);
            board.PointerAt(first.Items(0) + HPos(dx, dy));
            moved = board.ReleaseButton(TMouseButton::mbLeft).Outcome == TDropOutcome::Stood;
        }
    ASSERT_TRUE(moved);
    ASSERT_TRUE(board.Undo());
    board.Redo();
    board.Undo();
    ASSERT_TRUE(board.CanRedo());
    // Selects a figure first, so that the -1 expected at the end can only come from the second
    // deal.
    board.SelectNext(true);
    board.DealLevel(2);
    EXPECT_FALSE(board.CanUndo());
    EXPECT_FALSE(board.CanRedo());
    EXPECT_EQ(board.Selected, -1);
}

// A pattern of three places: a bar of three over a pair and one cell.
//   P0 = (1,1) (2,1) (3,1);  P1 = (1,2) (2,2);  P2 = (3,2)
const std::vector<HFigura> ThreePlaces = {Fig({{1, 1}, {2, 1}, {3, 1}}), Fig({{1, 2}, {2, 2}}),
                                          Fig({{3, 2}})};
// Four places: one cell, a pair, a pair, one cell.
//   Q0 = (1,1);  Q1 = (2,1) (3,1);  Q2 = (1,2) (2,2);  Q3 = (3,2)
const std::vector<HFigura> FourPlaces = {Fig({{1, 1}}), Fig({{2, 1}, {3, 1}}),
                                         Fig({{1, 2}, {2, 2}}), Fig({{3, 2}})};

// Lays out a level by hand instead of dealing it: the places become the solution, all their cells
// together the sample, and the figures lie just where the test puts them. This fixes the order of
// places and figures, on which the expected hints depend.
struct HandLaid : TGameBoard {
    HandLaid(const std::vector<HFigura>& places, const std::vector<HFigura>& figures) {
        HFigura pattern;
        for (const HFigura& p : places) {
            SolvedFigures.Add(p);
            for (std::int32_t k = 0; k < p.Count(); ++k)
                pattern.Add(p.Items(k));
        }
        SampleFigures.Add(pattern);
        for (const HFigura& f : figures)
            BoardFigures.Add(f);
    }
};

TEST(Hint, ChoosesThePlacementAndThePlace) {
    struct Case {
        std::string Name;
        const std::vector<HFigura>* Places;
        std::vector<HFigura> Figures;
        // An index into Figures, not into Places; the two lists need not be in the same order.
        std::int32_t Figure; // -1: no hint
        // How far the whole pattern is moved from its own place. The cells in Place already
        // include it: with the shift (5,6) the place (3,2) is expected as (8,8).
        HPos Shift;
        std::int32_t InPlace;
        std::vector<HPos> Place;
    };
    // Figures that fit no place under any shift keeping the pattern on the board: turned
    // pairs and bars, single cells where the pattern would leave the board.
    const HFigura upBar = Fig({{8, 10}, {8, 11}, {8, 12}});
    const HFigura upPair = Fig({{12, 5}, {12, 6}});
    const HFigura upPair2 = Fig({{10, 5}, {10, 6}});
    const HFigura corner = Fig({{0, 0}});
    // The other corner would not do for FourPlaces: its first place, (1,1), could move to (0,0)
    // with the whole pattern still on the board. Down here the same place would need the shift
    // (-1,16), which pushes the pattern's second row from 2 to 18, off the board.
    const HFigura lowCorner = Fig({{0, 17}});
    // Together the cases fix the order of choice. The shift with the most figures in place wins,
    // then the one nearest the pattern's own place, then reading order, so (3,0) comes before
    // (0,3). On that shift the largest empty place is filled first, and among equals the first
    // place and the first fitting figure.
    const std::vector<Case> cases = {
        {"no figure in place: the pattern's own place, the largest figure",
         &ThreePlaces,
         {upBar, upPair, corner},
         0,
         {0, 0},
         0,
         {{1, 1}, {2, 1}, {3, 1}}},
        {"the bar in place: the pair next",
         &ThreePlaces,
         {ThreePlaces[0], upPair, corner},
         1,
         {0, 0},
         1,
         {{1, 2}, {2, 2}}},
        {"two figures agree on a shift far away, one on the own place: the two win",
         &ThreePlaces,
         {Fig({{6, 7}, {7, 7}, {8, 7}}), Fig({{6, 8}, {7, 8}}), ThreePlaces[2]},
         2,
         {5, 6},
         2,
         {{8, 8}}},
        {"one figure each on the own place and elsewhere: the own place is nearer",
         &ThreePlaces,
         {ThreePlaces[0], Fig({{5, 2}, {6, 2}}), corner},
         1,
         {0, 0},
         1,
         {{1, 2}, {2, 2}}},
        {"two shifts equally near: the first in reading order",
         &ThreePlaces,
         {Fig({{4, 1}, {5, 1}, {6, 1}}), Fig({{1, 5}, {2, 5}}), corner},
         1,
         {3, 0},
         1,
         {{4, 2}, {5, 2}}},
        {"two empty places of one size: the first in the list",
         &FourPlaces,
         {FourPlaces[0], upPair, upPair2, lowCorner},
         1,
         {0, 0},
         1,
         {{2, 1}, {3, 1}}},
        {"twins swapped fill each other's places: nothing left to hint",
         &FourPlaces,
         {FourPlaces[0], FourPlaces[2], FourPlaces[1], FourPlaces[3]},
         -1,
         {0, 0},
         4,
         {}},
        {"a figure on a place and more: not filled",
         &ThreePlaces,
         {ThreePlaces[0], Fig({{1, 2}, {2, 2}, {2, 3}}), corner},
         1,
         {0, 0},
         1,
         {{1, 2}, {2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HandLaid board(*c.Places, c.Figures);
        const THint hint = board.FindHint();
        EXPECT_EQ(hint.Figure, c.Figure);
        EXPECT_EQ(hint.Found(), c.Figure >= 0);
        EXPECT_EQ(hint.Shift, c.Shift);
        EXPECT_EQ(hint.InPlace, c.InPlace);
        // Compared as lists, so the order of the cells counts too: they come in the order in which
        // the place stores them.
        EXPECT_EQ(hint.Place, c.Place);
        // A hint never moves anything.
        for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i)
            EXPECT_EQ(Cells(board.BoardFigures.Items(i)), Cells(c.Figures[i]));
    }
}

TEST(Hint, NoneWithoutAPatternThatFits) {
    // A board with neither sample nor figures must answer "not found" rather than reach for a
    // first sample.
    TGameBoard empty;
    EXPECT_FALSE(empty.FindHint().Found());
    // Wider than the board: no shift keeps it on.
    HandLaid wide({Bar(0, 0, 16), Fig({{16, 0}})}, {Bar(0, 3, 16), Fig({{0, 0}})});
    EXPECT_FALSE(wide.FindHint().Found());
}

TEST(Hint, FollowingTheHintsSolvesTheLevel) {
    HandLaid board(ThreePlaces,
                   {Fig({{8, 10}, {8, 11}, {8, 12}}), Fig({{12, 5}, {12, 6}}), Fig({{0, 0}})});
    const std::vector<std::int32_t> order = {0, 1, 2};
    for (const std::int32_t expected : order) {
        const THint hint = board.FindHint();
        // Stops the test on a wrong index, since the next line uses it to reach into BoardFigures
        // and -1 would be out of range.
        ASSERT_EQ(hint.Figure, expected);
        // The cells are written straight into the figure, because the standing bar and pair would
        // have to be turned as well as moved. The hint is asked for anew each round: with the bar
        // laid, the pair's place is the largest one left.
        HFigura& figure = board.BoardFigures.Items(hint.Figure);
        figure.Clear();
        for (const HPos& c : hint.Place)
            figure.Add(c);
    }
    EXPECT_FALSE(board.FindHint().Found());
    EXPECT_TRUE(board.IsAssembled(board.SampleFigures.Items(0)));
}

// The pivot is the cell nearest the figure's centre, the first stored when several are as near.
// With rows counted downwards, a clockwise turn takes a cell dx right and dy below the pivot to dy
// left and dx below it: in the bar about (6,8), the cell (5,8) goes to (6,7).
TEST(Turning, PivotsBothWays) {
    struct Case {
        std::string Name;
        HFigura Figure;
        HPos Pivot;
        std::vector<HPos> Clockwise;
        std::vector<HPos> CounterClockwise;
    };
    const std::vector<Case> cases = {
        {"one cell", Fig({{4, 4}}), {4, 4}, {{4, 4}}, {{4, 4}}},
        {"a bar of three turns about its middle",
         Fig({{5, 8}, {6, 8}, {7, 8}}),
         {6, 8},
         {{6, 7}, {6, 8}, {6, 9}},
         {{6, 9}, {6, 8}, {6, 7}}},
        {"a pair: both as near, the first cell",
         Fig({{5, 8}, {6, 8}}),
         {5, 8},
         {{5, 8}, {5, 9}},
         {{5, 8}, {5, 7}}},
        {"the same pair stored the other way round",
         Fig({{6, 8}, {5, 8}}),
         {6, 8},
         {{6, 8}, {6, 7}},
         {{6, 8}, {6, 9}}},
        {"an L: the cell next to the centre",
         Fig({{1, 1}, {2, 1}, {3, 1}, {1, 2}}),
         {2, 1},
         {{2, 0}, {2, 1}, {2, 2}, {1, 0}},
         {{2, 2}, {2, 1}, {2, 0}, {3, 2}}},
        {"two groups apart: the first of the equally near",
         Fig({{2, 3}, {8, 3}}),
         {2, 3},
         {{2, 3}, {2, 9}},
         {{2, 3}, {2, -3}}},
        {"off the board, in part",
         Fig({{-1, 0}, {0, 0}, {1, 0}}),
         {0, 0},
         {{0, -1}, {0, 0}, {0, 1}},
         {{0, 1}, {0, 0}, {0, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TGameBoard::TurnPivot(c.Figure), c.Pivot);
        for (const bool clockwise : {true, false}) {
            Board board;
            board.BoardFigures.Add(c.Figure);
            ASSERT_TRUE(board.SelectNext(true));
            ASSERT_TRUE(board.PickSelected());
            board.TurnHeldAtPivot(clockwise);
            EXPECT_EQ(Cells(board.HeldFigure()), clockwise ? c.Clockwise : c.CounterClockwise);
            // The pivot must be the same cell after the turn. If it changed, repeated turns would
            // make the figure wander, and the turn back and the four turns below would not end on
            // the starting cells.
            EXPECT_EQ(TGameBoard::TurnPivot(board.HeldFigure()), c.Pivot);
            board.TurnHeldAtPivot(!clockwise); // and back
            EXPECT_EQ(Cells(board.HeldFigure()), Cells(c.Figure));
            for (int k = 0; k < 4; ++k)
                board.TurnHeldAtPivot(clockwise);
            EXPECT_EQ(Cells(board.HeldFigure()), Cells(c.Figure));
        }
    }
}

TEST(Turning, MouseTurnsBothWaysAboutTheCellUnderThePointer) {
    PlayBoard board;
    board.PressAt({6, 8}, TMouseButton::mbLeft);
    // The bar is pressed at (6,8) but turned at (7,8), so the anchor has to move to the cell under
    // the pointer. About that cell (5,8), two to the left, goes to (7,10), two below.
    board.TurnHeldBack({7, 8});
    EXPECT_EQ(board.DragAnchor, HPos(7, 8));
    EXPECT_EQ(Cells(board.A()), Cells(Fig({{7, 10}, {7, 9}, {7, 8}})));
    board.PressAt({7, 8}, TMouseButton::mbRight); // the right button stays clockwise
    EXPECT_EQ(Cells(board.A()), Cells(BarA));
}

TEST(Turning, WheelNotchesAddUp) {
    struct Case {
        std::string Name;
        std::vector<std::int32_t> Deltas;
        std::vector<std::int32_t> Turns;
        // The sum of the turns modulo 4: 1 - 1 - 1 = -1 is the same as three turns clockwise.
        std::int32_t Net; // quarter turns clockwise in the end, 0 to 3
    };
    // 120 makes a notch, and negative deltas turn clockwise. For -100, -100, -40 the sum reaches
    // 100, no turn; then 200, one turn with 80 left; then 120, a second turn with nothing left.
    const std::vector<Case> cases = {
        {"a notch towards the player", {-120}, {1}, 1},
        {"a notch away", {120}, {-1}, 3},
        {"two half notches", {-60, -60}, {0, 1}, 1},
        {"thirds", {-40, -40, -40}, {0, 0, 1}, 1},
        {"a fast wheel: two notches at once", {-240}, {2}, 2},
        {"the rest is kept", {-100, -100, -40}, {0, 1, 1}, 2},
        {"turned back: counting starts afresh", {-60, 60, -60}, {0, 0, 0}, 0},
        {"back and forth by notches", {-120, 120, 120}, {1, -1, -1}, 3},
        {"a horizontal wheel reports nothing", {0, 0}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayBoard board;
        // Pressed on one cell and wheeled over another, so that the turn is seen to go about the
        // pointer's cell and not about the one pressed.
        board.PressAt({5, 8}, TMouseButton::mbLeft);
        for (std::size_t k = 0; k < c.Deltas.size(); ++k)
            EXPECT_EQ(board.WheelAt({6, 8}, c.Deltas[k]), c.Turns[k]) << "step " << k;
        HFigura expected(BarA);
        for (std::int32_t k = 0; k < c.Net; ++k)
            expected.Rotate({6, 8});
        EXPECT_EQ(Cells(board.A()), Cells(expected));
        // In both cases with a net of 0 no turn happens at all, so the anchor has no reason to be
        // at the wheel's cell.
        if (c.Net != 0) {
            EXPECT_EQ(board.DragAnchor, HPos(6, 8)); // the pivot, as a right press leaves it
        }
    }
}

TEST(Turning, WheelTurnsOnlyAHeldFigureAndStartsAfreshEachPick) {
    PlayBoard board;
    EXPECT_EQ(board.WheelAt({5, 8}, -120), 0);
    EXPECT_EQ(Cells(board.A()), Cells(BarA));
    board.PressAt({5, 8}, TMouseButton::mbLeft);
    EXPECT_EQ(board.WheelAt({5, 8}, -60), 0);
    board.ReleaseButton(TMouseButton::mbLeft);
    board.PressAt({5, 8}, TMouseButton::mbLeft);
    EXPECT_EQ(board.WheelAt({5, 8}, -60), 0); // the half notch of the last drag is gone
    board.ReleaseButton(TMouseButton::mbLeft);
    // Held from the keyboard, the wheel turns about the keyboard's pivot.
    board.Selected = 0;
    board.PickSelected();
    // The pointer's cell (0,0) plays no part here: the bar turns about its middle cell (6,8), and
    // the half notch left from the mouse drag is not added.
    EXPECT_EQ(board.WheelAt({0, 0}, -120), 1);
    EXPECT_EQ(Cells(board.A()), Cells(Fig({{6, 7}, {6, 8}, {6, 9}})));
}

TEST(Keyboard, SelectionGoesRoundBothWays) {
    Board board;
    for (std::int32_t i = 0; i < 3; ++i)
        board.BoardFigures.Add(Fig({{i, 0}}));
    struct Case {
        std::string Keys; // f: forward, b: backward
        std::int32_t Selected;
    };
    // With nothing selected, forward begins at the first figure and backward at the last. "fb"
    // goes to 0 and then round to 2.
    const std::vector<Case> cases = {{"", -1},    {"f", 0},  {"b", 2},  {"fff", 2},
                                     {"ffff", 0}, {"fb", 2}, {"bb", 1}, {"fbf", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("keys \"" + c.Keys + "\"");
        // The cases share one board, so each must begin with the selection cleared.
        board.Selected = -1;
        for (const char k : c.Keys)
            EXPECT_TRUE(board.SelectNext(k == 'f'));
        EXPECT_EQ(board.Selected, c.Selected);
    }
    // While a figure is held the selection stays.
    board.Selected = 1;
    board.PickSelected();
    EXPECT_FALSE(board.SelectNext(true));
    EXPECT_EQ(board.Selected, 1);
    Board none;
    EXPECT_FALSE(none.SelectNext(true));
    EXPECT_FALSE(none.PickSelected());
}

TEST(Keyboard, AKeyboardDragFollowsTheKeysOnly) {
    PlayBoard board;
    EXPECT_FALSE(board.PickSelected()); // nothing selected
    board.SelectNext(true);
    ASSERT_TRUE(board.PickSelected());
    EXPECT_TRUE(board.HeldByKeys());
    EXPECT_EQ(board.HeldIndex(), 0);
    // The pointer and the mouse release leave it alone.
    EXPECT_FALSE(board.PointerAt({0, 0}));
    EXPECT_FALSE(board.ReleaseButton(TMouseButton::mbLeft).Changed());
    // Shifts add up from where the figure is: one down and one left take the first cell from (5,8)
    // to (4,9).
    board.ShiftHeld({0, 1});
    board.ShiftHeld({-1, 0});
    EXPECT_EQ(Cells(board.A()), Cells(Fig({{4, 9}, {5, 9}, {6, 9}})));
    // Escape: back where it was picked up, no move.
    EXPECT_TRUE(board.PutBack());
    EXPECT_FALSE(board.Holding());
    EXPECT_EQ(Cells(board.A()), Cells(BarA));
    EXPECT_FALSE(board.CanUndo());
    EXPECT_FALSE(board.PutBack());
    // Dropped with the keys: the same rules and history as the mouse.
    board.PickSelected();
    // A could be picked again without a new SelectNext, because putting it back leaves it
    // selected.
    board.ShiftHeld({0, 2});
    const TDropResult drop = board.Drop();
    EXPECT_EQ(drop.Outcome, TDropOutcome::Stood);
    EXPECT_EQ(drop.Figure, 0);
    EXPECT_TRUE(board.CanUndo());
    EXPECT_FALSE(board.HeldByKeys());
}

TEST(Keyboard, AMousePressEndsAKeyboardDragFirst) {
    struct Case {
        std::string Name;
        HPos Shift;     // of A, held from the keyboard
        HPos PressCell; // then a left press here
        TDropOutcome KeyDrop;
        bool HoldingAfter;
        std::int32_t HeldAfter; // index, when holding
    };
    // In the refused case A's first cell would land on (10,11), where B lies, so A returns to row
    // 8 before the press looks for a figure at (5,8). The press always meets the board as the drop
    // left it.
    const std::vector<Case> cases = {
        {"dropped where it stands, then the press picks B",
         {0, 2},
         {10, 11},
         TDropOutcome::Stood,
         true,
         1},
        {"refused on B, back home, then the press finds A there",
         {5, 3},
         {5, 8},
         TDropOutcome::Refused,
         true,
         0},
        {"dropped, then a press on an empty cell", {0, 2}, {0, 0}, TDropOutcome::Stood, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayBoard board;
        board.Selected = 0;
        board.PickSelected();
        board.ShiftHeld(c.Shift);
        const TPressResult press = board.Press(c.PressCell, TMouseButton::mbLeft);
        // True even where the press hits an empty cell, since the keyboard drop has already
        // changed the board.
        EXPECT_TRUE(press.Changed);
        EXPECT_EQ(press.KeyDrop.Outcome, c.KeyDrop);
        EXPECT_EQ(board.Holding(), c.HoldingAfter);
        EXPECT_FALSE(board.HeldByKeys());
        if (c.HoldingAfter) {
            EXPECT_EQ(board.HeldIndex(), c.HeldAfter);
        }
    }
    // Without a keyboard drag Press is PressAt.
    PlayBoard board;
    EXPECT_FALSE(board.Press({5, 8}, TMouseButton::mbLeft).Changed);
    // A is still held by the mouse from the press before. That is no keyboard drag, so nothing is
    // dropped first and the outcome stays NoDrag.
    EXPECT_EQ(board.Press({5, 8}, TMouseButton::mbLeft).KeyDrop.Outcome, TDropOutcome::NoDrag);
}

TEST(Keyboard, APressAfterAWinningKeyboardDropDoesNothingMore) {
    // A at (1,1)-(3,1) and B one below (2,2) short of the L: dropping B at (1,2) wins.
    Board board(Pattern);
    board.BoardFigures.Add(Fig({{1, 1}, {2, 1}, {3, 1}}));
    board.BoardFigures.Add(Fig({{2, 2}}));
    board.Selected = 1;
    board.PickSelected();
    board.ShiftHeld({-1, 0});
    // The pressed cell is A's middle one, so without the win this press would pick A up.
    const TPressResult press = board.Press({2, 1}, TMouseButton::mbLeft);
    EXPECT_TRUE(press.KeyDrop.Won);
    EXPECT_FALSE(board.Holding()); // the press did not pick A up
}

TEST(Drop, ARefusedDropTellsWhereItLay) {
    PlayBoard board;
    const TDropResult drop = board.Drag(0, {4, 3}); // A to (9..11, 11): on B
    ASSERT_EQ(drop.Outcome, TDropOutcome::Refused);
    EXPECT_EQ(drop.Figure, 0);
    // The result has to carry these cells, because after a refusal the figure is back home and the
    // board no longer shows where it was dropped. RefusedCells names only the cells that were in
    // the way, here one of the three.
    EXPECT_EQ(drop.DroppedCells, Cells(Fig({{9, 11}, {10, 11}, {11, 11}})));
    EXPECT_EQ(drop.RefusedCells, Cells(Fig({{10, 11}})));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The drag rules in board cells, without a window: pick, move, turn, drop, and what a drop
// answers.

#include "tests/game/BoardFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace boardtest;

namespace {

// An L of four cells as the pattern; a bar of three (A) and one cell (B) lie apart on the
// board. A at (10, 10) with B at (10, 11) assembles it.
const HFigura Pattern = Fig({{1, 1}, {2, 1}, {3, 1}, {1, 2}});
const HFigura BarA = Fig({{5, 8}, {6, 8}, {7, 8}});
const HFigura CellB = Fig({{10, 11}});

struct DragBoard : Board {
    DragBoard() : Board(Pattern) {
        BoardFigures.Add(BarA);
        BoardFigures.Add(CellB);
    }
    const HFigura& A() const { return BoardFigures.Items(0); }
    const HFigura& B() const { return BoardFigures.Items(1); }
};

struct Step {
    enum Kind { MoveTo, TurnAt } What;
    HPos Cell;
};

struct DropCase {
    std::string Name;
    std::vector<Step> Steps; // after picking A at its first cell, (5, 8)
    TDropOutcome Outcome;
    std::vector<HPos> CellsAfter; // of A; empty: as at the pick-up
    std::vector<HPos> Refused;
};

TEST(Drag, DropStandsOrGoesBackWhole) {
    using S = Step;
    const std::vector<DropCase> cases = {
        {"released where picked", {}, TDropOutcome::Stood, {}, {}},
        {"moved on the board",
         {{S::MoveTo, {5, 12}}},
         TDropOutcome::Stood,
         {{5, 12}, {6, 12}, {7, 12}},
         {}},
        {"partly on its own former cells",
         {{S::MoveTo, {6, 8}}},
         TDropOutcome::Stood,
         {{6, 8}, {7, 8}, {8, 8}},
         {}},
        {"touching another figure along an edge",
         {{S::MoveTo, {7, 11}}},
         TDropOutcome::Stood,
         {{7, 11}, {8, 11}, {9, 11}},
         {}},
        {"across another figure and off the board, then back",
         {{S::MoveTo, {8, 11}}, {S::MoveTo, {14, 8}}, {S::MoveTo, {-3, 0}}, {S::MoveTo, {5, 3}}},
         TDropOutcome::Stood,
         {{5, 3}, {6, 3}, {7, 3}},
         {}},
        {"one cell off the right edge",
         {{S::MoveTo, {14, 8}}},
         TDropOutcome::Refused,
         {},
         {{16, 8}}},
        {"one cell on another figure",
         {{S::MoveTo, {8, 11}}},
         TDropOutcome::Refused,
         {},
         {{10, 11}}},
        {"wholly off the board",
         {{S::MoveTo, {-5, 8}}},
         TDropOutcome::Refused,
         {},
         {{-5, 8}, {-4, 8}, {-3, 8}}},
        // Three turns about (5, 8) stand the bar upwards; moved up it leaves the top edge.
        {"turned three times, then off the top",
         {{S::TurnAt, {5, 8}}, {S::TurnAt, {5, 8}}, {S::TurnAt, {5, 8}}, {S::MoveTo, {5, 1}}},
         TDropOutcome::Refused,
         {},
         {{5, -1}}},
        {"turned onto another figure",
         {{S::MoveTo, {10, 9}}, {S::TurnAt, {10, 9}}},
         TDropOutcome::Refused,
         {},
         {{10, 11}}},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DragBoard board;
        EXPECT_FALSE(board.PressAt({5, 8}, TMouseButton::mbLeft)); // picking shows nothing new
        ASSERT_TRUE(board.Holding());
        EXPECT_EQ(board.HeldIndex(), 0);
        for (const Step& s : c.Steps) {
            if (s.What == Step::MoveTo)
                board.PointerAt(s.Cell);
            else
                EXPECT_TRUE(board.PressAt(s.Cell, TMouseButton::mbRight));
        }
        const TDropResult drop = board.ReleaseButton(TMouseButton::mbLeft);
        EXPECT_EQ(drop.Outcome, c.Outcome);
        EXPECT_TRUE(drop.Changed());
        EXPECT_FALSE(drop.Won);
        EXPECT_EQ(drop.RefusedCells, c.Refused);
        EXPECT_FALSE(board.Holding());
        EXPECT_EQ(Cells(board.A()), c.CellsAfter.empty() ? Cells(BarA) : c.CellsAfter);
        EXPECT_EQ(Cells(board.B()), Cells(CellB));
    }
}

TEST(Drag, InputThatHoldsNothingChangesNothing) {
    struct Case {
        std::string Name;
        HPos Cell;
        TMouseButton Button;
    };
    const std::vector<Case> cases = {
        {"left on an empty cell", {0, 0}, TMouseButton::mbLeft},
        {"right on a figure", {5, 8}, TMouseButton::mbRight},
        {"middle on a figure", {6, 8}, TMouseButton::mbMiddle},
        {"left off the board", {-1, 20}, TMouseButton::mbLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DragBoard board;
        EXPECT_FALSE(board.PressAt(c.Cell, c.Button));
        EXPECT_EQ(board.DragAnchor, c.Cell); // the anchor follows every press
        EXPECT_FALSE(board.Holding());
        EXPECT_FALSE(board.PointerAt({9, 9}));
        EXPECT_FALSE(board.ReleaseButton(c.Button).Changed());
        EXPECT_FALSE(board.ReleaseButton(TMouseButton::mbLeft).Changed());
        EXPECT_EQ(Cells(board.A()), Cells(BarA));
        EXPECT_EQ(Cells(board.B()), Cells(CellB));
    }
}

TEST(Drag, MovesFollowThePointerByWholeCells) {
    DragBoard board;
    board.PressAt({6, 8}, TMouseButton::mbLeft);
    EXPECT_FALSE(board.PointerAt({6, 8})); // within the same cell: nothing to show
    EXPECT_TRUE(board.PointerAt({7, 10}));
    EXPECT_EQ(board.DragAnchor, HPos(7, 10));
    EXPECT_EQ(Cells(board.HeldFigure()), (std::vector<HPos>{{6, 10}, {7, 10}, {8, 10}}));
    EXPECT_EQ(Cells(board.HeldBefore()), Cells(BarA));
    // A middle press or a right release while holding changes nothing visible.
    EXPECT_FALSE(board.PressAt({7, 10}, TMouseButton::mbMiddle));
    EXPECT_FALSE(board.ReleaseButton(TMouseButton::mbRight).Changed());
    EXPECT_TRUE(board.Holding());
}

TEST(Drag, FourTurnsInOneCellGiveTheFigureBack) {
    DragBoard board;
    board.PressAt({6, 8}, TMouseButton::mbLeft);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_TRUE(board.PressAt({6, 8}, TMouseButton::mbRight));
        EXPECT_TRUE(board.HeldFigure().Contains(HPos(6, 8))) << "the pivot stays, turn " << t;
        if (t == 1) {
            EXPECT_EQ(Cells(board.HeldFigure()), (std::vector<HPos>{{6, 7}, {6, 8}, {6, 9}}));
        }
    }
    EXPECT_EQ(Cells(board.HeldFigure()), Cells(BarA));
}

TEST(Drag, APressWithoutARelease) {
    // The held figure lies on B when the next press comes: it goes back before the pick.
    DragBoard stranded;
    stranded.PressAt({5, 8}, TMouseButton::mbLeft);
    stranded.PointerAt({8, 11});
    EXPECT_TRUE(stranded.PressAt({0, 0}, TMouseButton::mbLeft));
    EXPECT_FALSE(stranded.Holding());
    EXPECT_EQ(Cells(stranded.A()), Cells(BarA));

    // Where it may stay, it stays, and the press picks it again there.
    DragBoard valid;
    valid.PressAt({5, 8}, TMouseButton::mbLeft);
    valid.PointerAt({5, 12});
    EXPECT_FALSE(valid.PressAt({6, 12}, TMouseButton::mbLeft));
    ASSERT_TRUE(valid.Holding());
    EXPECT_EQ(valid.HeldIndex(), 0);
    EXPECT_EQ(Cells(valid.HeldBefore()), (std::vector<HPos>{{5, 12}, {6, 12}, {7, 12}}));
}

TEST(Drag, TheDropThatCompletesThePatternWins) {
    DragBoard board;
    board.PressAt({5, 8}, TMouseButton::mbLeft);
    board.PointerAt({10, 10});
    const TDropResult won = board.ReleaseButton(TMouseButton::mbLeft);
    EXPECT_EQ(won.Outcome, TDropOutcome::Stood);
    EXPECT_TRUE(won.Won);

    // The check runs after a refused drop too: the board went back to the assembled shape.
    board.PressAt({10, 10}, TMouseButton::mbLeft);
    board.PointerAt({15, 10});
    const TDropResult refused = board.ReleaseButton(TMouseButton::mbLeft);
    EXPECT_EQ(refused.Outcome, TDropOutcome::Refused);
    EXPECT_TRUE(refused.Won);

    // Taken apart again: no win.
    board.PressAt({10, 11}, TMouseButton::mbLeft);
    board.PointerAt({0, 0});
    EXPECT_FALSE(board.ReleaseButton(TMouseButton::mbLeft).Won);
}

TEST(Drag, DealingALevelEndsTheDrag) {
    DragBoard board;
    board.PressAt({5, 8}, TMouseButton::mbLeft);
    ASSERT_TRUE(board.Holding());
    board.DealLevel(2);
    EXPECT_FALSE(board.Holding());
    EXPECT_EQ(board.BoardFigures.Count(), 2);
    board.EndDrag(); // safe with nothing held
    EXPECT_FALSE(board.Holding());
}

TEST(Drag, PointerPixelsToCells) {
    struct Case {
        std::int32_t X, Y;
        HPos Cell;
    };
    const std::vector<Case> cases = {
        {0, 0, {0, 0}},       {24, 24, {0, 0}},     {25, 49, {1, 1}},
        {-10, 12, {0, 0}},    {-24, -24, {0, 0}},   {-25, 12, {-1, 0}},
        {399, 449, {15, 17}}, {400, 450, {16, 18}}, {-26, -50, {-1, -2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellOfPixel(c.X, c.Y), c.Cell) << c.X << ", " << c.Y;
}

#ifndef NDEBUG
TEST(DragDeathTest, StepsThatNeedAHeldFigureCheckForOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DragBoard board;
    EXPECT_DEATH(board.MoveHeldTo({1, 1}), "Holding");
    EXPECT_DEATH(board.TurnHeld({1, 1}), "Holding");
    EXPECT_DEATH(board.Drop(), "Holding");
    EXPECT_DEATH(board.DropIsBad(), "Holding");
}
#endif

} // namespace

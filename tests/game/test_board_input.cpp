// SPDX-License-Identifier: GPL-3.0-or-later
// Input as a board takes it: what each step answers it changed, the marks, the hinted piece,
// and leaving a level; the record must name every cell drawn otherwise and nothing else.

#include "tests/game/BoardFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace boardtest;

namespace {

// The bar pattern of eight cells in row 1, cut in two: places (1..4, 1) and (5..8, 1).
const HFigura Pattern = Bar(1, 1, 8);

struct InputBoard : Board {
    InputBoard() : Board(Pattern) {
        SolvedFigures.Add(Bar(1, 1, 4));
        SolvedFigures.Add(Bar(5, 1, 4));
        BoardFigures.Add(Bar(2, 6, 4)); // A
        BoardFigures.Add(Bar(2, 9, 4)); // B
    }
};

// What the board shows, cell by cell: which figure in which look, and the marks.
using TShown = std::map<std::pair<int, int>, std::string>;

TShown Shown(const TGameBoard& board) {
    TShown shown;
    for (std::int32_t i = board.BoardFigures.Count() - 1; i >= 0; --i) {
        const std::vector<HPos> cells = i == board.Refused().Figure
                                            ? board.Refused().Place
                                            : Cells(board.BoardFigures.Items(i));
        for (const HPos& c : cells)
            shown[{c.X, c.Y}] += "f" + std::to_string(i) + "l" +
                                 std::to_string(static_cast<int>(board.LookOf(i))) + " ";
    }
    for (const HPos& c : board.Refused().Cells)
        shown[{c.X, c.Y}] += "refused ";
    for (const HPos& c : board.ShownHint().Place)
        shown[{c.X, c.Y}] += "hint ";
    return shown;
}

// Every cell that shows otherwise after the step lies in the record; the record names no
// figure that is drawn as before.
void ExpectRecordCovers(const TShown& before, const TGameBoard& board, const TBoardChange& change) {
    const TShown after = Shown(board);
    std::vector<HPos> named = change.MarkCells;
    for (const TFigureChange& f : change.Figures) {
        named.insert(named.end(), f.Before.begin(), f.Before.end());
        named.insert(named.end(), f.After.begin(), f.After.end());
    }
    auto inRecord = [&](int x, int y) {
        for (const HPos& c : named)
            if (c.X == x && c.Y == y)
                return true;
        return false;
    };
    for (int x = -2; x < 18; ++x)
        for (int y = -2; y < 20; ++y) {
            const auto key = std::make_pair(x, y);
            const auto b = before.find(key);
            const auto a = after.find(key);
            const std::string was = b == before.end() ? "" : b->second;
            const std::string is = a == after.end() ? "" : a->second;
            EXPECT_TRUE(was == is || inRecord(x, y))
                << "cell " << x << "," << y << ": " << was << "-> " << is;
        }
}

} // namespace

TEST(BoardInput, EveryStepNamesWhatItChanged) {
    // p: press on A; P: press on an empty cell; m: move one row down; M: move within the cell;
    // t: right press (turn); r: release; w: wheel notch; k: Tab; e: Return; a: arrow right;
    // R: R key; x: Escape; u: undo; y: redo; h: hint; q: end refused; g: end hint.
    const std::vector<std::string> runs = {
        "pmr",
        "pmtr",
        "pwwr",
        "PrPr",
        "kek",
        "keaaRe",
        "kexk",
        "pmruyuy",
        "hpmrg",
        "hkeaeg",
        // A onto B: refused; its moment ends with the next step or by itself.
        "pmmmr",
        "pmmmrq",
        "pmmmrp",
        "pmmmrkh",
    };
    for (const std::string& run : runs) {
        SCOPED_TRACE("run " + run);
        InputBoard board;
        HPos pointer(3, 6);
        for (const char step : run) {
            SCOPED_TRACE(std::string("step ") + step);
            const TShown before = Shown(board);
            const bool couldUndo = board.CanUndo();
            const bool couldRedo = board.CanRedo();
            TBoardChange change;
            switch (step) {
            case 'p':
                change = board.InputPress(pointer, TMouseButton::mbLeft);
                break;
            case 'P':
                change = board.InputPress(HPos(14, 15), TMouseButton::mbLeft);
                EXPECT_FALSE(change.Changed());
                break;
            case 'm':
                pointer = pointer + HPos(0, 1);
                change = board.InputMove(pointer);
                break;
            case 'M':
                change = board.InputMove(pointer);
                EXPECT_FALSE(change.Changed());
                break;
            case 't':
                change = board.InputPress(pointer, TMouseButton::mbRight);
                break;
            case 'r':
                change = board.InputRelease(TMouseButton::mbLeft);
                break;
            case 'w':
                change = board.InputWheel(pointer, -120);
                break;
            case 'k':
                change = board.InputKey(TBoardKey::Next);
                break;
            case 'e':
                change = board.InputKey(TBoardKey::PickOrDrop);
                break;
            case 'a':
                change = board.InputKey(TBoardKey::Right);
                break;
            case 'R':
                change = board.InputKey(TBoardKey::Turn);
                break;
            case 'x':
                change = board.InputKey(TBoardKey::PutBack);
                break;
            case 'u':
                change = board.InputUndo();
                break;
            case 'y':
                change = board.InputRedo();
                break;
            case 'h':
                change = board.InputHint();
                EXPECT_TRUE(change.MarksSet & HintMark);
                break;
            case 'q':
                change = board.EndRefused();
                break;
            case 'g':
                change = board.EndHint();
                EXPECT_TRUE(change.MarksCleared & HintMark);
                break;
            }
            ExpectRecordCovers(before, board, change);
            EXPECT_EQ(change.HistoryChanged,
                      couldUndo != board.CanUndo() || couldRedo != board.CanRedo());
            EXPECT_FALSE(change.Won);
            // The record names no figure that looks as it did.
            const TShown after = Shown(board);
            if (after == before) {
                EXPECT_TRUE(change.Figures.empty());
            }
        }
    }
}

TEST(BoardInput, ARefusedDropIsAMarkUntilTheNextStep) {
    InputBoard board;
    board.InputPress(HPos(2, 6), TMouseButton::mbLeft);
    board.InputMove(HPos(4, 9)); // A to (4..7, 9): (4, 9) and (5, 9) lie on B
    const TBoardChange drop = board.InputRelease(TMouseButton::mbLeft);
    EXPECT_TRUE(drop.MarksSet & RefusedMark);
    ASSERT_TRUE(board.RefusedMarkShown());
    EXPECT_EQ(board.Refused().Figure, 0);
    EXPECT_EQ(board.Refused().Place, Cells(Bar(4, 9, 4)));
    EXPECT_EQ(board.Refused().Cells, (std::vector<HPos>{{4, 9}, {5, 9}}));
    EXPECT_EQ(board.LookOf(0), TFigureLook::Held);
    EXPECT_EQ(Cells(board.BoardFigures.Items(0)), Cells(Bar(2, 6, 4))); // back by the rules
    // A pointer move leaves the moment; a wheel step ends it.
    EXPECT_FALSE(board.InputMove(HPos(8, 8)).Changed());
    EXPECT_TRUE(board.RefusedMarkShown());
    const TBoardChange wheel = board.InputWheel(HPos(8, 8), 120);
    EXPECT_TRUE(wheel.MarksCleared & RefusedMark);
    EXPECT_FALSE(board.RefusedMarkShown());
    EXPECT_EQ(board.LookOf(0), TFigureLook::Plain);
}

TEST(BoardInput, UndoAndRedoThatCompleteThePatternWin) {
    InputBoard board;
    board.BoardFigures.Items(1).Assign(Bar(5, 1, 4));
    board.InputPress(HPos(2, 6), TMouseButton::mbLeft);
    board.InputMove(HPos(1, 1)); // A to (1..4, 1): its place
    const TBoardChange drop = board.InputRelease(TMouseButton::mbLeft);
    EXPECT_TRUE(drop.Won);
    EXPECT_TRUE(drop.HistoryChanged);
    EXPECT_FALSE(board.InputUndo().Won);
    EXPECT_TRUE(board.InputRedo().Won);
}

TEST(BoardInput, TheHintLightsThePieceThatBelongsThere) {
    InputBoard board;
    // Upright, neither fits; the hint is place 0 and its piece A.
    board.BoardFigures.Items(0).Assign(Fig({{3, 5}, {3, 6}, {3, 7}, {3, 8}}));
    board.BoardFigures.Items(1).Assign(Fig({{6, 5}, {6, 6}, {6, 7}, {6, 8}}));
    const TBoardChange hint = board.InputHint();
    EXPECT_EQ(board.ShownHint().Place, Cells(Bar(1, 1, 4)));
    EXPECT_EQ(board.ShownHint().Piece, 0);
    EXPECT_EQ(board.LookOf(0), TFigureLook::Selected);
    EXPECT_EQ(board.LookOf(1), TFigureLook::Plain);
    ASSERT_EQ(hint.Figures.size(), 1u);
    EXPECT_EQ(hint.Figures[0].Figure, 0);
    // Taken up, the piece is the held one; dropped, it is plain again, the outline stays.
    board.InputPress(HPos(3, 5), TMouseButton::mbLeft);
    EXPECT_EQ(board.LookOf(0), TFigureLook::Held);
    board.InputRelease(TMouseButton::mbLeft);
    EXPECT_EQ(board.LookOf(0), TFigureLook::Plain);
    EXPECT_TRUE(board.HintShown());

    // B lies in A's place (same shape): the place left is B's, and A, which fills nothing,
    // is the piece to put there, not B.
    board.BoardFigures.Items(1).Assign(Bar(1, 1, 4));
    board.BoardFigures.Items(0).Assign(Fig({{3, 5}, {3, 6}, {3, 7}, {3, 8}}));
    board.InputHint();
    EXPECT_EQ(board.ShownHint().Figure, 1);
    EXPECT_EQ(board.ShownHint().Place, Cells(Bar(5, 1, 4)));
    EXPECT_EQ(board.ShownHint().Piece, 0);
}

TEST(BoardInput, LeavingALevelClearsEverythingOfPlay) {
    for (const char* how : {"selected", "held by keys", "held by mouse", "refused", "hint"}) {
        SCOPED_TRACE(how);
        InputBoard board;
        board.InputPress(HPos(2, 6), TMouseButton::mbLeft);
        board.InputMove(HPos(2, 12));
        board.InputRelease(TMouseButton::mbLeft); // a move, for the history
        const std::string h = how;
        if (h == "selected" || h == "held by keys") {
            board.InputKey(TBoardKey::Next);
            if (h == "held by keys")
                board.InputKey(TBoardKey::PickOrDrop);
        } else if (h == "held by mouse") {
            board.InputPress(HPos(2, 9), TMouseButton::mbLeft);
        } else if (h == "refused") {
            board.InputPress(HPos(2, 9), TMouseButton::mbLeft);
            board.InputMove(HPos(2, 12));
            board.InputRelease(TMouseButton::mbLeft);
            ASSERT_TRUE(board.RefusedMarkShown());
        } else {
            board.InputHint();
            ASSERT_TRUE(board.HintShown());
        }
        const TShown before = Shown(board);
        const TBoardChange left = board.LeaveLevel();
        ExpectRecordCovers(before, board, left);
        EXPECT_FALSE(board.Holding());
        EXPECT_EQ(board.Selected, -1);
        EXPECT_FALSE(board.RefusedMarkShown());
        EXPECT_FALSE(board.HintShown());
        EXPECT_FALSE(board.CanUndo());
        EXPECT_TRUE(left.HistoryChanged);
        for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i)
            EXPECT_EQ(board.LookOf(i), TFigureLook::Plain);
    }
}

TEST(BoardInput, DealLevelTakesThePatternAsTheSample) {
    Board board;
    board.SeedRandom(3);
    const HFigura pattern = Bar(2, 3, 6);
    board.DealLevel(pattern, 3);
    ASSERT_EQ(board.SampleFigures.Count(), 1);
    EXPECT_EQ(Cells(board.SampleFigures.Items(0)), Cells(pattern));
    EXPECT_EQ(board.BoardFigures.Count(), 3);
    // A second deal replaces the sample rather than adding to it; the same seed, the same deal.
    Board again;
    again.SampleFigures.Add(Bar(0, 0, 2));
    again.SeedRandom(3);
    again.DealLevel(pattern, 3);
    ASSERT_EQ(again.SampleFigures.Count(), 1);
    for (std::int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(Cells(again.BoardFigures.Items(i)), Cells(board.BoardFigures.Items(i)));
    // Two boards made one after the other do not start from the same seed.
    EXPECT_NE(TGameBoard::RunSeed(), TGameBoard::RunSeed());
}

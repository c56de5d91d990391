// SPDX-License-Identifier: GPL-3.0-or-later
// Turning and scattering the figures: the search, its area, its budget and the fallback
#include "tests/game/BoardFixture.h"
#include "tests/support/LevelCheck.h"
#include "tests/support/Patterns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace boardtest;

namespace {

HFigura Block(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    HFigura f;
    for (std::int32_t r = 0; r < h; ++r)
        for (std::int32_t c = 0; c < w; ++c)
            f.Add(HPos(x + c, y + r));
    return f;
}

// Figures with a cell in the two columns or rows beyond the search's area.
std::int32_t FiguresBeyondTheArea(const TGameBoard& board) {
    std::int32_t beyond = 0;
    for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i) {
        const HFigura& f = board.BoardFigures.Items(i);
        for (std::int32_t k = 0; k < f.Count(); ++k)
            if (f.Items(k).X > 13 || f.Items(k).Y > 15) {
                ++beyond;
                break;
            }
    }
    return beyond;
}

// Deals the figures as they are given, as their own solved places.
void Deal(TGameBoard& board, std::initializer_list<HFigura> figures) {
    for (const HFigura& f : figures) {
        board.SolvedFigures.Add(f);
        board.BoardFigures.Add(f);
    }
}

TEST(TurnFigures, EachFigureTurnsByOneDrawAboutItsFirstCell) {
    Board board(patterns::Heart(), 11);
    board.CutPattern(12);
    TGameBoard draws;
    draws.SeedRandom(11);
    board.SeedRandom(11);
    board.TurnFigures();
    bool sawHalfTurn = false;
    for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i) {
        const HFigura& solved = board.SolvedFigures.Items(i);
        const HFigura& turned = board.BoardFigures.Items(i);
        const HPos pivot = solved.Items(0);
        EXPECT_EQ(turned.Items(0), pivot);
        HFigura expected(solved);
        const std::int32_t k = draws.Random(4);
        for (std::int32_t t = 0; t < k; ++t)
            expected.Rotate(pivot);
        EXPECT_EQ(Cells(turned), Cells(expected)) << "figure " << i;
        if (k == 2) {
            sawHalfTurn = true;
            for (std::int32_t c = 0; c < solved.Count(); ++c)
                EXPECT_EQ(turned.Items(c),
                          HPos(2 * pivot.X - solved.Items(c).X, 2 * pivot.Y - solved.Items(c).Y));
        }
    }
    EXPECT_TRUE(sawHalfTurn);
}

TEST(OverlapsEarlier, LooksOnlyAtFiguresBefore) {
    TGameBoard board;
    Deal(board, {Fig({{1, 1}, {2, 1}}), Fig({{3, 1}, {2, 2}}), Fig({{5, 5}, {2, 1}}), Fig({{3, 1}}),
                 Fig({{40, 40}, {-9, 1}})});
    EXPECT_FALSE(board.OverlapsEarlier(0));
    EXPECT_FALSE(board.OverlapsEarlier(1)); // touches figure 0 at sides only
    EXPECT_TRUE(board.OverlapsEarlier(2));  // shares (2, 1) with figure 0
    EXPECT_TRUE(board.OverlapsEarlier(3));  // shares (3, 1) with figure 1
    EXPECT_FALSE(board.OverlapsEarlier(4));
    board.BoardFigures.Add(Fig({{0, 0}, {-9, 1}})); // far cells are compared too
    EXPECT_TRUE(board.OverlapsEarlier(5));
}

TEST(ScatterFigures, SingleFigureLandsAtTheDrawnCandidate) {
    const HFigura ell = Fig({{5, 7}, {5, 8}, {4, 8}, {3, 8}}); // 3 x 2, box from (3, 7)
    std::set<std::int32_t> seen;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Board board;
        Deal(board, {ell});
        board.SeedRandom(seed);
        TGameBoard draws;
        draws.SeedRandom(seed);
        const std::int32_t i = draws.Random((15 - 3) * (17 - 2));
        EXPECT_TRUE(board.ScatterFigures(0));
        EXPECT_TRUE(board.LastScatter.SearchAnswer);
        EXPECT_EQ(board.LastScatter.Tries, 1);
        EXPECT_FALSE(board.LastScatter.FallbackUsed);
        HFigura expected(ell);
        expected.Move(HPos(i % 12 - 3, i / 12 - 7));
        EXPECT_EQ(Cells(board.BoardFigures.Items(0)), Cells(expected));
        seen.insert(i);
    }
    EXPECT_GT(seen.size(), 20u);
}

TEST(ScatterFigures, CandidatesKeepFiguresInTheScatterArea) {
    // A figure has (15 - w) x (17 - h) candidates; too wide or too tall, none.
    struct Size {
        std::int32_t W;
        std::int32_t H;
        std::int32_t Columns; // columns its box may start in
        std::int32_t Rows;
    };
    for (const Size& s : {Size{14, 1, 1, 16}, Size{1, 16, 14, 1}, Size{15, 1, 0, 0},
                          Size{1, 17, 0, 0}, Size{3, 2, 12, 15}}) {
        SCOPED_TRACE(std::to_string(s.W) + " x " + std::to_string(s.H));
        std::set<std::int32_t> columns;
        std::set<std::int32_t> rows;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            Board board;
            board.SeedRandom(seed);
            Deal(board, {Block(1, 1, s.W, s.H)});
            board.ScatterFigures(0);
            const TRect box = ExactBounds(board.BoardFigures.Items(0));
            EXPECT_EQ(BoxWidth(box), s.W);
            if (s.Columns == 0) {
                // No candidate: the search gives up with the figure normalised.
                EXPECT_EQ(board.LastScatter.Tries, 0);
                EXPECT_FALSE(board.LastScatter.SearchAnswer);
                EXPECT_EQ(box, (TRect{0, 0, s.W - 1, s.H - 1}));
                continue;
            }
            EXPECT_LT(box.Left, s.Columns);
            EXPECT_LT(box.Top, s.Rows);
            columns.insert(box.Left);
            rows.insert(box.Top);
        }
        if (s.Columns == 1) {
            EXPECT_EQ(columns, std::set<std::int32_t>{0});
        }
        if (s.Rows == 1) {
            EXPECT_EQ(rows, std::set<std::int32_t>{0});
        }
    }
}

TEST(ScatterFigures, SearchPlacesNormalisedFiguresWithoutOverlap) {
    // From index 1 the search runs on its own, without the level start's repair.
    std::int32_t answered = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Board board(patterns::Blob(60), seed);
        board.CutPattern(8);
        board.TurnFigures();
        board.BoardFigures.Items(0).Move(HPos(30, 30)); // out of everybody's way
        if (!board.ScatterFigures(1))
            continue;
        ++answered;
        for (std::int32_t i = 1; i < board.BoardFigures.Count(); ++i) {
            EXPECT_FALSE(board.OverlapsEarlier(i));
            const TRect box = ExactBounds(board.BoardFigures.Items(i));
            EXPECT_GE(box.Left, 0);
            EXPECT_GE(box.Top, 0);
        }
    }
    EXPECT_GT(answered, 20);
}

TEST(ScatterFigures, FiguresLeftOverTheEdgeArePlacedAnewAndTheRestStay) {
    // The bar has no candidates, so the search moves it with the cell's candidates:
    // usually over the right edge.
    std::int32_t repaired = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Board board;
        board.SeedRandom(seed);
        Deal(board, {Fig({{5, 5}}), Bar(0, 9, 15)});
        TGameBoard draws;
        draws.SeedRandom(seed);
        const std::int32_t first = draws.Random(14 * 16);
        board.ScatterFigures(0);
        EXPECT_EQ(board.BoardFigures.Items(0).Items(0), HPos(first % 14, first / 14));
        EXPECT_EQ(levelcheck::Fault(board), "");
        repaired += board.LastScatter.FallbackUsed;
        EXPECT_EQ(board.LastScatter.Replaced, board.LastScatter.FallbackUsed ? 1 : 0);
        // Upright, the bar fits in the search's area, so the fallback puts it there; the
        // search itself leaves it over column 14 when it stays on the board.
        if (board.LastScatter.FallbackUsed) {
            EXPECT_EQ(FiguresBeyondTheArea(board), 0);
        }
    }
    EXPECT_GT(repaired, 20);
}

TEST(ScatterFigures, FallbackKeepsToTheSearchAreaWhereFiguresFit) {
    // A spent budget hands every figure to the fallback; patterns like the sets' cut into
    // eight figures or more have room in columns 0-13 and rows 0-15 for all of them. (Cut
    // into three, a ring's figures are frames nearly as large as the area itself.)
    for (const auto& p : patterns::ShippedLike()) {
        for (const std::int32_t n : {8, 14, 40}) {
            for (std::uint32_t seed = 1; seed <= 10; ++seed) {
                SCOPED_TRACE(p.Name + " N=" + std::to_string(n) + " seed " + std::to_string(seed));
                Board board(p.Cells, seed);
                board.ScatterBudget = 0;
                levelcheck::StartLevel(board, p.Cells, n);
                ASSERT_TRUE(board.LastScatter.FallbackUsed);
                ASSERT_EQ(levelcheck::Fault(board), "");
                EXPECT_EQ(FiguresBeyondTheArea(board), 0);
            }
        }
    }
}

TEST(ScatterFigures, SearchFiguresGiveWayInTheAreaRatherThanFiguresGoBeyondIt) {
    // Starts where the search leaves figures off the board, and the fallback places them
    // around those the search placed well.
    std::int32_t repaired = 0;
    std::int32_t beyond = 0;
    for (const auto& p : patterns::ShippedLike()) {
        for (const std::int32_t n : {5, 10, 14}) {
            for (std::uint32_t seed = 1; seed <= 20; ++seed) {
                Board board(p.Cells, seed);
                levelcheck::StartLevel(board, p.Cells, n);
                ASSERT_EQ(levelcheck::Fault(board), "");
                if (!board.LastScatter.FallbackUsed)
                    continue;
                ++repaired;
                beyond += FiguresBeyondTheArea(board) > 0;
            }
        }
    }
    ASSERT_GT(repaired, 50);
    // The search itself may leave a figure there after a failed deeper call; the fallback
    // adds none where there is room.
    EXPECT_LE(beyond * 20, repaired) << beyond << " of " << repaired;
}

TEST(ScatterFigures, AFigureThatFitsOnlyTheWholeBoardStillLandsOnIt) {
    // 15 x 17 in every turn is beyond the area of 14 x 16, but not beyond the board.
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        Board board;
        board.SeedRandom(seed);
        Deal(board, {Fig({{3, 3}}), Block(0, 0, 15, 17)});
        board.ScatterBudget = 0;
        board.ScatterFigures(0);
        EXPECT_EQ(levelcheck::Fault(board), "");
        // The cell goes beyond the area too only when the block leaves no room in it.
        const HFigura& block = board.BoardFigures.Items(1);
        const bool roomLeft = !block.Contains(HPos(0, 0)) || !block.Contains(HPos(13, 15));
        EXPECT_EQ(FiguresBeyondTheArea(board), roomLeft ? 1 : 2);
    }
}

TEST(ScatterFigures, SpentBudgetHandsAllFiguresToTheFallback) {
    for (std::int64_t budget : {0, 1, 50}) {
        SCOPED_TRACE(budget);
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            Board board(patterns::FullRectangle(), seed);
            board.ScatterBudget = budget;
            levelcheck::StartLevel(board, patterns::FullRectangle(), 30);
            EXPECT_TRUE(board.LastScatter.BudgetRanOut);
            EXPECT_LE(board.LastScatter.Tries, budget);
            EXPECT_TRUE(board.LastScatter.FallbackUsed);
            EXPECT_EQ(board.LastScatter.Replaced, board.BoardFigures.Count());
            EXPECT_EQ(levelcheck::Fault(board), "");
        }
    }
}

TEST(ScatterFigures, FallbackPacksFiguresThatFillTheBoard) {
    // Three figures that fill the board: few of their places fit together.
    const HFigura cell = Fig({{0, 9}});
    const HFigura top = Block(0, 0, 16, 9);
    HFigura bottom = Block(1, 9, 15, 1);
    bottom.AddList(Block(0, 10, 16, 8));
    std::int32_t packed = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Board board;
        board.SeedRandom(seed);
        Deal(board, {cell, top, bottom});
        board.ScatterBudget = 0;
        board.ScatterFigures(0);
        EXPECT_TRUE(board.LastScatter.BudgetRanOut);
        EXPECT_EQ(levelcheck::Fault(board), "");
        packed += board.LastScatter.Packed;
    }
    EXPECT_GT(packed, 0);
}

TEST(ScatterFigures, NoFiguresIsNothingToDo) {
    TGameBoard board;
    EXPECT_TRUE(board.ScatterFigures(0));
    board.TurnFigures();
    EXPECT_EQ(board.BoardFigures.Count(), 0);
}

} // namespace

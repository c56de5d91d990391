// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a pattern into figures: sizes, neighbours, order and odd patterns
#include "tests/game/BoardFixture.h"
#include "tests/support/Patterns.h"

#include <gtest/gtest.h>

#include <string>

using namespace boardtest;

namespace {

// Cuts patterns on seeded boards and checks the figures that result. A board takes the pattern as
// its sample and a seed for its random walks, then CutPattern fills SolvedFigures and BoardFigures
// from them. Most tests repeat the cut over a range of seeds, because the walk differs from seed
// to seed and the rules must hold for whichever walk comes up. The helpers supply the table of
// cases and flatten a list of figures into cells, so that a cut can be compared with its pattern
// whatever the order of the cells.
struct CutCase {
    std::string Name;
    HFigura Pattern;
    std::int32_t N;
};

// The last three cases ask for counts outside 1 to the number of cells. They reach CutPattern as
// they stand, and the test works out the clamped count for itself.
std::vector<CutCase> CutCases() {
    const HFigura bar = Bar(1, 1, 5);
    const HFigura blob = patterns::Blob(60);
    const HFigura full = patterns::FullRectangle();
    return {
        {"bar N=1", bar, 1},
        {"bar N=2", bar, 2},
        {"bar N=5", bar, 5},
        {"blob60 N=1", blob, 1},
        {"blob60 N=7", blob, 7},
        {"blob60 N=60", blob, 60},
        {"ring N=9", patterns::Ring(), 9},
        {"cross N=20", patterns::Cross(), 20},
        {"full N=3", full, 3},
        {"full N=101", full, 101},
        {"full N=0", full, 0},
        {"blob60 N=-4", blob, -4},
        {"blob60 N=500", blob, 500},
    };
}

// Repeated cells are kept: a cell that lay in two figures would make the list longer than the
// pattern's and fail the comparison.
std::vector<HPos> AllCells(const POrderList<HFigura>& figures) {
    std::vector<HPos> all;
    for (std::int32_t i = 0; i < figures.Count(); ++i)
        for (const HPos& c : Cells(figures.Items(i)))
            all.push_back(c);
    return all;
}

TEST(CutPattern, FiguresPartitionThePatternWithinTheSizeLimit) {
    for (const CutCase& c : CutCases()) {
        SCOPED_TRACE(c.Name);
        const std::int32_t cells = c.Pattern.Count();
        // The pattern must have at least one cell here, since std::clamp needs its lower bound not
        // to exceed the upper.
        const std::int32_t n = std::clamp(c.N, 1, cells);
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            Board board(c.Pattern, seed);
            board.CutPattern(c.N);
            const auto& solved = board.SolvedFigures;
            // Whole-number division: the bar of 5 cut with N=2 has a limit of 2 cells.
            EXPECT_EQ(board.CutSize, cells / n);
            // More figures than asked for are allowed, because a walk that runs into a dead end
            // stops short of the limit.
            EXPECT_GE(solved.Count(), n);
            // Every cell of the pattern lies in exactly one figure.
            EXPECT_EQ(Sorted(AllCells(solved)), Sorted(Cells(c.Pattern)));
            // The last figure is not held to the limit, and with a single figure the loop does not
            // run.
            for (std::int32_t i = 0; i + 1 < solved.Count(); ++i) {
                EXPECT_GE(solved.Items(i).Count(), 1);
                EXPECT_LE(solved.Items(i).Count(), board.CutSize) << "figure " << i;
            }
            ASSERT_EQ(board.BoardFigures.Count(), solved.Count());
            for (std::int32_t i = 0; i < solved.Count(); ++i)
                EXPECT_TRUE(board.BoardFigures.Items(i).Equals(solved.Items(i)));
            EXPECT_TRUE(board.SampleFigures.Items(0).Equals(c.Pattern));
        }
    }
}

TEST(CutPattern, CountsOutsideTheRangeAreClamped) {
    const HFigura blob = patterns::Blob(60);
    struct Clamp {
        std::int32_t Given;
        std::int32_t Used;
    };
    for (const Clamp& c :
         {Clamp{0, 1}, Clamp{-1, 1}, Clamp{-1000, 1}, Clamp{61, 60}, Clamp{100000, 60}}) {
        SCOPED_TRACE(c.Given);
        Board given(blob, 7);
        // Both boards share a seed, so the count is the only thing that could make the cuts
        // differ.
        Board used(blob, 7);
        given.CutPattern(c.Given);
        used.CutPattern(c.Used);
        ASSERT_EQ(given.SolvedFigures.Count(), used.SolvedFigures.Count());
        for (std::int32_t i = 0; i < used.SolvedFigures.Count(); ++i)
            EXPECT_TRUE(given.SolvedFigures.Items(i).Equals(used.SolvedFigures.Items(i)));
    }
}

TEST(CutPattern, AsManyFiguresAsCellsGivesOneCellEach) {
    for (const HFigura& pattern : {Bar(1, 1, 5), patterns::Heart(), patterns::FullRectangle()}) {
        Board board(pattern, 3);
        board.CutPattern(pattern.Count());
        EXPECT_EQ(board.SolvedFigures.Count(), pattern.Count());
        for (std::int32_t i = 0; i < board.SolvedFigures.Count(); ++i)
            EXPECT_EQ(board.SolvedFigures.Items(i).Count(), 1);
    }
}

TEST(CutPattern, BarWithOneFigureSplitsUnlessTheWalkStartsAtAnEnd) {
    const HFigura bar = Bar(2, 4, 5);
    bool sawEnd = false;
    bool sawMiddle = false;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Board board(bar, seed);
        board.CutPattern(1);
        const auto& solved = board.SolvedFigures;
        const HFigura& walk = solved.Items(0);
        // Relies on a figure keeping its cells in the order walked: the first is the start, the
        // last the end.
        const std::int32_t start = walk.Items(0).X;
        if (start == 2 || start == 6) {
            sawEnd = true;
            ASSERT_EQ(solved.Count(), 1);
            EXPECT_EQ(walk.Count(), 5);
            continue;
        }
        sawMiddle = true;
        ASSERT_EQ(solved.Count(), 2);
        // The walk runs straight to one end; the other side is left as one figure.
        const bool right = walk.Last().X == 6;
        std::vector<HPos> rest;
        // From start 4, a walk to the right takes 4 to 6 and leaves 2 and 3; one to the left
        // leaves 5 and 6.
        for (std::int32_t x = right ? 2 : start + 1; x < (right ? start : 7); ++x)
            rest.emplace_back(x, 4);
        EXPECT_EQ(Sorted(Cells(solved.Items(1))), rest);
    }
    // Without both kinds of start among the seeds, one of the branches above would have checked
    // nothing.
    EXPECT_TRUE(sawEnd);
    EXPECT_TRUE(sawMiddle);
}

// The limit is 4 cells, yet no two cells share an edge, so each walk ends where it starts.
TEST(CutPattern, CellsTouchingAtACornerAreNotNeighbours) {
    const HFigura diagonal = Fig({{1, 1}, {2, 2}, {3, 3}, {4, 2}});
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        Board board(diagonal, seed);
        board.CutPattern(1);
        ASSERT_EQ(board.SolvedFigures.Count(), 4);
        for (std::int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(board.SolvedFigures.Items(i).Count(), 1);
    }
}

TEST(CutPattern, GroupsCutOffByAWalkFollowInReverseOrderOfDiscovery) {
    // With two figures of at most two cells, every walk takes the centre and one arm and
    // cuts the other arms off, one cell each.
    struct Star {
        std::string Name;
        HFigura Pattern;
        HPos Centre;
    };
    const std::vector<Star> stars = {
        {"T", Fig({{2, 2}, {3, 2}, {4, 2}, {3, 3}}), {3, 2}},
        {"plus", Fig({{3, 2}, {2, 3}, {3, 3}, {4, 3}, {3, 4}}), {3, 3}},
    };
    const auto scanOrder = [](const HPos& a, const HPos& b) {
        return a.X != b.X ? a.X < b.X : a.Y < b.Y;
    };
    for (const Star& star : stars) {
        SCOPED_TRACE(star.Name);
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            Board board(star.Pattern, seed);
            board.CutPattern(2);
            const auto& solved = board.SolvedFigures;
            // The walk takes two cells and each remaining arm is a figure: 3 for the T, 4 for the
            // plus.
            ASSERT_EQ(solved.Count(), star.Pattern.Count() - 1);
            EXPECT_TRUE(solved.Items(0).Contains(star.Centre));
            EXPECT_EQ(solved.Items(0).Count(), 2);
            for (std::int32_t i = 1; i < solved.Count(); ++i)
                ASSERT_EQ(solved.Items(i).Count(), 1);
            // Starts at 2 because figure 0 is the walk. If the plus loses (3,3) and (2,3), the
            // arms are found as (3,2), (3,4), (4,3) and must follow as (4,3), (3,4), (3,2).
            for (std::int32_t i = 2; i < solved.Count(); ++i)
                EXPECT_TRUE(scanOrder(solved.Items(i).Items(0), solved.Items(i - 1).Items(0)));
        }
    }
}

TEST(CutPattern, EmptyPatternLeavesNoFigures) {
    Board board(HFigura{});
    // Figures from before the cut must go even when there is nothing to cut.
    board.SolvedFigures.Add(Fig({{1, 1}}));
    board.BoardFigures.Add(Fig({{1, 1}}));
    board.CutPattern(3);
    EXPECT_EQ(board.SolvedFigures.Count(), 0);
    EXPECT_EQ(board.BoardFigures.Count(), 0);

    // Here the sample list itself is empty, whereas above it holds a figure without cells.
    Board noSample;
    noSample.CutPattern(1);
    EXPECT_EQ(noSample.SolvedFigures.Count(), 0);
}

TEST(CutPattern, CellsOutsideTheGridAreCutSafely) {
    // The loader refuses such patterns; the cut must still stay inside its grid.
    const HFigura stray = Fig(
        {{0, 0}, {1, 0}, {14, 16}, {13, 16}, {-3, 5}, {40, 2}, {6, 30}, {5, 5}, {5, 6}, {6, 6}});
    for (std::int32_t n : {1, 3, 10}) {
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            Board board(stray, seed);
            board.CutPattern(n);
            // Cells off the grid must come out in some figure too, once each, not be dropped.
            EXPECT_EQ(Sorted(AllCells(board.SolvedFigures)), Sorted(Cells(stray)));
        }
    }
}

} // namespace

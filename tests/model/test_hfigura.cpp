// SPDX-License-Identifier: GPL-3.0-or-later
// Cells and figures: arithmetic, turns, bounds, overlaps and chip tile indices
#include "model/HFigura.h"

#include "tests/support/Figures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Arithmetic works on x and y separately: (4, 7) * (-1, 1) gives (-4, 7), so a factor of -1
// mirrors one axis.
TEST(HPos, Arithmetic) {
    HPos t(3, 5);
    // Transpose changes the cell itself as well as returning it, so the second call starts from
    // (5, 3) and brings (3, 5) back.
    EXPECT_EQ(t.Transpose(), HPos(5, 3));
    EXPECT_EQ(t.Transpose(), HPos(3, 5));
    EXPECT_EQ(HPos(4, 7) * HPos(-1, 1), HPos(-4, 7));
    EXPECT_EQ(HPos(2, 3) * 25, HPos(50, 75));
    EXPECT_EQ(HPos(1, 2) - HPos(3, 5), HPos(-2, -3));
    EXPECT_EQ(-(HPos(1, 2) - HPos(3, 5)), HPos(2, 3));
    EXPECT_FALSE(HPos(0, 0) != HPos(0, 0));
    EXPECT_TRUE(HPos(0, 1) != HPos(0, 0));
    HPos a(1, 1);
    a += HPos(2, -3);
    EXPECT_EQ(a, HPos(3, -2));
}

// Box sides are inclusive: columns 2 to 5 make 5 - 2 + 1 = 4, and a box with equal top and bottom
// is one row high.
TEST(HPos, BoxMeasures) {
    EXPECT_EQ(BoxWidth(TRect{2, 4, 5, 4}), 4);
    EXPECT_EQ(BoxHeight(TRect{2, 4, 5, 4}), 1);
    // With no cells the box keeps its starting sides 15, 17, 0, 0, so the width is 0 - 15 + 1 =
    // -14 and the height 0 - 17 + 1 = -16. Code that measures a box must expect negative sizes.
    const TRect empty = HFigura().Bounds();
    EXPECT_EQ(BoxWidth(empty), -14);
    EXPECT_EQ(BoxHeight(empty), -16);
}

// With y growing downwards, a turn takes the offset (dx, dy) from the pivot to (-dy, dx). For (0,
// 0) about (2, 2) the offset (-2, -2) becomes (2, -2), which is cell (4, 0).
TEST(HFigura, RotateCases) {
    struct Case {
        std::vector<HPos> before;
        HPos pivot;
        std::vector<HPos> after;
    };
    const std::vector<Case> cases = {
        {{{5, 5}, {6, 5}, {5, 6}}, {5, 5}, {{5, 5}, {5, 6}, {4, 5}}},
        {{{0, 0}}, {2, 2}, {{4, 0}}},
        {{{0, 0}, {0, 1}}, {0, 0}, {{0, 0}, {-1, 0}}},
        // right of the pivot goes below, below goes left, left goes above, above goes right
        {{{6, 5}, {5, 6}, {4, 5}, {5, 4}}, {5, 5}, {{5, 6}, {4, 5}, {5, 4}, {6, 5}}},
    };
    for (const auto& c : cases) {
        HFigura f;
        for (const auto& p : c.before)
            f.Add(p);
        f.Rotate(c.pivot);
        // Cells are compared in stored order, so a turn must leave each cell at its index.
        EXPECT_EQ(Cells(f), c.after);
    }
    // Four quarter turns must restore the figure exactly, even about a pivot that is none of its
    // cells.
    HFigura f = Fig({{3, 3}, {4, 3}, {4, 4}, {9, 1}});
    const auto before = Cells(f);
    for (int i = 0; i < 4; ++i)
        f.Rotate({7, 2});
    EXPECT_EQ(Cells(f), before);
}

// Rotate does not clamp: (0, 1) about (0, 0) becomes (-1, 0), and the caller has to ask whether
// the figure still fits.
TEST(HFigura, RotatedOffTheBoardIsOutOfBoard) {
    HFigura f = Fig({{0, 0}, {0, 1}});
    EXPECT_FALSE(f.IsOutOfBoard());
    f.Rotate({0, 0});
    EXPECT_TRUE(f.IsOutOfBoard());
}

// Bounds widens a box that starts at 15, 17, 0, 0, so it is exact only while the cells lie on the
// board. For (-2, 20) the top stays 17 and the right stays 0.
TEST(HFigura, BoundsCases) {
    struct Case {
        HFigura figure;
        TRect box;
    };
    const std::vector<Case> cases = {
        {Fig({{3, 4}, {5, 2}}), {3, 2, 5, 4}},
        {Fig({}), {15, 17, 0, 0}},
        {Fig({{20, 3}}), {15, 3, 20, 3}}, // off the board: the starting left stays
        {Fig({{-2, 20}}), {-2, 17, 0, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.figure.Bounds(), c.box);
}

// The board has columns 0 to 15 and rows 0 to 17, ends included. One cell outside puts the whole
// figure out, and an empty figure is never out.
TEST(HFigura, BoardLimits) {
    for (HPos on : {HPos(0, 0), HPos(15, 17), HPos(15, 0), HPos(0, 17)})
        EXPECT_FALSE(HFigura::CellOutOfBoard(on));
    for (HPos off : {HPos(16, 0), HPos(0, 18), HPos(-1, 5), HPos(3, -1)})
        EXPECT_TRUE(HFigura::CellOutOfBoard(off));
    EXPECT_FALSE(HFigura().IsOutOfBoard());
    EXPECT_TRUE(Fig({{1, 1}, {16, 1}}).IsOutOfBoard());
}

// Only a shared cell counts, wherever it is stored; side contact does not, and an empty figure
// overlaps nothing.
TEST(HFigura, Overlaps) {
    const HFigura a = Fig({{1, 1}, {2, 1}});
    const HFigura touching = Fig({{3, 1}, {1, 2}});
    const HFigura sharing = Fig({{5, 5}, {2, 1}});
    EXPECT_TRUE(a.Overlaps(a));
    EXPECT_FALSE(a.Overlaps(touching));
    EXPECT_TRUE(a.Overlaps(sharing));
    EXPECT_TRUE(sharing.Overlaps(a));
    EXPECT_FALSE(a.Overlaps(HFigura()));
    EXPECT_FALSE(HFigura().Overlaps(a));
}

// The order matters because the first cell serves as the pivot when figures are turned.
TEST(HFigura, MoveKeepsOrder) {
    HFigura f = Fig({{1, 1}, {0, 0}});
    f.Move({3, -1});
    EXPECT_EQ(Cells(f), (std::vector<HPos>{{4, 0}, {3, -1}}));
}

// The topmost row wins, then the leftmost cell in it. An empty figure yields (15, 17), which looks
// like a real cell, so callers must check for emptiness themselves.
TEST(HFigura, TopCellIgnoresStorageOrder) {
    EXPECT_EQ(Fig({{6, 2}, {5, 2}, {4, 2}, {4, 3}}).TopCell(), HPos(4, 2));
    EXPECT_EQ(Fig({{9, 17}, {3, 17}, {12, 17}}).TopCell(), HPos(3, 17));
    EXPECT_EQ(Fig({}).TopCell(), HPos(15, 17));
}

// The index is a sum of bits for occupied neighbours: left 1, below 2, right 4, above 8. The
// square's first cell has neighbours right and below, 4 + 2 = 6; its last has left and above, 1 +
// 8 = 9.
TEST(HFigura, FishkaIndexCountsSideNeighboursOfTheSameFigure) {
    EXPECT_EQ(Fig({{4, 4}}).FishkaIndex(0), 0);
    const HFigura bar = Fig({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(bar.FishkaIndex(0), 4);
    EXPECT_EQ(bar.FishkaIndex(1), 5);
    EXPECT_EQ(bar.FishkaIndex(2), 1);
    const HFigura square = Fig({{1, 1}, {2, 1}, {1, 2}, {2, 2}});
    EXPECT_EQ(square.FishkaIndex(0), 6);
    EXPECT_EQ(square.FishkaIndex(1), 3);
    EXPECT_EQ(square.FishkaIndex(2), 12);
    EXPECT_EQ(square.FishkaIndex(3), 9);
    const HFigura diagonal = Fig({{1, 1}, {2, 2}});
    EXPECT_EQ(diagonal.FishkaIndex(0), 0);
    // Neighbours off the board still count.
    EXPECT_EQ(Fig({{0, 0}, {-1, 0}}).FishkaIndex(0), 1);
}

// A copy takes the source's capacity along with its cells, and Add stores a copy too, so moving
// the copy or clearing the source leaves the others unchanged. Contains finds the stored figure by
// its value.
TEST(HFigura, CopiesAreDeepAndListsOfFiguresOwnTheirCopies) {
    HFigura big(400);
    big.Add({1, 1});
    HFigura copy(big);
    EXPECT_EQ(copy.Capacity(), 400);
    copy.Move({1, 0});
    EXPECT_EQ(big.Items(0), HPos(1, 1));

    POrderList<HFigura> figures(100);
    HFigura* stored = figures.Add(big);
    EXPECT_EQ(stored->Capacity(), 400);
    big.Clear();
    EXPECT_EQ(stored->Count(), 1);
    EXPECT_TRUE(figures.Contains(Fig({{1, 1}})));
}

} // namespace

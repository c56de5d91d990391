// SPDX-License-Identifier: GPL-3.0-or-later
// Stored patterns played on the board: what the loader gives must be a pattern the cutting
// and the assembly check can work with.
#include "game/GameBoard.h"
#include "model/HData.h"
#include "tests/setfile/SetBytes.h"

#include <gtest/gtest.h>

namespace {

class StoredPatternTest : public ::testing::Test {
protected:
    HData Load(const TBytes& file) {
        WriteFile(Dir / "set.p_g", file);
        HData d;
        EXPECT_TRUE(d.LoadFromFile(Dir / "set.p_g", HScrambleKey()));
        return d;
    }

    TTempDir Dir;
    const TBytes Thumb = Fixture("grey.jpg");
};

// (3,4),(4,4),(4,4) used to be cut into {(3,4),(4,4)} and {(4,4)}: the assembly check then
// saw the pattern whole wherever the one-cell figure lay.
TEST_F(StoredPatternTest, ARepeatedCellCannotWinWithoutItsFigure) {
    TPayload p;
    p.Counts({2}).Cells({{3, 4}, {4, 4}, {4, 4}}).Photos({Fixture("baseline.jpg")});
    const HData set = Load(SetFile(Thumb, p.Bytes));
    ASSERT_EQ(set.Pattern.Count(), 2);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        TGameBoard board;
        board.SeedRandom(seed);
        board.SampleFigures.Add(set.Pattern);
        board.CutPattern(set.FigureCounts.Items(0));
        ASSERT_TRUE(board.IsAssembled(set.Pattern));
        // Every figure moved away on its own, ten rows down, must break the assembly.
        for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i) {
            board.BoardFigures.ItemPtr(i)->Move(HPos(0, 10));
            EXPECT_FALSE(board.IsAssembled(set.Pattern)) << "figure " << i << " lies away";
            board.BoardFigures.ItemPtr(i)->Move(HPos(0, -10));
        }
    }
}

// A 1.6 MB file of one cell stored 200,000 times used to freeze the level start for minutes.
// Now it is the pattern its author meant, and a level of it is dealt like any other.
TEST_F(StoredPatternTest, AHugeRunOfRepeatedCellsLoadsAsItsFewCells) {
    TPayload p;
    p.Counts({3, 2}).Int(200003).Int(3).Int(4).Int(4).Int(4);
    for (int i = 0; i < 200000; ++i)
        p.Int(4).Int(4);
    p.Int(5).Int(4);
    p.Photos({Fixture("baseline.jpg"), Fixture("progressive.jpg")});
    ASSERT_GT(p.Bytes.size(), 1'600'000u);
    const HData set = Load(SetFile(Thumb, p.Bytes));
    ASSERT_EQ(set.Pattern.Count(), 3);
    EXPECT_EQ(set.Pattern.Items(0), HPos(3, 4));
    EXPECT_EQ(set.Pattern.Items(1), HPos(4, 4));
    EXPECT_EQ(set.Pattern.Items(2), HPos(5, 4));

    TGameBoard board;
    board.SeedRandom(5);
    board.SampleFigures.Add(set.Pattern);
    board.DealLevel(set.FigureCounts.Items(0));
    EXPECT_EQ(board.BoardFigures.Count(), 3);
    for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i)
        EXPECT_FALSE(board.BoardFigures.ItemPtr(i)->IsOutOfBoard());
}

} // namespace

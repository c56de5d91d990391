// SPDX-License-Identifier: GPL-3.0-or-later
// The facts a screen reader is told of each figure and of the hint: shape rows, corner, turn
// counted from the cut, the place in the pattern, and the look.

#include "game/FigureFacts.h"
#include "tests/game/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

using boardtest::Bar;

// An L of four: three down and a foot to the right.
const std::vector<HPos> L = {{0, 0}, {0, 1}, {0, 2}, {1, 2}};

std::vector<HPos> Turn(std::vector<HPos> cells, int times, HPos pivot = {0, 0}) {
    HFigura f;
    for (const HPos& c : cells)
        f.Add(c);
    for (int i = 0; i < times; ++i)
        f.Rotate(pivot);
    std::vector<HPos> out;
    for (std::int32_t k = 0; k < f.Count(); ++k)
        out.push_back(f.Items(k) + HPos(7, 5)); // anywhere on the board
    return out;
}

HFigura Fig(const std::vector<HPos>& cells) {
    HFigura f;
    for (const HPos& c : cells)
        f.Add(c);
    return f;
}

TEST(FigureFacts, TurnsAreCountedAsTheGameTurns) {
    // As many turns as the game's own Rotate made, about any pivot; the fewest for shapes
    // that turn into themselves; none for another shape.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(FigureFacts::TurnsTo(L, Turn(L, t, {0, 1})), t) << t;
    const std::vector<HPos> bar = {{0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(FigureFacts::TurnsTo(bar, Turn(bar, 2)), 0);
    EXPECT_EQ(FigureFacts::TurnsTo(bar, Turn(bar, 3)), 1);
    const std::vector<HPos> square = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(FigureFacts::TurnsTo(square, Turn(square, 1)), 0);
    EXPECT_EQ(FigureFacts::TurnsTo(L, bar), -1);
    // The mirror image is no turn of it.
    EXPECT_EQ(FigureFacts::TurnsTo(L, {{1, 0}, {1, 1}, {1, 2}, {0, 2}}), -1);
}

TEST(FigureFacts, ShapeRowsReadFromTheTopLeft) {
    EXPECT_EQ(FigureFacts::ShapeRows(Turn(L, 0)), (std::vector<std::string>{"#.", "#.", "##"}));
    EXPECT_EQ(FigureFacts::ShapeRows(Turn(L, 1)), (std::vector<std::string>{"###", "#.."}));
    EXPECT_EQ(FigureFacts::ShapeRows({{4, 4}}), (std::vector<std::string>{"#"}));
}

TEST(FigureFacts, EachFigureTellsItsPlaceTurnAndLook) {
    // Pattern: a bar of four over an L; the bar in its place, the L turned once far away.
    HFigura pattern = Bar(1, 1, 4);
    for (const HPos& c : std::vector<HPos>{{1, 2}, {1, 3}, {1, 4}, {2, 4}})
        pattern.Add(c);
    boardtest::Board board(pattern);
    board.SolvedFigures.Add(Bar(1, 1, 4));
    board.SolvedFigures.Add(Fig({{1, 2}, {1, 3}, {1, 4}, {2, 4}}));
    board.BoardFigures.Add(Bar(1, 1, 4));
    board.BoardFigures.Add(Fig({{10, 10}, {9, 10}, {8, 10}, {8, 11}})); // L turned once
    board.Selected = 1;
    std::vector<TFigureFacts> facts = FigureFacts::All(board);
    ASSERT_EQ(facts.size(), 2u);
    EXPECT_EQ(facts[0].Cells, 4);
    EXPECT_EQ(facts[0].Corner, HPos(1, 1));
    EXPECT_EQ(facts[0].Turn, 0);
    EXPECT_TRUE(facts[0].InPlace);
    EXPECT_FALSE(facts[0].Selected);
    EXPECT_EQ(facts[1].Corner, HPos(8, 10));
    EXPECT_EQ(facts[1].Turn, 1);
    EXPECT_FALSE(facts[1].InPlace);
    EXPECT_TRUE(facts[1].Selected);
    EXPECT_EQ(facts[1].Rows, (std::vector<std::string>{"###", "#.."}));

    // The hint: the L's place, at its turn from the cut (none), the L the piece for it.
    board.Selected = -1;
    board.InputHint();
    const THintFacts hint = FigureFacts::Hint(board);
    EXPECT_EQ(hint.Piece, 1);
    EXPECT_EQ(hint.Corner, HPos(1, 2));
    EXPECT_EQ(hint.Turn, 0);
    // Held from the keyboard, turned three times more, it is upright again and goes there.
    board.Selected = 1;
    ASSERT_TRUE(board.PickSelected());
    for (int i = 0; i < 3; ++i)
        board.TurnHeldAtPivot(true);
    facts = FigureFacts::All(board);
    EXPECT_TRUE(facts[1].Held);
    EXPECT_EQ(facts[1].Turn, 0);
    const HPos d = HPos(1, 2) - facts[1].Corner;
    board.ShiftHeld(d);
    board.Drop();
    facts = FigureFacts::All(board);
    EXPECT_TRUE(facts[1].InPlace);
    EXPECT_FALSE(facts[1].Held);
    EXPECT_TRUE(board.IsAssembled(board.SampleFigures.Items(0)));
}

} // namespace

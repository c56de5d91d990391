// SPDX-License-Identifier: GPL-3.0-or-later
// The facts of each figure and of the hint: size, shape rows, corner, turn, place, look
#include "game/FigureFacts.h"

#include <algorithm>

namespace FigureFacts {

namespace {

std::vector<HPos> CellsOf(const HFigura& figure) {
    std::vector<HPos> cells;
    for (std::int32_t k = 0; k < figure.Count(); ++k)
        cells.push_back(figure.Items(k));
    return cells;
}

// The smallest column and row are taken separately, so the corner need not be one of the cells:
// (1, 0) and (0, 1) give (0, 0). An empty list gives (0, 0) too.
HPos CornerOf(const std::vector<HPos>& cells) {
    HPos corner = cells.empty() ? HPos(0, 0) : cells.front();
    for (const HPos& c : cells) {
        corner.X = std::min(corner.X, c.X);
        corner.Y = std::min(corner.Y, c.Y);
    }
    return corner;
}

// The shape: the cells moved so that the corner is (0, 0), in reading order.
std::vector<HPos> Shape(const std::vector<HPos>& cells) {
    const HPos corner = CornerOf(cells);
    std::vector<HPos> shape;
    for (const HPos& c : cells)
        shape.push_back(c - corner);
    // Sorting makes equal shapes compare equal whatever order their cells were listed in, and
    // std::unique needs equal cells side by side. Cells (4, 7), (3, 7), (3, 8) become (0, 0), (1,
    // 0), (0, 1).
    std::sort(shape.begin(), shape.end(),
              [](const HPos& a, const HPos& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    shape.erase(std::unique(shape.begin(), shape.end()), shape.end());
    return shape;
}

// A quarter turn clockwise on the screen, as HFigura::Rotate turns (the place does not matter).
std::vector<HPos> Turned(const std::vector<HPos>& cells) {
    std::vector<HPos> turned;
    // Rows grow downwards, so (1, 0) to the right turns to (0, 1) below. Coordinates may go
    // negative; Shape moves them back to the corner.
    for (const HPos& c : cells)
        turned.push_back(HPos(-c.Y, c.X));
    return turned;
}

} // namespace

std::int32_t TurnsTo(const std::vector<HPos>& from, const std::vector<HPos>& to) {
    const std::vector<HPos> goal = Shape(to);
    std::vector<HPos> now = from;
    // Counting up from 0 makes the first match the fewest turns: a lying bar reaches a standing
    // one at 1, not 3. A fourth turn would only repeat the start.
    for (std::int32_t turns = 0; turns < 4; ++turns) {
        if (Shape(now) == goal)
            return turns;
        now = Turned(now);
    }
    return -1;
}

std::vector<std::string> ShapeRows(const std::vector<HPos>& cells) {
    const std::vector<HPos> shape = Shape(cells);
    // Starting from 0 means an empty list gives no rows.
    std::int32_t width = 0, height = 0;
    for (const HPos& c : shape) {
        width = std::max(width, c.X + 1);
        height = std::max(height, c.Y + 1);
    }
    std::vector<std::string> rows(static_cast<std::size_t>(height),
                                  std::string(static_cast<std::size_t>(width), '.'));
    for (const HPos& c : shape)
        rows[static_cast<std::size_t>(c.Y)][static_cast<std::size_t>(c.X)] = '#';
    return rows;
}

std::vector<TFigureFacts> All(const TGameBoard& board) {
    std::vector<TFigureFacts> all;
    const THint hint = board.FindHint();
    for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i) {
        const std::vector<HPos> cells = CellsOf(board.BoardFigures.Items(i));
        TFigureFacts facts;
        facts.Cells = static_cast<std::int32_t>(cells.size());
        facts.Rows = ShapeRows(cells);
        facts.Corner = CornerOf(cells);
        // Entry i of both lists is taken as the same piece, before and after play. The -1 of
        // TurnsTo is reported as 0.
        if (i < board.SolvedFigures.Count())
            facts.Turn = std::max(0, TurnsTo(CellsOf(board.SolvedFigures.Items(i)), cells));
        // In a place of the pattern where the hint places it: exactly the cells of one.
        std::vector<HPos> mine = Shape(cells);
        // Places of all cut pieces are tried, not just the figure's own, so pieces of the same
        // shape may swap places.
        for (std::int32_t j = 0; j < board.SolvedFigures.Count() && !facts.InPlace; ++j) {
            std::vector<HPos> place = CellsOf(board.SolvedFigures.Items(j));
            for (HPos& c : place)
                c = c + hint.Shift;
            // Shape drops the position, so the corner must match as well.
            facts.InPlace = CornerOf(place) == facts.Corner && Shape(place) == mine;
        }
        const TFigureLook look = board.LookOf(i);
        // LookOf answers Held for a refused figure too, while its mark lasts.
        facts.Held = look == TFigureLook::Held;
        // Read from the board, because the Selected look also covers the hinted piece and gives
        // way to Held.
        facts.Selected = board.Selected == i;
        all.push_back(facts);
    }
    return all;
}

THintFacts Hint(const TGameBoard& board) {
    THintFacts facts;
    const THint& hint = board.ShownHint();
    // Once the player takes the hinted piece, Piece is -1 although Place remains, so no hint is
    // reported then.
    if (hint.Place.empty() || hint.Piece < 0 || hint.Piece >= board.SolvedFigures.Count())
        return facts;
    facts.Piece = hint.Piece;
    facts.Corner = CornerOf(hint.Place);
    facts.Turn = std::max(0, TurnsTo(CellsOf(board.SolvedFigures.Items(hint.Piece)), hint.Place));
    return facts;
}

} // namespace FigureFacts

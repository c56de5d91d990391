// SPDX-License-Identifier: GPL-3.0-or-later
// What players ask for beyond the mouse drag: turning both ways, the wheel, the keyboard's
// selection and moves, the history of moves and the hint.

#include "game/GameBoard.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace {

// The wheel delta that makes one quarter turn; WheelAt keeps smaller amounts in FWheelRest until
// they add up.
constexpr std::int32_t WheelNotch = 120;

// Three quarter turns one way about the same pivot end where one turn the other way would, so
// Rotate is all it needs.
void TurnBack(HFigura& figure, const HPos& pivot) {
    for (int k = 0; k < 3; ++k)
        figure.Rotate(pivot);
}

// The cells moved so that their box starts at (0, 0), in reading order: a shape wherever it lies.
std::vector<HPos> ShapeOf(std::vector<HPos> cells) {
    // front() below needs at least one cell.
    if (cells.empty())
        return cells;
    // X and Y are minimised apart, so the corner need not be a cell: (3, 5) and (2, 6) give (2,
    // 5), and become (1, 0) and (0, 1).
    HPos corner = cells.front();
    for (const HPos& c : cells)
        corner = HPos(std::min(corner.X, c.X), std::min(corner.Y, c.Y));
    for (HPos& c : cells)
        c = c - corner;
    // A fixed order lets FitsPlace compare two shapes with a plain ==, whatever order their cells
    // were stored in.
    std::sort(cells.begin(), cells.end(),
              [](const HPos& a, const HPos& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    return cells;
}

// A piece fits a place when one of its four turns has the place's shape.
bool FitsPlace(const HFigura& piece, const HFigura& place) {
    if (piece.Count() != place.Count())
        return false;
    std::vector<HPos> wanted;
    for (std::int32_t k = 0; k < place.Count(); ++k)
        wanted.push_back(place.Items(k));
    wanted = ShapeOf(wanted);
    std::vector<HPos> cells;
    for (std::int32_t k = 0; k < piece.Count(); ++k)
        cells.push_back(piece.Items(k));
    // Turning about the origin sends cells to negative coordinates, (0, 2) to (-2, 0), but ShapeOf
    // shifts its own copy back each time. Mirror images are not tried.
    for (int turn = 0; turn < 4; ++turn) {
        if (ShapeOf(cells) == wanted)
            return true;
        for (HPos& c : cells) // a quarter turn about the origin
            c = HPos(-c.Y, c.X);
    }
    return false;
}

} // namespace

void TGameBoard::TurnHeldBack(const HPos& pivot) {
    assert(Holding());
    DragAnchor = pivot;
    TurnBack(*DraggedFigure, pivot);
}

// The figure's cell nearest the centre of its box; on a tie the earlier cell stays. For (0,0),
// (1,0), (2,0), (2,1) the doubled centre is (2, 1), the distances are 5, 1, 5, 5, and (1, 0) is
// chosen. The figure must have a cell.
HPos TGameBoard::TurnPivot(const HFigura& figure) {
    const TRect box = ExactBounds(figure);
    // Twice the centre, so that half cells stay whole numbers.
    const std::int64_t cx = std::int64_t(box.Left) + box.Right;
    const std::int64_t cy = std::int64_t(box.Top) + box.Bottom;
    std::int32_t best = 0;
    std::int64_t bestDistance = -1;
    for (std::int32_t k = 0; k < figure.Count(); ++k) {
        const HPos& c = figure.Items(k);
        const std::int64_t dx = 2 * std::int64_t(c.X) - cx;
        const std::int64_t dy = 2 * std::int64_t(c.Y) - cy;
        const std::int64_t distance = dx * dx + dy * dy;
        if (bestDistance < 0 || distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return figure.Items(best);
}

// Answers the turns made, clockwise counted as positive although a clockwise delta is negative. A
// zero delta leaves early, or it would pass for a change of direction and wipe a positive rest.
std::int32_t TGameBoard::WheelAt(const HPos& cell, std::int32_t delta) {
    if (!Holding() || delta == 0)
        return 0;
    // A wheel turned back the other way starts counting afresh.
    if ((delta > 0) != (FWheelRest > 0) && FWheelRest != 0)
        FWheelRest = 0;
    // Deltas of 80 and 80 make one turn back and leave 40; a following -120 first drops that 40,
    // then makes one clockwise turn.
    FWheelRest += delta;
    std::int32_t turns = 0;
    // One event may carry several notches, hence a loop. The rest only shrinks towards zero, so
    // the turns of one call share a direction.
    while (FWheelRest >= WheelNotch || FWheelRest <= -WheelNotch) {
        const bool clockwise = FWheelRest < 0; // towards the player
        FWheelRest += clockwise ? WheelNotch : -WheelNotch;
        // A figure held by the keys turns about its own pivot, found anew for each turn; otherwise
        // the given cell is the pivot.
        if (FHeldByKeys)
            TurnHeldAtPivot(clockwise);
        else if (clockwise)
            TurnHeld(cell);
        else
            TurnHeldBack(cell);
        turns += clockwise ? 1 : -1;
    }
    return turns;
}

// A figure held by the keys is dropped before the press is acted on, and a drop that wins ends the
// press there.
TPressResult TGameBoard::Press(const HPos& cell, TMouseButton button) {
    TPressResult result;
    if (HeldByKeys()) {
        result.KeyDrop = Drop();
        result.Changed = true;
        if (result.KeyDrop.Won)
            return result;
    }
    // PressAt stands on the left of || so that it runs even when the drop has already set Changed.
    result.Changed = PressAt(cell, button) || result.Changed;
    return result;
}

// Steps through the figures in a ring, and refuses while one is held. With nothing validly
// selected it starts at the first or the last.
bool TGameBoard::SelectNext(bool forward) {
    const std::int32_t n = BoardFigures.Count();
    if (Holding() || n == 0)
        return false;
    if (Selected < 0 || Selected >= n)
        Selected = forward ? 0 : n - 1;
    else
        Selected = (Selected + (forward ? 1 : n - 1)) % n;
    return true;
}

bool TGameBoard::PickSelected() {
    if (Holding() || Selected < 0 || Selected >= BoardFigures.Count())
        return false;
    DraggedFigure = BoardFigures.ItemPtr(Selected);
    // Copied before the figure can move, because PutBack restores it from here.
    DragBackup.Assign(*DraggedFigure);
    DragAnchor = TurnPivot(*DraggedFigure);
    FHeldByKeys = true;
    // Part of a notch left from an earlier hold must not count towards turning this figure.
    FWheelRest = 0;
    return true;
}

void TGameBoard::ShiftHeld(const HPos& step) {
    assert(Holding());
    DraggedFigure->Move(step);
}

void TGameBoard::TurnHeldAtPivot(bool clockwise) {
    assert(Holding());
    const HPos pivot = TurnPivot(*DraggedFigure);
    if (clockwise)
        DraggedFigure->Rotate(pivot);
    else
        TurnBack(*DraggedFigure, pivot);
}

bool TGameBoard::PutBack() {
    if (!Holding())
        return false;
    DraggedFigure->Assign(DragBackup);
    EndDrag();
    return true;
}

// An empty history answers false before PutBack, so a held figure stays held. Otherwise it is put
// back first: restoring DragBackup later could overwrite the position set here.
bool TGameBoard::Undo() {
    if (FUndo.empty())
        return false;
    PutBack();
    // A copy, since pop_back destroys the entry it came from.
    TMove move = FUndo.back();
    FUndo.pop_back();
    BoardFigures.Items(move.Figure).Assign(move.Before);
    FRedo.push_back(move);
    return true;
}

// Takes the moves in the opposite order to Undo: after moves A and B are both undone, A lies on
// top and is redone first.
bool TGameBoard::Redo() {
    if (FRedo.empty())
        return false;
    PutBack();
    TMove move = FRedo.back();
    FRedo.pop_back();
    BoardFigures.Items(move.Figure).Assign(move.After);
    FUndo.push_back(move);
    return true;
}

// Moves name their figures by index, so the history must not outlive the figures it was made with.
void TGameBoard::ResetPlay() {
    FUndo.clear();
    FRedo.clear();
    Selected = -1;
    FWheelRest = 0;
    FRefused = TRefusedMark();
    FHint = THint();
}

// Finds the shift of the pattern under which the most places are filled, then the largest unfilled
// place there and a piece for it. Without a pattern the answer stays a default THint.
THint TGameBoard::FindHint() const {
    THint hint;
    if (SampleFigures.Count() == 0 || SampleFigures.Items(0).Count() == 0)
        return hint;
    const HFigura& pattern = SampleFigures.Items(0);
    const TRect box = ExactBounds(pattern);

    // Which figure covers each board cell (the first in the list, as FigureAt finds it).
    std::int32_t owner[BoardColumns][BoardRows];
    for (auto& column : owner)
        for (auto& cell : column)
            cell = -1;
    // Runs backwards so that on a shared cell the figure with the lowest index is written last and
    // stays.
    for (std::int32_t i = BoardFigures.Count() - 1; i >= 0; --i) {
        const HFigura& f = BoardFigures.Items(i);
        for (std::int32_t k = 0; k < f.Count(); ++k) {
            const HPos& c = f.Items(k);
            if (!HFigura::CellOutOfBoard(c))
                owner[c.X][c.Y] = i;
        }
    }
    // A place is filled when one figure lies on exactly its cells: as many cells, all its own.
    auto filled = [&](const HFigura& place, const HPos& shift) {
        // An empty place counts as filled, so it is never hinted at, and f is always a real index
        // at the last line.
        if (place.Count() == 0)
            return true;
        std::int32_t f = -1;
        for (std::int32_t k = 0; k < place.Count(); ++k) {
            const HPos c = place.Items(k) + shift;
            if (HFigura::CellOutOfBoard(c) || owner[c.X][c.Y] < 0)
                return false;
            if (k == 0)
                f = owner[c.X][c.Y];
            else if (owner[c.X][c.Y] != f)
                return false;
        }
        // A figure of 5 cells covering a place of 4 does not fill it. Any figure may fill a place,
        // not just the one with its index.
        return BoardFigures.Items(f).Count() == place.Count();
    };

    bool any = false;
    std::int32_t bestCount = -1;
    std::int32_t bestDistance = 0;
    // The shifts that keep the pattern's whole box on the board: with box.Left at 3, dx starts at
    // -3, which puts that edge in column 0.
    for (std::int32_t dy = -box.Top; dy <= BoardRows - 1 - box.Bottom; ++dy)
        for (std::int32_t dx = -box.Left; dx <= BoardColumns - 1 - box.Right; ++dx) {
            const HPos shift(dx, dy);
            std::int32_t count = 0;
            for (std::int32_t j = 0; j < SolvedFigures.Count(); ++j)
                count += filled(SolvedFigures.Items(j), shift) ? 1 : 0;
            const std::int32_t distance = std::abs(dx) + std::abs(dy);
            // Equal counts go to the shorter shift, then to the one found first. When nothing is
            // filled anywhere, (0, 0) wins if it is in range.
            if (!any || count > bestCount || (count == bestCount && distance < bestDistance)) {
                any = true;
                bestCount = count;
                bestDistance = distance;
                hint.Shift = shift;
            }
        }
    // No shift was tried: the pattern's box is larger than the board.
    if (!any)
        return hint;
    hint.InPlace = bestCount;
    for (std::int32_t j = 0; j < SolvedFigures.Count(); ++j) {
        const HFigura& place = SolvedFigures.Items(j);
        if (filled(place, hint.Shift))
            continue;
        // The strict comparison keeps the first of equally large places. Figure stays negative
        // when every place is filled.
        if (hint.Figure < 0 || place.Count() > SolvedFigures.Items(hint.Figure).Count())
            hint.Figure = j;
    }
    if (hint.Figure >= 0) {
        const HFigura& place = SolvedFigures.Items(hint.Figure);
        for (std::int32_t k = 0; k < place.Count(); ++k)
            hint.Place.push_back(place.Items(k) + hint.Shift);
        // The piece cut for the place, unless it fills another place already (of the same
        // shape, then): a piece of that shape that fills none goes there instead.
        std::vector<bool> fills(static_cast<std::size_t>(BoardFigures.Count()), false);
        for (std::int32_t j = 0; j < SolvedFigures.Count(); ++j) {
            const HFigura& other = SolvedFigures.Items(j);
            if (other.Count() > 0 && filled(other, hint.Shift)) {
                // One cell is enough to find the piece, since a filled place has a single owner.
                const HPos c = other.Items(0) + hint.Shift;
                fills[static_cast<std::size_t>(owner[c.X][c.Y])] = true;
            }
        }
        if (hint.Figure < BoardFigures.Count() && !fills[static_cast<std::size_t>(hint.Figure)])
            hint.Piece = hint.Figure;
        // Piece stays negative when no free piece has the shape in any turn.
        for (std::int32_t i = 0; i < BoardFigures.Count() && hint.Piece < 0; ++i)
            if (!fills[static_cast<std::size_t>(i)] && FitsPlace(BoardFigures.Items(i), place))
                hint.Piece = i;
    }
    return hint;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The player's input as a board takes it, each step answering what it changed on the board.

#include "game/GameBoard.h"

#include <algorithm>

namespace {

// Keeps the figure's own cell order. ChangeSince compares these lists element by element, so the
// same cells in another order count as a change.
std::vector<HPos> CellsOf(const HFigura& figure) {
    std::vector<HPos> cells;
    cells.reserve(static_cast<std::size_t>(figure.Count()));
    for (std::int32_t k = 0; k < figure.Count(); ++k)
        cells.push_back(figure.Items(k));
    return cells;
}

// Two absent marks are equal, so a step without a refusal before or after reports nothing about
// it.
bool SameMark(const TRefusedMark& a, const TRefusedMark& b) {
    return a.Figure == b.Figure && a.Place == b.Place && a.Cells == b.Cells;
}

// Appends without looking for duplicates: a cell shared by an old and a new mark stands twice in
// MarkCells.
void AddCells(std::vector<HPos>& to, const std::vector<HPos>& cells) {
    to.insert(to.end(), cells.begin(), cells.end());
}

} // namespace

// A snapshot of all that shows on the board or in the history commands. A step takes one before it
// touches anything, and ChangeSince compares it with a fresh one. Cells and Looks run parallel,
// both indexed as BoardFigures is.
struct TGameBoard::TDrawnBoard {
    std::vector<std::vector<HPos>> Cells;
    std::vector<TFigureLook> Looks;
    TRefusedMark Refused;
    std::vector<HPos> HintPlace;
    bool CanUndo = false;
    bool CanRedo = false;
};

// Held is tested first, so a figure that is both held and selected, or refused and hinted, takes
// the stronger highlight. A refused figure keeps the held look for as long as its mark stands.
TFigureLook TGameBoard::LookOf(std::int32_t i) const {
    if (BoardFigures.ItemPtr(i) == DraggedFigure || i == FRefused.Figure)
        return TFigureLook::Held;
    if (i == Selected || i == FHint.Piece)
        return TFigureLook::Selected;
    return TFigureLook::Plain;
}

TGameBoard::TDrawnBoard TGameBoard::Drawn() const {
    TDrawnBoard drawn;
    const std::int32_t n = BoardFigures.Count();
    drawn.Cells.reserve(static_cast<std::size_t>(n));
    drawn.Looks.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        // A refused figure is drawn where it was dropped for its moment.
        drawn.Cells.push_back(i == FRefused.Figure ? FRefused.Place
                                                   : CellsOf(BoardFigures.Items(i)));
        drawn.Looks.push_back(LookOf(i));
    }
    drawn.Refused = FRefused;
    drawn.HintPlace = FHint.Place;
    drawn.CanUndo = CanUndo();
    drawn.CanRedo = CanRedo();
    return drawn;
}

// Works out the change by comparing two snapshots, so the rules themselves need not record what
// they touched. Won stays false here and a mark that came anew at the same place goes unnoticed;
// the steps that know of these add them through Merge.
TBoardChange TGameBoard::ChangeSince(const TDrawnBoard& before) const {
    TBoardChange change;
    const TDrawnBoard now = Drawn();
    // The number of figures may differ between the snapshots. A figure that exists in one of them
    // alone gets an entry with its other cell list empty: with 5 figures before and 0 now, five
    // entries have an empty After.
    const std::size_t n = std::max(before.Cells.size(), now.Cells.size());
    for (std::size_t i = 0; i < n; ++i) {
        const bool was = i < before.Cells.size();
        const bool is = i < now.Cells.size();
        if (was && is && before.Cells[i] == now.Cells[i] && before.Looks[i] == now.Looks[i])
            continue;
        TFigureChange figure;
        figure.Figure = static_cast<std::int32_t>(i);
        if (was)
            figure.Before = before.Cells[i];
        if (is)
            figure.After = now.Cells[i];
        change.Figures.push_back(std::move(figure));
    }
    // When one refusal replaces another, both flags are set and the cells of both places are
    // listed, so the old tint is repainted as well as the new one.
    if (!SameMark(before.Refused, now.Refused)) {
        if (before.Refused.Figure >= 0) {
            change.MarksCleared |= RefusedMark;
            AddCells(change.MarkCells, before.Refused.Place);
        }
        if (now.Refused.Figure >= 0) {
            change.MarksSet |= RefusedMark;
            AddCells(change.MarkCells, now.Refused.Place);
        }
    }
    // Compares the hinted place alone. The light on the hinted piece is part of Looks and was
    // caught by the loop above.
    if (before.HintPlace != now.HintPlace) {
        if (!before.HintPlace.empty()) {
            change.MarksCleared |= HintMark;
            AddCells(change.MarkCells, before.HintPlace);
        }
        if (!now.HintPlace.empty()) {
            change.MarksSet |= HintMark;
            AddCells(change.MarkCells, now.HintPlace);
        }
    }
    change.HistoryChanged = before.CanUndo != now.CanUndo || before.CanRedo != now.CanRedo;
    return change;
}

void TGameBoard::ClearRefused() {
    FRefused = TRefusedMark();
}

// Call it after ClearRefused and before ChangeSince: an accepted drop leaves FRefused as it is,
// and a refused one must be stored before the second snapshot is taken.
void TGameBoard::ShowDrop(const TDropResult& drop, TBoardChange& change) {
    if (drop.Outcome == TDropOutcome::Refused) {
        FRefused.Figure = drop.Figure;
        FRefused.Place = drop.DroppedCells;
        // Cells off the board are not drawn at all; those on another figure are tinted.
        FRefused.Cells.clear();
        for (const HPos& c : drop.RefusedCells)
            if (!HFigura::CellOutOfBoard(c))
                FRefused.Cells.push_back(c);
        // Set here too because a figure refused twice at the same place gives equal snapshots, and
        // ChangeSince would then report no new mark.
        change.MarksSet |= RefusedMark;
    }
    change.Won = change.Won || drop.Won;
}

namespace {

// What a step knew besides the drawing: a mark that came anew, a won level.
void Merge(TBoardChange& into, const TBoardChange& step) {
    into.MarksSet |= step.MarksSet;
    into.Won = into.Won || step.Won;
}

} // namespace

template <class TWork> TBoardChange TGameBoard::Step(bool endsRefused, TWork&& work) {
    const TDrawnBoard before = Drawn();
    if (endsRefused)
        ClearRefused();
    TBoardChange step;
    work(step);
    TBoardChange change = ChangeSince(before);
    Merge(change, step);
    return change;
}

void TGameBoard::ForgetTakenHint() {
    // The hinted piece lights up until the player takes it.
    if (FHint.Piece >= 0 && Holding() && HeldIndex() == FHint.Piece)
        FHint.Piece = -1;
}

TBoardChange TGameBoard::InputPress(const HPos& cell, TMouseButton button) {
    return Step(true, [&](TBoardChange& step) {
        const TPressResult press = Press(cell, button);
        if (press.KeyDrop.Changed())
            ShowDrop(press.KeyDrop, step);
        ForgetTakenHint();
    });
}

TBoardChange TGameBoard::InputMove(const HPos& cell) {
    // The pointer crosses the board all the time: nothing to do while nothing is held. A move
    // changes only the held figure's cells (no look, no mark, no history), so the step says so
    // without comparing the whole board.
    if (!Holding() || FHeldByKeys)
        return {};
    // Copied before PointerAt, which moves the held figure in place.
    std::vector<HPos> before = CellsOf(*DraggedFigure);
    if (!PointerAt(cell))
        return {};
    TBoardChange change;
    change.Figures.push_back(
        TFigureChange{HeldIndex(), std::move(before), CellsOf(*DraggedFigure)});
    return change;
}

TBoardChange TGameBoard::InputRelease(TMouseButton button) {
    // Only a drop ends the moment of a refused drop: a release of another button does not.
    return Step(false, [&](TBoardChange& step) {
        const TDropResult drop = ReleaseButton(button);
        if (drop.Changed()) {
            ClearRefused();
            ShowDrop(drop, step);
        }
    });
}

TBoardChange TGameBoard::InputWheel(const HPos& cell, std::int32_t delta) {
    return Step(true, [&](TBoardChange&) { WheelAt(cell, delta); });
}

TBoardChange TGameBoard::InputKey(TBoardKey key) {
    return Step(true, [&](TBoardChange& step) {
        switch (key) {
        case TBoardKey::Next:
        case TBoardKey::Previous:
            SelectNext(key == TBoardKey::Next);
            break;
        case TBoardKey::PickOrDrop:
            if (Holding())
                ShowDrop(Drop(), step);
            else
                PickSelected();
            break;
        case TBoardKey::Turn:
        case TBoardKey::TurnBack:
            if (Holding())
                TurnHeldAtPivot(key == TBoardKey::Turn);
            break;
        case TBoardKey::PutBack:
            PutBack();
            break;
        case TBoardKey::Left:
        case TBoardKey::Right:
        case TBoardKey::Up:
        case TBoardKey::Down:
            if (Holding()) {
                static constexpr HPos steps[] = {HPos(-1, 0), HPos(1, 0), HPos(0, -1), HPos(0, 1)};
                ShiftHeld(steps[static_cast<int>(key) - static_cast<int>(TBoardKey::Left)]);
            }
            break;
        }
        ForgetTakenHint();
    });
}

TBoardChange TGameBoard::InputUndo() {
    // As after a drop: the board may now form the pattern.
    return Step(true, [&](TBoardChange& step) {
        if (Undo())
            step.Won = SampleFigures.Count() > 0 && IsAssembled(SampleFigures.Items(0));
    });
}

TBoardChange TGameBoard::InputRedo() {
    return Step(true, [&](TBoardChange& step) {
        if (Redo())
            step.Won = SampleFigures.Count() > 0 && IsAssembled(SampleFigures.Items(0));
    });
}

TBoardChange TGameBoard::InputHint() {
    return Step(true, [&](TBoardChange& step) {
        THint hint = FindHint();
        FHint = hint.Found() ? std::move(hint) : THint();
        // Asked again for the same place, the hint's time starts anew.
        if (HintShown())
            step.MarksSet |= HintMark;
    });
}

TBoardChange TGameBoard::EndRefused() {
    return Step(true, [](TBoardChange&) {});
}

TBoardChange TGameBoard::EndHint() {
    return Step(false, [&](TBoardChange&) { FHint = THint(); });
}

TBoardChange TGameBoard::LeaveLevel() {
    return Step(false, [&](TBoardChange&) {
        EndDrag();
        ResetPlay();
    });
}

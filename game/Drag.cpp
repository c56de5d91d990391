// SPDX-License-Identifier: GPL-3.0-or-later
// The drag rules in board cells: picking up, moving, turning and dropping a figure
#include "game/GameBoard.h"

#include <cassert>

bool TGameBoard::PressAt(const HPos& cell, TMouseButton button) {
    // Later moves are measured from this cell, whichever button was pressed.
    DragAnchor = cell;
    if (button == TMouseButton::mbLeft)
        return PickAt(cell);
    if (button == TMouseButton::mbRight && Holding()) {
        TurnHeld(cell);
        return true;
    }
    return false;
}

bool TGameBoard::PointerAt(const HPos& cell) {
    // A figure held from the keyboard does not follow the pointer.
    return Holding() && !FHeldByKeys && MoveHeldTo(cell);
}

// A figure held from the keyboard ignores the button, so from here only the left release of a
// pointer drag reaches Drop. Otherwise the result stays empty.
TDropResult TGameBoard::ReleaseButton(TMouseButton button) {
    if (button != TMouseButton::mbLeft || !Holding() || FHeldByKeys)
        return {};
    return Drop();
}

bool TGameBoard::PickAt(const HPos& cell) {
    DragAnchor = cell;
    bool changed = false;
    // A press while a figure is held means its release never came: a figure left where it
    // may not stay could end up out of reach, so it goes back first.
    if (Holding() && DropIsBad()) {
        // Assign writes into the board's own figure, which the pointer still refers to. It has to
        // come before DragBackup is overwritten below with the newly picked figure.
        DraggedFigure->Assign(DragBackup);
        changed = true;
    }
    DraggedFigure = FigureAt(cell);
    FHeldByKeys = false;
    FWheelRest = 0;
    if (DraggedFigure)
        DragBackup.Assign(*DraggedFigure);
    return changed;
}

bool TGameBoard::MoveHeldTo(const HPos& cell) {
    assert(Holding());
    // With the anchor at (3, 4) and the pointer at (5, 4), d is (2, 0): the figure moves two
    // columns and the anchor follows to (5, 4). A second event in that cell then gives (0, 0) and
    // reports no change.
    const HPos d = cell - DragAnchor;
    if (d == HPos(0, 0))
        return false;
    DraggedFigure->Move(d);
    DragAnchor += d;
    return true;
}

void TGameBoard::TurnHeld(const HPos& pivot) {
    assert(Holding());
    DragAnchor = pivot;
    DraggedFigure->Rotate(pivot);
}

TDropResult TGameBoard::Drop() {
    assert(Holding());
    TDropResult result;
    // Taken while the figure is still held, since EndDrag clears the pointer that HeldIndex looks
    // for.
    result.Figure = HeldIndex();
    if (DropIsBad()) {
        // The cells are collected before Assign puts the figure back. DroppedCells gets all of
        // them, RefusedCells just those off the board or on another figure.
        for (std::int32_t k = 0; k < DraggedFigure->Count(); ++k) {
            const HPos& c = DraggedFigure->Items(k);
            const HFigura* under = nullptr;
            for (std::int32_t i = 0; i < BoardFigures.Count() && !under; ++i) {
                const HFigura* other = BoardFigures.ItemPtr(i);
                if (other != DraggedFigure && other->Contains(c))
                    under = other;
            }
            if (HFigura::CellOutOfBoard(c) || under)
                result.RefusedCells.push_back(c);
            result.DroppedCells.push_back(c);
        }
        DraggedFigure->Assign(DragBackup);
        result.Outcome = TDropOutcome::Refused;
    } else {
        result.Outcome = TDropOutcome::Stood;
        // A figure set down just as it was picked up adds no move, and the redo list survives.
        if (!DraggedFigure->Equals(DragBackup)) {
            FUndo.push_back(TMove{result.Figure, DragBackup, *DraggedFigure});
            FRedo.clear();
        }
    }
    EndDrag();
    result.Won = SampleFigures.Count() > 0 && IsAssembled(SampleFigures.Items(0));
    return result;
}

void TGameBoard::EndDrag() {
    DraggedFigure = nullptr;
    FHeldByKeys = false;
    FWheelRest = 0;
}

const HFigura& TGameBoard::HeldFigure() const {
    assert(Holding());
    return *DraggedFigure;
}

std::int32_t TGameBoard::HeldIndex() const {
    assert(Holding());
    // Compares addresses, as two figures may have equal shapes.
    for (std::int32_t i = 0; i < BoardFigures.Count(); ++i)
        if (BoardFigures.ItemPtr(i) == DraggedFigure)
            return i;
    return -1;
}

const HFigura& TGameBoard::HeldBefore() const {
    assert(Holding());
    return DragBackup;
}

#include "app/MainUnit.h"

namespace {

constexpr int CellPixels = 25;

// Integer division truncates toward zero: 10 pixels left of the board is still column 0.
HPos CellOf(int x, int y) {
    return HPos(x / CellPixels, y / CellPixels);
}

} // namespace

void TMainForm::AreaImageMouseDown(QObject*, TMouseButton button, int x, int y) {
    DragAnchor = CellOf(x, y);
    if (button == mbLeft) {
        // A press while a figure is held means its release never came: a figure left where it
        // may not stay could end up out of reach, so it goes back first.
        if (DraggedFigure && DropIsBad()) {
            DraggedFigure->Assign(DragBackup);
            DrawBoard(BoardFigures);
        }
        DraggedFigure = FigureAt(DragAnchor);
        if (DraggedFigure)
            DragBackup.Assign(*DraggedFigure);
    } else if (button == mbRight && DraggedFigure) {
        DraggedFigure->Rotate(DragAnchor);
        DrawBoard(BoardFigures);
    }
}

void TMainForm::AreaImageMouseMove(QObject*, int x, int y) {
    if (!DraggedFigure)
        return;
    const HPos d = CellOf(x, y) - DragAnchor;
    if (d != HPos(0, 0)) {
        DraggedFigure->Move(d);
        DragAnchor += d;
        DrawBoard(BoardFigures);
    }
}

void TMainForm::AreaImageMouseUp(QObject*, TMouseButton button, int, int) {
    if (button != mbLeft || !DraggedFigure)
        return;
    if (DropIsBad())
        DraggedFigure->Assign(DragBackup);
    DraggedFigure = nullptr;
    DrawBoard(BoardFigures);
    if (IsAssembled(SampleFigures.Items(0)))
        LevelWon();
}

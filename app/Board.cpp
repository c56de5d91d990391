#include "app/BoardDrawing.h"
#include "app/ChipTiles.h"
#include "app/Controls.h"
#include "app/MainUnit.h"

// The window shows the board and turns pointer pixels into cells; the rules are the board's.

void TMainForm::DrawBoard(const POrderList<HFigura>& figures) {
    // One screen lookup per repaint: the figures are painted at the ratio found here.
    const int ratio = AreaImage->CanvasRatio();
    if (FishkaImage->Image().isNull() || FishkaImage->Image().devicePixelRatio() != ratio)
        FishkaImage->SetImage(ChipTiles::Paint(ratio));
    BoardDrawing::PaintGrid(AreaImage->Canvas(ratio));
    // The board's own figures carry the marks of play; any other list is drawn plainly.
    const bool board = &figures == &BoardFigures;
    for (std::int32_t i = 0; i < figures.Count(); ++i) {
        if (board)
            DrawBoardFigure(i);
        else
            DrawFigure(figures.Items(i));
    }
    if (board)
        DrawMarks(BoardDrawing::BoardArea);
    AreaImage->update();
}

void TMainForm::DrawFigure(const HFigura& figure) {
    BoardDrawing::PaintFigure(AreaImage->Canvas(), FishkaImage->Image(), figure);
}

void TMainForm::AreaImageMouseDown(QObject*, TMouseButton button, int x, int y) {
    const bool marked = DropRefusedMark();
    const HFigura* held = DraggedFigure;
    const TPressResult press = Press(CellOfPixel(x, y), button);
    if (press.KeyDrop.Changed()) {
        FinishDrop(press.KeyDrop);
        if (press.KeyDrop.Won)
            return;
    }
    // A figure picked up or let go shows in its highlight.
    if (press.Changed || marked || held != DraggedFigure) {
        DrawBoard(BoardFigures);
        UpdatePlayItems();
    }
}

void TMainForm::AreaImageMouseMove(QObject*, int x, int y) {
    if (PointerAt(CellOfPixel(x, y)))
        DrawBoard(BoardFigures);
}

void TMainForm::AreaImageMouseUp(QObject*, TMouseButton button, int, int) {
    FinishDrop(ReleaseButton(button));
}

void TMainForm::AreaImageMouseWheel(QObject*, int x, int y, int delta) {
    const bool marked = DropRefusedMark();
    if (WheelAt(CellOfPixel(x, y), delta) != 0 || marked)
        DrawBoard(BoardFigures);
}

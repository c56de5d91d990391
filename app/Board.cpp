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
    for (std::int32_t i = 0; i < figures.Count(); ++i)
        DrawFigure(figures.Items(i));
    AreaImage->update();
}

void TMainForm::DrawFigure(const HFigura& figure) {
    BoardDrawing::PaintFigure(AreaImage->Canvas(), FishkaImage->Image(), figure);
}

void TMainForm::AreaImageMouseDown(QObject*, TMouseButton button, int x, int y) {
    if (PressAt(CellOfPixel(x, y), button))
        DrawBoard(BoardFigures);
}

void TMainForm::AreaImageMouseMove(QObject*, int x, int y) {
    if (PointerAt(CellOfPixel(x, y)))
        DrawBoard(BoardFigures);
}

void TMainForm::AreaImageMouseUp(QObject*, TMouseButton button, int, int) {
    const TDropResult drop = ReleaseButton(button);
    if (!drop.Changed())
        return;
    DrawBoard(BoardFigures);
    if (drop.Won)
        LevelWon();
}

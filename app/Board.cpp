#include "app/Controls.h"
#include "app/MainUnit.h"
#include "boardview/BoardDrawing.h"
#include "boardview/ChipTiles.h"

#include <QPainter>

// The window shows the board and turns pointer pixels into cells; the rules are the board's.

namespace {

constexpr QRect WholeBoard(0, 0, BoardPixelWidth, BoardPixelHeight);

// Beyond this many pieces the region is painted as its bounding box.
constexpr int MaxPiecesOfAnUpdate = 8;

} // namespace

bool TMainForm::BoardCanvasReady() const {
    const int ratio = AreaImage->CanvasRatio();
    const QImage& canvas = AreaImage->Canvas();
    const QImage& tiles = FishkaImage->Image();
    return !canvas.isNull() && canvas.devicePixelRatio() == ratio &&
           canvas.size() == AreaImage->size() * ratio && !tiles.isNull() &&
           tiles.devicePixelRatio() == ratio;
}

void TMainForm::PaintBoardArea(const POrderList<HFigura>& figures, const QRect& area) {
    QImage& canvas = AreaImage->Canvas();
    BoardDrawing::PaintGrid(canvas, area);
    // The board's own figures carry the marks of play; any other list is drawn plainly.
    const bool board = &figures == &BoardFigures;
    for (std::int32_t i = 0; i < figures.Count(); ++i) {
        if (board)
            DrawBoardFigure(i, area);
        else
            DrawFigure(figures.Items(i), area);
    }
    if (board)
        DrawMarks(area);
}

void TMainForm::DrawBoard(const POrderList<HFigura>& figures) {
    // One screen lookup per repaint: the figures are painted at the ratio found here.
    const int ratio = AreaImage->CanvasRatio();
    if (FishkaImage->Image().isNull() || FishkaImage->Image().devicePixelRatio() != ratio)
        FishkaImage->SetImage(ChipTiles::Paint(ratio));
    AreaImage->Canvas(ratio);
    BoardDirty = QRegion();
    PaintBoardArea(figures, WholeBoard);
    AreaImage->update();
}

void TMainForm::DrawFigure(const HFigura& figure) {
    DrawFigure(figure, WholeBoard);
}

void TMainForm::DrawFigure(const HFigura& figure, const QRect& area) {
    BoardDrawing::PaintFigure(AreaImage->Canvas(), FishkaImage->Image(), figure, area);
}

void TMainForm::InvalidateBoard(const QRect& pixels) {
    BoardDirty += pixels & WholeBoard;
}

void TMainForm::InvalidateFigure(const HFigura& figure) {
    InvalidateBoard(BoardDrawing::FigureRect(figure));
}

void TMainForm::UpdateBoard(const POrderList<HFigura>& figures) {
    if (!BoardCanvasReady()) { // a new screen, or nothing drawn yet
        DrawBoard(figures);
        return;
    }
    const QRegion dirty = BoardDirty;
    BoardDirty = QRegion();
    if (dirty.isEmpty())
        return;
    if (dirty.rectCount() > MaxPiecesOfAnUpdate) {
        PaintBoardArea(figures, dirty.boundingRect());
        AreaImage->update(dirty.boundingRect());
        return;
    }
    for (const QRect& piece : dirty)
        PaintBoardArea(figures, piece);
    AreaImage->update(dirty);
}

void TMainForm::ShowHeldFigureChange(const HFigura* figure, const QRect& before) {
    // Only that figure's cells changed: its place before and after is all there is to paint.
    if (!figure) {
        DrawBoard(BoardFigures);
        return;
    }
    InvalidateBoard(before);
    InvalidateFigure(*figure);
    UpdateBoard(BoardFigures);
}

void TMainForm::AreaImageMouseDown(QObject*, TMouseButton button, int x, int y) {
    const bool marked = DropRefusedMark();
    const HFigura* held = DraggedFigure;
    const QRect before = held ? BoardDrawing::FigureRect(*held) : QRect();
    const TPressResult press = Press(CellOfPixel(x, y), button);
    if (press.KeyDrop.Changed()) {
        // A keyboard drag ended by the press: shown as its drop, then what the press did.
        FinishDrop(press.KeyDrop);
        if (press.KeyDrop.Won)
            return;
        if (DraggedFigure)
            DrawBoard(BoardFigures);
        return;
    }
    if (marked) {
        DrawBoard(BoardFigures);
        UpdatePlayItems();
        return;
    }
    if (!press.Changed && held == DraggedFigure)
        return;
    // A press changes at most the figure held before it (turned, or put back before a pick)
    // and the one it picks, which lights up.
    if (held) {
        InvalidateBoard(before);
        InvalidateFigure(*held);
    }
    if (DraggedFigure)
        InvalidateFigure(*DraggedFigure);
    UpdateBoard(BoardFigures);
}

void TMainForm::AreaImageMouseMove(QObject*, int x, int y) {
    const HFigura* held = DraggedFigure;
    if (!held)
        return;
    const QRect before = BoardDrawing::FigureRect(*held);
    if (PointerAt(CellOfPixel(x, y)))
        ShowHeldFigureChange(held, before);
}

void TMainForm::AreaImageMouseUp(QObject*, TMouseButton button, int, int) {
    FinishDrop(ReleaseButton(button));
}

void TMainForm::AreaImageMouseWheel(QObject*, int x, int y, int delta) {
    const bool marked = DropRefusedMark();
    const HFigura* held = DraggedFigure;
    const QRect before = held ? BoardDrawing::FigureRect(*held) : QRect();
    const bool turned = WheelAt(CellOfPixel(x, y), delta) != 0;
    if (marked)
        DrawBoard(BoardFigures);
    else if (turned)
        ShowHeldFigureChange(held, before);
}

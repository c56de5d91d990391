// SPDX-License-Identifier: GPL-3.0-or-later
// The window's board: drawing the figures and passing the mouse to the board's rules
#include "app/Controls.h"
#include "app/MainUnit.h"
#include "boardview/BoardDrawing.h"
#include "boardview/ChipTiles.h"
#include "boardview/QtBoardInput.h"

#include <QPainter>
#include <QTimer>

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
    // The board's own figures carry the marks of play; any other list is drawn plainly.
    if (&figures == &BoardFigures) {
        BoardDrawing::PaintPlay(canvas, *this, PlayTiles(int(canvas.devicePixelRatio())), area);
        return;
    }
    BoardDrawing::PaintGrid(canvas, area);
    for (std::int32_t i = 0; i < figures.Count(); ++i)
        DrawFigure(figures.Items(i), area);
}

void TMainForm::DrawBoard(const POrderList<HFigura>& figures) {
    // One screen lookup per repaint: the figures are painted at the ratio found here.
    const int ratio = AreaImage->CanvasRatio();
    if (FishkaImage->Image().isNull() || FishkaImage->Image().devicePixelRatio() != ratio)
        FishkaImage->SetImage(ChipTiles::Paint(ratio));
    AreaImage->Canvas(ratio);
    BoardDirty = QRegion();
    FShownFigures = &figures;
    PaintBoardArea(figures, WholeBoard);
    AreaImage->update();
}

void TMainForm::DrawFigure(const HFigura& figure) {
    DrawFigure(figure, WholeBoard);
}

void TMainForm::DrawFigure(const HFigura& figure, const QRect& area) {
    BoardDrawing::PaintFigure(AreaImage->Canvas(), FishkaImage->Image(), figure, area);
}

void TMainForm::InvalidateBoard(const QRegion& pixels) {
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

void TMainForm::ShowChange(const TBoardChange& change) {
    if (change.MarksSet & RefusedMark)
        RefusedTimer->start();
    else if (!RefusedMarkShown())
        RefusedTimer->stop();
    if (change.MarksSet & HintMark)
        HintTimer->start();
    else if (!HintShown())
        HintTimer->stop();
    if (change.Changed() && FShownFigures == &BoardFigures) {
        InvalidateBoard(BoardInput::RepaintOf(change));
        UpdateBoard(BoardFigures);
    }
    if (change.HistoryChanged)
        UpdateCommands();
    if (change.Won)
        LevelWon();
}

// The handlers hand the pointer's cell to the board's rules and show what they changed.

void TMainForm::AreaImageMouseDown(QObject*, TMouseButton button, int x, int y) {
    ShowChange(InputPress(CellOfPixel(x, y), button));
}

void TMainForm::AreaImageMouseMove(QObject*, int x, int y) {
    ShowChange(InputMove(CellOfPixel(x, y)));
}

void TMainForm::AreaImageMouseUp(QObject*, TMouseButton button, int, int) {
    ShowChange(InputRelease(button));
}

void TMainForm::AreaImageMouseWheel(QObject*, int x, int y, int delta) {
    ShowChange(InputWheel(CellOfPixel(x, y), delta));
}

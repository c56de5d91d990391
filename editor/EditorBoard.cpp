// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the editor's boards as the game does, and painting the pattern with the mouse
#include "editor/EditorBoard.h"

#include "boardview/BoardDrawing.h"
#include "boardview/ChipTiles.h"
#include "editor/SetDocument.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

// Keeps a list of figures and a zoom, and paints both into an off-screen image that goes to the
// widget or out through Picture. The pattern board adds the mouse: a point becomes a cell in
// CellAt, the cell goes to the stroke, and the picture follows only when the document reports
// PatternChanged and Refresh hands the pattern back as a figure. Mouse handlers therefore never
// touch the shown figures themselves.
TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {
    setFixedSize(BoardPixelWidth, BoardPixelHeight);
}

QSize TBoardView::sizeHint() const {
    return size();
}

void TBoardView::SetScale(double scale) {
    // Zero, a negative number and NaN all fall back to 1.0, so CellAt can divide by the zoom.
    FScale = scale > 0 ? scale : 1.0;
    setFixedSize(int(std::lround(BoardPixelWidth * FScale)),
                 int(std::lround(BoardPixelHeight * FScale)));
    update();
}

void TBoardView::ShowFigures(const POrderList<HFigura>& figures) {
    FFigures.Assign(figures);
    update();
}

void TBoardView::Repaint(QImage& canvas) const {
    // The tile size comes from the canvas, and the tiles are painted again only when it changes:
    // 400 / 16 gives 25 for Picture.
    const int tile = canvas.width() / BoardColumns;
    if (FTiles.isNull() || FTiles.height() != tile)
        FTiles = ChipTiles::PaintSized(tile);
    BoardDrawing::PaintGrid(canvas);
    for (std::int32_t i = 0; i < FFigures.Count(); ++i)
        BoardDrawing::PaintFigure(canvas, FTiles, FFigures.Items(i));
}

QImage TBoardView::Picture() const {
    QImage canvas(BoardPixelWidth, BoardPixelHeight, QImage::Format_RGB32);
    Repaint(canvas);
    return canvas;
}

void TBoardView::paintEvent(QPaintEvent*) {
    // A fractional screen ratio is rounded up: at 1.25 and zoom 1 the ratio is 2, a tile 50 pixels
    // and the canvas 800 x 900, laid out as 400 x 450.
    const int ratio = std::max(1, int(std::ceil(devicePixelRatioF())));
    // Cells of whole device pixels at the zoom: drawn at that size, not enlarged.
    const int tile = std::max(1, int(std::lround(CellPixels * FScale * ratio)));
    QImage canvas(BoardColumns * tile, BoardRows * tile, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    Repaint(canvas);
    QPainter painter(this);
    painter.drawImage(0, 0, canvas);
    painter.scale(FScale, FScale);
    PaintOver(painter);
}

void TBoardView::PaintOver(QPainter&) {}

HPos TBoardView::CellAt(QPointF point) const {
    // In board pixels whatever the zoom, so a cell is found as at 100%.
    const auto cell = [this](qreal v) {
        // Floor, not a cast: 3 pixels left of the board gives cell -1, where truncation would give
        // 0.
        return static_cast<std::int32_t>(std::floor(std::floor(v / FScale) / CellPixels));
    };
    return {cell(point.x()), cell(point.y())};
}

TPatternBoard::TPatternBoard(TSetDocument* document, QWidget* parent)
    : TBoardView(parent), FDocument(document), FStroke(*document) {
    // Without tracking, moves arrive only while a button is held, and Hovered would miss plain
    // pointing.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    connect(document, &TSetDocument::PatternChanged, this, &TPatternBoard::Refresh);
    Refresh();
}

void TPatternBoard::Refresh() {
    POrderList<HFigura> figures{100};
    const HFigura pattern = FDocument->State().Pattern();
    if (pattern.Count() > 0)
        figures.Add(pattern);
    ShowFigures(figures);
}

void TPatternBoard::PaintOver(QPainter& painter) {
    // Cells a pattern may not use: a light veil with a diagonal hatch.
    const QColor veil(96, 96, 96, 70);
    const int c = CellPixels;
    painter.setPen(Qt::NoPen);
    for (int y = 0; y < BoardRows; ++y)
        for (int x = 0; x < BoardColumns; ++x) {
            if (TSetState::CellAllowed(HPos(x, y)))
                continue;
            // One pixel in from the cell's top and left, so the grid lines there stay uncovered.
            const QRect r(x * c + 1, y * c + 1, c - 1, c - 1);
            painter.fillRect(r, veil);
            painter.fillRect(r, QBrush(QColor(96, 96, 96, 60), Qt::BDiagPattern));
        }
}

void TPatternBoard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    FStroke.Begin(CellAt(event->position()));
}

void TPatternBoard::mouseMoveEvent(QMouseEvent* event) {
    const HPos cell = CellAt(event->position());
    emit Hovered(cell);
    if (event->buttons() & Qt::LeftButton)
        FStroke.Continue(cell);
}

void TPatternBoard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FStroke.End();
}

void TPatternBoard::leaveEvent(QEvent*) {
    emit Hovered(HPos(-1, -1));
}

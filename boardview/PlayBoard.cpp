// SPDX-License-Identifier: GPL-3.0-or-later
// The board in play as a widget: its drawing, its repaint of what changed, its input and marks
#include "boardview/PlayBoard.h"

#include "boardview/ChipTiles.h"
#include "boardview/QtBoardInput.h"
#include "game/GameBoard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Beyond this many pieces the region is painted as its bounding box.
constexpr int MaxPiecesOfAnUpdate = 8;

// The board pixel under the pointer at the zoom; fractions arise on scaled screens too.
QPoint PixelOf(const QPointF& p, double scale) {
    // Flooring rather than a bare cast keeps a pointer just left of or above the board negative:
    // -0.5 becomes -1, where a cast would give 0. At zoom 1.5, x = 37.6 becomes 25.
    return {static_cast<int>(std::floor(p.x() / scale)),
            static_cast<int>(std::floor(p.y() / scale))};
}

// The parent owns the timer. Starting it while it runs begins the interval afresh, so a mark set
// again gets its full time.
QTimer* MarkTimer(QObject* parent, const char* name, int ms) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setSingleShot(true);
    timer->setInterval(ms);
    return timer;
}

} // namespace

// The board is kept by reference and has to outlive the widget.
TPlayBoard::TPlayBoard(TGameBoard& board, QWidget* parent)
    : QWidget(parent), FBoard(board),
      FRefusedTimer(MarkTimer(this, "RefusedTimer", BoardInput::RefusedMarkMs)),
      FHintTimer(MarkTimer(this, "HintTimer", BoardInput::HintMarkMs)) {
    setFixedSize(BoardPixelWidth, BoardPixelHeight);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover all it is asked for from the
    // canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(FRefusedTimer, &QTimer::timeout, this, &TPlayBoard::EndRefusedMark);
    connect(FHintTimer, &QTimer::timeout, this, &TPlayBoard::EndHintMark);
}

// The 0.01 absorbs rounding noise in the reported ratio: 1.25 gives 2, but 2.001 still gives 2
// rather than 3.
int TPlayBoard::CanvasRatioFor(qreal screenRatio) {
    // A fractional screen gets the next whole ratio, scaled down smoothly when shown.
    return std::max(1, static_cast<int>(std::ceil(screenRatio - 0.01)));
}

// Rounding happens once, per cell, so all cells are equally large. Zoom 1.25 at ratio 1 gives
// 31.25, hence 31; at ratio 2 it gives 62.5, hence 63.
int TPlayBoard::TilePixelsFor(double scale, int canvasRatio) {
    return std::max(1, static_cast<int>(std::lround(CellPixels * scale * canvasRatio)));
}

void TPlayBoard::SetScale(double scale) {
    // Zero and negative zooms are ignored: PixelOf divides by the scale.
    if (scale <= 0 || scale == FScale)
        return;
    // Set before Redraw, which takes its tile size from FScale.
    FScale = scale;
    setFixedSize(static_cast<int>(std::lround(BoardPixelWidth * scale)),
                 static_cast<int>(std::lround(BoardPixelHeight * scale)));
    Redraw();
    update();
}

QRect TPlayBoard::ToWidget(const QRect& board) const {
    // Rounding outward would turn an empty rectangle at a fractional place into a pixel: left 25,
    // right 24 at zoom 1.5 would give 37 to 37.
    if (board.isEmpty())
        return {};
    const auto down = [this](int v) { return static_cast<int>(std::floor(v * FScale)); };
    const auto up = [this](int v) { return static_cast<int>(std::ceil(v * FScale)); };
    // QRect's right and bottom are inclusive, so the far edge is scaled as right + 1 and then
    // stepped back. Board pixels 25 to 49 at zoom 1.5 become 37 to 74.
    return QRect(QPoint(down(board.left()), down(board.top())),
                 QPoint(up(board.right() + 1) - 1, up(board.bottom() + 1) - 1));
}

void TPlayBoard::SetTiles(const QImage& plain) {
    // The strip's height stands for its tile size. One of another height is replaced by the next
    // Prepare.
    FTiles.Plain = plain;
    emit TilesPainted(FTiles.Plain);
}

void TPlayBoard::Prepare(int tile) {
    const QSize size(BoardColumns * tile, BoardRows * tile);
    // A new QImage holds undefined pixels. Redraw, the caller, paints the whole canvas right after
    // this.
    if (FCanvas.size() != size) {
        FCanvas = QImage(size, QImage::Format_RGB32);
        // With this ratio a QPainter on the canvas works in board pixels: a tile of 50 gives ratio
        // 2, so 25 units fill 50 canvas pixels.
        FCanvas.setDevicePixelRatio(double(tile) / CellPixels);
    }
    if (FTiles.Plain.isNull() || FTiles.Plain.height() != tile) {
        FTiles.Plain = ChipTiles::PaintSized(tile);
        emit TilesPainted(FTiles.Plain);
    }
    // Held and Selected are always made together, so the height of Held answers for both.
    if (FTiles.Held.isNull() || FTiles.Held.height() != tile) {
        FTiles.Held = ChipTiles::PaintSized(tile, ChipTiles::Held);
        FTiles.Selected = ChipTiles::PaintSized(tile, ChipTiles::Selected);
    }
}

// Turns false when the zoom or the screen's ratio changes the tile size; partial repaints would
// then land on a canvas of the wrong size.
bool TPlayBoard::Ready() const {
    const int tile = TilePixels();
    return !FCanvas.isNull() && FCanvas.size() == QSize(BoardColumns * tile, BoardRows * tile) &&
           FTiles.Plain.height() == tile && FTiles.Held.height() == tile;
}

bool TPlayBoard::ShowsPlay() const {
    // Compares addresses, not contents: a copy of the board's figures counts as another list.
    return FShown == &FBoard.BoardFigures;
}

void TPlayBoard::Draw(const POrderList<HFigura>& figures) {
    // Only the address is kept, so the list has to live as long as it may be drawn again.
    FShown = &figures;
    Redraw();
    update();
}

void TPlayBoard::DrawAgain() {
    Redraw();
    update();
}

void TPlayBoard::Redraw() {
    // One screen lookup per drawing: the figures are painted at the size found here.
    Prepare(TilePixels());
    // A full drawing covers whatever was still waiting to be repainted.
    FDirty = QRegion();
    const auto paint = [this](const HFigura& figure) {
        if (FigureDrawer)
            FigureDrawer(figure);
        else
            PaintFigure(figure);
    };
    if (!FShown) { // nothing drawn yet: an empty board
        BoardDrawing::PaintGrid(FCanvas);
    } else if (ShowsPlay()) {
        BoardDrawing::PaintPlay(FCanvas, FBoard, FTiles,
                                [&](const HFigura& figure, const QImage& strip) {
                                    // FigureDrawer takes just the figure, so the strip chosen for
                                    // it travels to PaintFigure through this member.
                                    FStrip = &strip;
                                    paint(figure);
                                });
    } else {
        BoardDrawing::PaintGrid(FCanvas);
        FStrip = &FTiles.Plain;
        for (std::int32_t i = 0; i < FShown->Count(); ++i)
            paint(FShown->Items(i));
    }
    // The pointer holds for the drawing only; afterwards PaintFigure falls back to the plain
    // tiles.
    FStrip = nullptr;
}

void TPlayBoard::PaintFigure(const HFigura& figure) {
    BoardDrawing::PaintFigure(FCanvas, FStrip ? *FStrip : FTiles.Plain, figure);
}

void TPlayBoard::Repaint() {
    if (!Ready()) { // a new screen, or nothing drawn yet
        Redraw();
        update();
        return;
    }
    // Taken and emptied in one step, so the next change starts from a clean region.
    const QRegion dirty = std::exchange(FDirty, QRegion());
    if (dirty.isEmpty())
        return;
    // Each piece costs a PaintPlay call of its own; past the limit one larger call replaces them.
    if (dirty.rectCount() > MaxPiecesOfAnUpdate) {
        BoardDrawing::PaintPlay(FCanvas, FBoard, FTiles, dirty.boundingRect());
        update(ToWidget(dirty.boundingRect()));
        return;
    }
    // Pieces rounded outward may overlap in widget pixels; the region merges them into one update.
    QRegion shown;
    for (const QRect& piece : dirty) {
        BoardDrawing::PaintPlay(FCanvas, FBoard, FTiles, piece);
        shown += ToWidget(piece);
    }
    update(shown);
}

void TPlayBoard::Show(const TBoardChange& change) {
    // A mark set by this change starts or restarts its timer. One that is gone stops it, so no
    // late timeout follows. One still showing from an earlier step keeps its remaining time.
    if (change.MarksSet & RefusedMark)
        FRefusedTimer->start();
    else if (!FBoard.RefusedMarkShown())
        FRefusedTimer->stop();
    if (change.MarksSet & HintMark)
        FHintTimer->start();
    else if (!FBoard.HintShown())
        FHintTimer->stop();
    // While another list is shown the canvas stays as it is, yet the timers and signals still
    // follow the step.
    if (change.Changed() && ShowsPlay()) {
        FDirty += BoardInput::RepaintOf(change) & BoardDrawing::BoardArea;
        Repaint();
    }
    // Directly connected slots run inside these emits, so they come after the repaint and find the
    // canvas up to date.
    if (change.HistoryChanged)
        emit HistoryChanged();
    emit Stepped(change);
    if (change.Won)
        emit Won();
}

void TPlayBoard::Press(TMouseButton button, QPoint pixel) {
    Show(FBoard.InputPress(BoardInput::CellOf(pixel), button));
}

void TPlayBoard::Move(QPoint pixel) {
    Show(FBoard.InputMove(BoardInput::CellOf(pixel)));
}

void TPlayBoard::Release(TMouseButton button) {
    Show(FBoard.InputRelease(button));
}

void TPlayBoard::Wheel(QPoint pixel, int delta) {
    Show(FBoard.InputWheel(BoardInput::CellOf(pixel), delta));
}

bool TPlayBoard::Key(const QKeyEvent& event) {
    const std::optional<TBoardKey> key = BoardInput::KeyOf(event.key(), event.modifiers());
    if (!key)
        return false;
    // The first lookup decides whether the key belongs to the board, this one whether it counts.
    // Enter repeating while held passes the first and fails here: it is taken without a step.
    if (BoardInput::KeyOf(event))
        Show(FBoard.InputKey(*key));
    return true;
}

void TPlayBoard::EndRefusedMark() {
    // Going through Show repaints the cells the mark covered.
    Show(FBoard.EndRefused());
}

void TPlayBoard::EndHintMark() {
    Show(FBoard.EndHint());
}

void TPlayBoard::Leave() {
    Show(FBoard.LeaveLevel());
}

// QWidget::event moves the focus on Tab before keyPressEvent is reached, hence the override here.
// A disabled board takes no keys.
bool TPlayBoard::event(QEvent* event) {
    // The board's keys, Tab among them, before Tab would move the focus on.
    if (event->type() == QEvent::KeyPress && isEnabled() && Key(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TPlayBoard::paintEvent(QPaintEvent* event) {
    // Redraws without update(), which would schedule another paint from within this one.
    if (!Ready())
        Redraw();
    QPainter painter(this);
    const int ratio = CanvasRatio();
    // The plain copy below needs canvas and device pixels to match one to one. Screen ratio 1.25
    // fails with a canvas ratio of 2; so does zoom 1.25 at ratio 1, where 16 columns of 31 make
    // 496 pixels for a widget 500 wide. The canvas is then stretched over the whole widget.
    if (ratio != devicePixelRatioF() || FCanvas.size() != size() * ratio) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), FCanvas);
        return;
    }
    // Only what was asked for: a drag step repaints a few cells, not the whole board. The
    // canvas has the widget's size in device pixels, so each piece is copied as it is.
    for (const QRect& piece : event->region())
        painter.drawImage(QRectF(piece), FCanvas,
                          QRectF(QPointF(piece.topLeft()) * ratio, QSizeF(piece.size()) * ratio));
}

void TPlayBoard::mousePressEvent(QMouseEvent* event) {
    if (const auto button = BoardInput::ButtonOf(event->button()))
        emit Pressed(*button, PixelOf(event->position(), FScale));
}

void TPlayBoard::mouseMoveEvent(QMouseEvent* event) {
    emit Moved(PixelOf(event->position(), FScale));
}

void TPlayBoard::mouseReleaseEvent(QMouseEvent* event) {
    if (const auto button = BoardInput::ButtonOf(event->button()))
        emit Released(*button, PixelOf(event->position(), FScale));
}

void TPlayBoard::wheelEvent(QWheelEvent* event) {
    int delta = event->angleDelta().y();
    // A desktop set to scroll the other way hands the delta over turned round.
    if (event->inverted())
        delta = -delta;
    // Accepted even when delta is 0, as in a purely sideways scroll, so the parent does not scroll
    // instead.
    event->accept();
    if (delta != 0)
        emit Wheeled(PixelOf(event->position(), FScale), delta);
}

namespace PlayMarks {

QRect Refused(const TGameBoard& board) {
    return BoardDrawing::CellsRect(board.Refused().Place);
}

QRect Hint(const TGameBoard& board) {
    return BoardDrawing::CellsRect(board.ShownHint().Place);
}

QRect Selection(const TGameBoard& board) {
    // Selected is an index into the figures; one outside the list means no selection and must not
    // reach Items.
    if (board.Selected < 0 || board.Selected >= board.BoardFigures.Count())
        return {};
    const HFigura& figure = board.BoardFigures.Items(board.Selected);
    std::vector<HPos> cells;
    for (std::int32_t k = 0; k < figure.Count(); ++k)
        cells.push_back(figure.Items(k));
    return BoardDrawing::CellsRect(cells);
}

QList<QRect> All(const TGameBoard& board) {
    QList<QRect> rects;
    // Hidden marks are left out, so a position in the result does not tell which mark it is.
    for (const QRect& r : {Refused(board), Hint(board), Selection(board)})
        if (!r.isEmpty())
            rects << r;
    return rects;
}

} // namespace PlayMarks

// SPDX-License-Identifier: GPL-3.0-or-later
// The trial's board: a level dealt as the game deals it, played with the game's rules and input.
#include "editor/TrialBoard.h"

#include "boardview/ChipTiles.h"
#include "boardview/QtBoardInput.h"
#include "game/GameBoard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

QPoint PixelOf(const QPointF& p) {
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

TTrialBoard::TTrialBoard(TGameBoard& board, QWidget* parent)
    : QWidget(parent), FBoard(board), FRefusedTimer(new QTimer(this)) {
    setFixedSize(BoardPixelWidth, BoardPixelHeight);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    FRefusedTimer->setSingleShot(true);
    FRefusedTimer->setInterval(BoardInput::RefusedMarkMs);
    connect(FRefusedTimer, &QTimer::timeout, this, [this] { Show(FBoard.EndRefused()); });
}

QSize TTrialBoard::sizeHint() const {
    return {BoardPixelWidth, BoardPixelHeight};
}

const POrderList<HFigura>& TTrialBoard::Figures() const {
    return FBoard.BoardFigures;
}

void TTrialBoard::Dealt() {
    FRefusedTimer->stop();
    FPlaying = FBoard.BoardFigures.Count() > 0;
    update();
}

const BoardDrawing::TPlayTiles& TTrialBoard::Tiles(int ratio) const {
    if (FTiles.Plain.isNull() || int(FTiles.Plain.devicePixelRatio()) != ratio) {
        FTiles.Plain = ChipTiles::Paint(ratio);
        FTiles.Held = ChipTiles::Paint(ratio, ChipTiles::Held);
        FTiles.Selected = ChipTiles::Paint(ratio, ChipTiles::Selected);
    }
    return FTiles;
}

QImage TTrialBoard::Picture() const {
    QImage canvas(BoardPixelWidth, BoardPixelHeight, QImage::Format_RGB32);
    BoardDrawing::PaintPlay(canvas, FBoard, Tiles(1));
    return canvas;
}

void TTrialBoard::paintEvent(QPaintEvent*) {
    const int ratio = std::max(1, int(std::ceil(devicePixelRatioF() - 0.01)));
    QImage canvas(BoardPixelWidth * ratio, BoardPixelHeight * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    BoardDrawing::PaintPlay(canvas, FBoard, Tiles(ratio));
    QPainter painter(this);
    painter.drawImage(0, 0, canvas);
}

void TTrialBoard::Show(const TBoardChange& change) {
    if (change.MarksSet & RefusedMark)
        FRefusedTimer->start();
    else if (!FBoard.RefusedMarkShown())
        FRefusedTimer->stop();
    if (change.Changed())
        update(BoardInput::RepaintOf(change));
    if (change.Won && FPlaying) {
        // As a won level in the game: nothing held, selected or marked any more.
        FPlaying = false;
        FRefusedTimer->stop();
        FBoard.LeaveLevel();
        update();
        emit Won();
    }
}

void TTrialBoard::mousePressEvent(QMouseEvent* event) {
    const auto button = BoardInput::ButtonOf(event->button());
    if (FPlaying && button)
        Show(FBoard.InputPress(BoardInput::CellOf(PixelOf(event->position())), *button));
}

void TTrialBoard::mouseMoveEvent(QMouseEvent* event) {
    if (FPlaying)
        Show(FBoard.InputMove(BoardInput::CellOf(PixelOf(event->position()))));
}

void TTrialBoard::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = BoardInput::ButtonOf(event->button());
    if (FPlaying && button)
        Show(FBoard.InputRelease(*button));
}

void TTrialBoard::wheelEvent(QWheelEvent* event) {
    int delta = event->angleDelta().y();
    // A desktop set to scroll the other way hands the delta over turned round.
    if (event->inverted())
        delta = -delta;
    event->accept();
    if (FPlaying && delta != 0)
        Show(FBoard.InputWheel(BoardInput::CellOf(PixelOf(event->position())), delta));
}

bool TTrialBoard::event(QEvent* event) {
    // The board's keys, Tab among them, before Tab would move the focus on.
    if (event->type() == QEvent::KeyPress && FPlaying) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const auto board = BoardInput::KeyOf(key->key(), key->modifiers())) {
            // Enter held down would pick and drop by turns: only its first press counts.
            if (BoardInput::KeyOf(*key))
                Show(FBoard.InputKey(*board));
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

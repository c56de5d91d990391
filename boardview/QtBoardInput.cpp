// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's input in the board's terms, and the board pixels a change of play repaints.

#include "boardview/QtBoardInput.h"
#include "game/BoardGeometry.h"

#include <QKeyEvent>
#include <QRect>

#include <algorithm>

namespace BoardInput {

std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::mbLeft;
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    // An empty result makes the widget's mouse handlers emit nothing.
    default:
        return std::nullopt;
    }
}

HPos CellOf(const QPoint& pixel) {
    return CellOfPixel(pixel.x(), pixel.y());
}

std::optional<TBoardKey> KeyOf(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad modifier is not among these, so the keypad's Enter and arrows still work.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    // Shift matters for Tab and R alone; Shift+Left is still Left.
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_Left:
        return TBoardKey::Left;
    case Qt::Key_Right:
        return TBoardKey::Right;
    case Qt::Key_Up:
        return TBoardKey::Up;
    case Qt::Key_Down:
        return TBoardKey::Down;
    case Qt::Key_Tab:
        return shift ? TBoardKey::Previous : TBoardKey::Next;
    // Qt commonly reports Shift+Tab as Backtab, so both forms lead to Previous.
    case Qt::Key_Backtab:
        return TBoardKey::Previous;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TBoardKey::PickOrDrop;
    case Qt::Key_R:
        return shift ? TBoardKey::TurnBack : TBoardKey::Turn;
    case Qt::Key_Escape:
        return TBoardKey::PutBack;
    default:
        return std::nullopt;
    }
}

std::optional<TBoardKey> KeyOf(const QKeyEvent& event) {
    // Just Enter is held back: arrows, Tab and R repeat while held down.
    if (event.isAutoRepeat() && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter))
        return std::nullopt;
    return KeyOf(event.key(), event.modifiers());
}

namespace {

// The box of a group of cells in board pixels, cut to the board; far-off cells are kept
// within reach of int.
QRect BoxOf(const std::vector<HPos>& cells) {
    // front() needs at least one cell. A figure with no cells before or after adds nothing to the
    // region.
    if (cells.empty())
        return {};
    // The wide type keeps right + 1 and the product with CellPixels from overflowing int.
    qint64 left = cells.front().X, top = cells.front().Y, right = left, bottom = top;
    for (const HPos& c : cells) {
        left = std::min<qint64>(left, c.X);
        top = std::min<qint64>(top, c.Y);
        right = std::max<qint64>(right, c.X);
        bottom = std::max<qint64>(bottom, c.Y);
    }
    const auto pixel = [](qint64 cell) {
        // The limit lies far outside the board, so the cut below gives the same result: cell
        // 100000 would be pixel 2500000 and becomes 1048576.
        return int(std::clamp<qint64>(cell * CellPixels, -(1 << 20), 1 << 20));
    };
    // The far edge is the start of the next cell less one. Cells (2,3) and (3,3) give 50 to 99
    // across and 75 to 99 down.
    const QRect box(QPoint(pixel(left), pixel(top)),
                    QPoint(pixel(right + 1) - 1, pixel(bottom + 1) - 1));
    // A box wholly off the board comes out empty.
    return box & QRect(0, 0, BoardPixelWidth, BoardPixelHeight);
}

} // namespace

QRegion RepaintOf(const TBoardChange& change) {
    QRegion region;
    // The old box wipes the figure from where it was, the new one shows it where it is. A box may
    // also take in cells of neighbouring figures, so whoever repaints it has to draw those too.
    for (const TFigureChange& figure : change.Figures) {
        region += BoxOf(figure.Before);
        region += BoxOf(figure.After);
    }
    // A mark's cells may lie apart: each cell on its own.
    for (const HPos& c : change.MarkCells)
        region += BoxOf({c});
    return region;
}

} // namespace BoardInput

/*
 * Shows a stored canvas in a widget and forwards mouse events to the form's board handlers.
 * Painters get the canvas through Canvas(ratio), and paintEvent stretches it over the widget,
 * making an empty grid first if there is none. The form is called without a check, so it must be
 * valid whenever a mouse event arrives.
 */
#include "app/BoardImage.h"

#include "app/BoardDrawing.h"
#include "app/MainUnit.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>

namespace {

// Other buttons give no value, and their presses and releases are dropped.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

// The board pixel under the pointer; fractions only arise on scaled screens.
QPoint PixelOf(const QMouseEvent* event) {
    // Floor, because a cast alone would turn -0.4 into 0, a pixel on the board, instead of -1.
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

TBoardImage::TBoardImage(TMainForm* form, QWidget* parent) : QWidget(parent), FForm(form) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int TBoardImage::CanvasRatio() const {
    // Whole ratios keep every line on device pixels; a fractional screen gets the next whole
    // ratio, scaled down smoothly when shown.
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatioF() - 0.01)));
}

QImage& TBoardImage::Canvas(int devicePixelRatio) {
    const QSize size = this->size() * devicePixelRatio;
    // A new size or ratio discards the old picture, and the new image's pixels are uninitialised
    // until the caller paints them all.
    if (FCanvas.size() != size || FCanvas.devicePixelRatio() != devicePixelRatio) {
        FCanvas = QImage(size, QImage::Format_RGB32);
        FCanvas.setDevicePixelRatio(devicePixelRatio);
    }
    return FCanvas;
}

void TBoardImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (FCanvas.isNull()) // nothing drawn yet: an empty board
        BoardDrawing::PaintGrid(Canvas(CanvasRatio()));
    // On a 1.5 screen the canvas has ratio 2 and is shrunk to three quarters here.
    if (FCanvas.devicePixelRatio() != devicePixelRatioF())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), FCanvas);
}

void TBoardImage::mousePressEvent(QMouseEvent* event) {
    if (const auto button = ButtonOf(event->button())) {
        const QPoint p = PixelOf(event);
        FForm->AreaImageMouseDown(this, *button, p.x(), p.y());
    }
}

void TBoardImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = PixelOf(event);
    FForm->AreaImageMouseMove(this, p.x(), p.y());
}

void TBoardImage::mouseReleaseEvent(QMouseEvent* event) {
    if (const auto button = ButtonOf(event->button())) {
        const QPoint p = PixelOf(event);
        FForm->AreaImageMouseUp(this, *button, p.x(), p.y());
    }
}

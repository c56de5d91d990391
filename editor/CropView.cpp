// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the crop view, and moving and resizing its frame by mouse and keys
#include "editor/CropView.h"

#include "setfile/PhotoFit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Draws a picture scaled into the widget with a crop frame over it, and turns mouse drags and key
// presses into new frames. The frame is held in source pixels; PictureOnScreen and Scale relate
// those to widget pixels for painting and input alike. A press records the grip, the pointer and
// the frame, and moves with the button held work out a new frame from that record. Mouse and keys
// both hand their result to Change, which constrains it, stores it and emits FrameChanged.
// SetFrame emits nothing, so an owner can answer FrameChanged with it without starting a loop.
constexpr double GripSize = 12;

} // namespace

TCropView::TCropView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TCropView::SetPicture(const QImage& preview, QSize sourceSize, QSize aspect) {
    // The same picture again (shown anew as its frame moves) keeps a drag going.
    if (preview.cacheKey() == FPreview.cacheKey() && sourceSize == FSourceSize && aspect == FAspect)
        return;
    FPreview = preview;
    FSourceSize = sourceSize;
    FAspect = aspect;
    // The recorded press belongs to the old picture, so the drag ends here; the signal keeps
    // DragStarted and DragFinished paired for listeners.
    if (FGrip != TGrip::None) {
        FGrip = TGrip::None;
        emit DragFinished();
    }
    update();
}

void TCropView::SetFrame(QRect frame) {
    FFrame = frame;
    update();
}

QRectF TCropView::PictureOnScreen() const {
    if (FSourceSize.isEmpty())
        return {};
    // Leaves 8 pixels on each side. A 4000 x 3000 source in a 420 x 460 widget gets 404 x 444, is
    // shown at 404 x 303 from (8, 78.5), and Scale is then 0.101.
    const QSizeF area = QSizeF(size()) - QSizeF(16, 16);
    QSizeF shown = QSizeF(FSourceSize).scaled(area, Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

double TCropView::Scale() const {
    return FSourceSize.isEmpty() ? 1.0 : PictureOnScreen().width() / FSourceSize.width();
}

QRect TCropView::FrameOnScreen() const {
    const QRectF picture = PictureOnScreen();
    const double s = Scale();
    return QRectF(picture.left() + FFrame.x() * s, picture.top() + FFrame.y() * s,
                  FFrame.width() * s, FFrame.height() * s)
        .toAlignedRect();
}

// Corners are tried before the inside, within GripSize both ways, so a corner can be caught from
// outside the frame too. On a frame so small that the corners overlap, the first one tested wins.
TCropView::TGrip TCropView::GripAt(QPointF p) const {
    if (FFrame.isEmpty())
        return TGrip::None;
    const QRectF f = FrameOnScreen();
    const auto near = [&](QPointF corner) {
        return std::abs(p.x() - corner.x()) <= GripSize && std::abs(p.y() - corner.y()) <= GripSize;
    };
    if (near(f.topLeft()))
        return TGrip::TopLeft;
    if (near(f.topRight()))
        return TGrip::TopRight;
    if (near(f.bottomLeft()))
        return TGrip::BottomLeft;
    if (near(f.bottomRight()))
        return TGrip::BottomRight;
    return f.contains(p) ? TGrip::Move : TGrip::None;
}

void TCropView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (FPreview.isNull()) {
        painter.setPen(palette().color(QPalette::BrightText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("Нет картинки"));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF picture = PictureOnScreen();
    painter.drawImage(picture, FPreview);
    if (FFrame.isEmpty())
        return;
    const QRectF frame = FrameOnScreen();
    // Two nested rectangles in one path under Qt's default odd-even fill: the frame is covered
    // twice and stays clear, and only the picture around it is darkened.
    QPainterPath outside;
    outside.addRect(picture);
    outside.addRect(frame);
    painter.fillPath(outside, QColor(0, 0, 0, 140));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(frame);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DashLine));
    for (int i = 1; i < 3; ++i) { // thirds, a help for placing the subject
        painter.drawLine(QPointF(frame.left() + frame.width() * i / 3, frame.top()),
                         QPointF(frame.left() + frame.width() * i / 3, frame.bottom()));
        painter.drawLine(QPointF(frame.left(), frame.top() + frame.height() * i / 3),
                         QPointF(frame.right(), frame.top() + frame.height() * i / 3));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    for (const QPointF c :
         {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
        painter.drawRect(QRectF(c - QPointF(5, 5), QSizeF(10, 10)));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // The white brush of the corner squares is still set and would fill the whole widget.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TCropView::Change(QRect frame) {
    frame = PhotoFit::ConstrainFrame(frame, FSourceSize, FAspect);
    // Compared after constraining, so a drag that no longer alters the frame neither repaints nor
    // emits.
    if (frame == FFrame)
        return;
    FFrame = frame;
    update();
    emit FrameChanged(frame);
}

void TCropView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (FGrip != TGrip::None)
        emit DragFinished(); // its release never came
    FGrip = GripAt(event->position());
    FPressAt = event->position();
    FPressFrame = FFrame;
    if (FGrip != TGrip::None)
        emit DragStarted();
}

void TCropView::mouseMoveEvent(QMouseEvent* event) {
    if (FGrip == TGrip::None || !(event->buttons() & Qt::LeftButton)) {
        switch (GripAt(event->position())) {
        case TGrip::TopLeft:
        case TGrip::BottomRight:
            setCursor(Qt::SizeFDiagCursor);
            break;
        case TGrip::TopRight:
        case TGrip::BottomLeft:
            setCursor(Qt::SizeBDiagCursor);
            break;
        case TGrip::Move:
            setCursor(Qt::SizeAllCursor);
            break;
        case TGrip::None:
            unsetCursor();
        }
        return;
    }
    const double s = Scale();
    // Measured from the press, not from the last move, so rounding to whole source pixels does not
    // add up over a drag.
    const QPointF delta = (event->position() - FPressAt) / s;
    const QRect f = FPressFrame;
    if (FGrip == TGrip::Move) {
        Change(f.translated(int(std::lround(delta.x())), int(std::lround(delta.y()))));
        return;
    }
    // A corner moves; the opposite one stays. The width decides, the height follows.
    const bool left = FGrip == TGrip::TopLeft || FGrip == TGrip::BottomLeft;
    const bool top = FGrip == TGrip::TopLeft || FGrip == TGrip::TopRight;
    const double dx = left ? -delta.x() : delta.x();
    const double dy = top ? -delta.y() : delta.y();
    // Follow whichever way the pointer moved further, measured in frame proportions.
    const double dyAsWidth = dy * FAspect.width() / FAspect.height();
    // At proportions 3:4 a dy of 40 equals a width of 30; against a dx of 20 the vertical move
    // decides and the frame grows by 30.
    const double grow = std::abs(dx) >= std::abs(dyAsWidth) ? dx : dyAsWidth;
    const QRect largest = PhotoFit::LargestFrame(FSourceSize, FAspect);
    // Not past the picture's edge on the moving side.
    const int roomX = left ? f.right() + 1 : FSourceSize.width() - f.left();
    const int roomY = top ? f.bottom() + 1 : FSourceSize.height() - f.top();
    // The range starts at 8, but the room left is applied after it and may take the width below
    // that, down to 1. At 3:4 a roomY of 400 allows a width of 300.
    int w = std::clamp(int(std::lround(f.width() + grow)), 8, largest.width());
    w = std::min<int>(w, roomX);
    w = std::min<int>(w, int(qint64(roomY) * FAspect.width() / FAspect.height()));
    w = std::max(w, 1);
    const int h = std::max(1, int(qint64(w) * FAspect.height() / FAspect.width()));
    // QRect::right() is the last column inside, so right() + 1 is the fixed edge: a frame at x 10
    // and width 100 ends at 110, and shrunk to 80 from the left it starts at 30.
    const int x = left ? f.right() + 1 - w : f.left();
    const int y = top ? f.bottom() + 1 - h : f.top();
    Change(QRect(x, y, w, h));
}

void TCropView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || FGrip == TGrip::None)
        return;
    FGrip = TGrip::None;
    emit DragFinished();
}

void TCropView::keyPressEvent(QKeyEvent* event) {
    // Arrows move the frame by a pixel of the screen, with Shift by ten; + and - resize it.
    if (FFrame.isEmpty())
        return QWidget::keyPressEvent(event);
    // At a scale of 0.25 a step is 4 source pixels, 40 with Shift; on an enlarged picture max
    // keeps the step from rounding to 0.
    const int step =
        std::max(1, int(std::lround((event->modifiers() & Qt::ShiftModifier ? 10 : 1) / Scale())));
    QRect f = FFrame;
    switch (event->key()) {
    case Qt::Key_Left:
        f.translate(-step, 0);
        break;
    case Qt::Key_Right:
        f.translate(step, 0);
        break;
    case Qt::Key_Up:
        f.translate(0, -step);
        break;
    case Qt::Key_Down:
        f.translate(0, step);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus: {
        // Twice the step, since the frame grows about its centre and each side moves by one step.
        // The height is derived from the new width, so the width must be set first.
        const int dw = event->key() == Qt::Key_Minus ? -2 * step : 2 * step;
        const QPoint centre = f.center();
        f.setWidth(std::max(1, f.width() + dw));
        f.setHeight(std::max(1, int(qint64(f.width()) * FAspect.height() / FAspect.width())));
        f.moveCenter(centre);
        break;
    }
    default:
        return QWidget::keyPressEvent(event);
    }
    Change(f);
}

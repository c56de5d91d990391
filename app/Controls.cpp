// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's own widgets: the image, the self-sizing scroll content and the sideways wheel
#include "app/Controls.h"

#include "app/Application.h"
#include "app/Pictures.h"

#include <QApplication>
#include <QChildEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

// An image passed in decoded wins over the decode argument. Otherwise WhenShown leaves FImage
// empty until Image() is first called, and Now decodes here.
void TImage::SetPicture(std::shared_ptr<const TJPEGImage> picture, TDecode decode, QImage decoded) {
    FPicture = std::move(picture);
    FDecodePending = decoded.isNull() && decode == TDecode::WhenShown;
    FImage = !decoded.isNull() ? std::move(decoded)
             : FDecodePending  ? QImage()
                               : ScreenImage(FPicture.get());
    // paintEvent tells a stale FScaled by its size alone, so a new picture of the same size would
    // still show the old pixels if this were not cleared.
    FScaled = QImage();
    update();
}

void TImage::SetScale(double scale) {
    if (scale == FScale)
        return;
    FScale = scale;
    FScaled = QImage();
    update();
}

void TImage::SetImage(const QImage& image) {
    FPicture.reset();
    // Without this, a decode still pending from SetPicture would make Image() overwrite the image
    // set here.
    FDecodePending = false;
    FImage = image;
    FScaled = QImage();
    update();
}

const QImage& TImage::Image() const {
    if (FDecodePending) {
        // Cleared before decoding, so the decode is tried once even when it yields a null image.
        FDecodePending = false;
        FImage = ScreenImage(FPicture.get());
    }
    return FImage;
}

void TImage::SetFramed(bool framed) {
    if (FFramed == framed)
        return;
    FFramed = framed;
    update();
}

void TImage::SetMark(const QString& text, bool fullVictory) {
    if (FMark == text && FMarkFull == fullVictory)
        return;
    FMark = text;
    FMarkFull = fullVictory;
    update();
}

namespace {

QFont MarkFont(const QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    font.setPixelSize(11);
    return font;
}

constexpr int MarkHeight = 16;
constexpr int MarkStar = 12;

} // namespace

QRect TImage::MarkRect() const {
    if (FMark.isEmpty())
        return {};
    // Four pixels of padding on each side, and for a full victory the star with a gap of 2. Text
    // 20 wide gives 20 + 8 + 14 = 42; in a control 100 wide the badge then starts at 100 - 42 - 3
    // = 55. paintEvent lays out the inside with the same numbers, so change both together.
    const int width =
        QFontMetrics(MarkFont(*this)).horizontalAdvance(FMark) + 8 + (FMarkFull ? MarkStar + 2 : 0);
    return {this->width() - width - 3, height() - MarkHeight - 3, width, MarkHeight};
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Image() carries out a pending decode, which is why FImage can be read directly below.
    if (!Image().isNull()) {
        const qreal ratio = devicePixelRatioF() * FScale;
        if (ratio == FImage.devicePixelRatio()) {
            painter.drawImage(QPoint(0, 0), FImage);
        } else {
            // From the picture's own pixels to the screen's, smoothly, once per size.
            const QSize size = (QSizeF(FImage.deviceIndependentSize()) * ratio).toSize();
            // The size is in device pixels. A picture 100 wide at zoom 1.5 on a screen of ratio 2
            // becomes 300 pixels, and tagged with ratio 2 it covers 150 logical ones.
            if (FScaled.size() != size) {
                FScaled = FImage.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                FScaled.setDevicePixelRatio(devicePixelRatioF());
            }
            painter.drawImage(QPoint(0, 0), FScaled);
        }
    }
    if (!FMark.isEmpty()) {
        // White on black in a white outline: seen on any photo, in any colours or none. Drawn,
        // not scaled from pixels, so it stays sharp at any screen scale.
        const QRect badge = MarkRect();
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::black);
        // A one-pixel pen is centred on its path, so the half-pixel inset makes the outline cover
        // whole pixels and stay inside the badge.
        painter.drawRoundedRect(QRectF(badge).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        QRect text = badge.adjusted(4, 0, -4, 0);
        if (FMarkFull) {
            // A five-pointed star: the full victory, told apart by its shape.
            const QPointF centre(text.left() + MarkStar / 2.0, badge.center().y() + 0.5);
            QPolygonF star;
            // Ten corners 36 degrees apart, outer and inner radius in turn. The first lies at -90
            // degrees, which is straight up because y grows downwards.
            for (int i = 0; i < 10; ++i) {
                const double radius = i % 2 ? MarkStar * 0.22 : MarkStar * 0.5;
                const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
                star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawPolygon(star);
            text.setLeft(text.left() + MarkStar + 2);
        }
        painter.setPen(Qt::white);
        painter.setFont(MarkFont(*this));
        painter.drawText(text, Qt::AlignCenter, FMark);
        painter.restore();
    }
    if (!FFramed)
        return;
    // Amber between dark lines, seen on any photo.
    auto frame = [&](int inset, int width, const QColor& colour) {
        // QRect's right() and bottom() are the last pixels inside, hence the + 1 for the far
        // strips: in a width of 100, a strip 1 wide starts at 99.
        const QRect r = rect().adjusted(inset, inset, -inset, -inset);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
        painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
        painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
        painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
    };
    const QColor dark(60, 40, 0);
    // The bands grow with the zoom but never vanish. At 1.5 a line is 2 pixels, so the dark, amber
    // and dark bands take pixels 0-1, 2-7 and 8-9 from the edge.
    const int line = std::max(1, static_cast<int>(std::lround(FScale)));
    frame(0, line, dark);
    frame(line, 3 * line, QColor(255, 190, 40));
    frame(4 * line, line, dark);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FPressed = true;
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the position has to be checked.
    const bool click = FPressed && rect().contains(event->position().toPoint());
    // Reset before the signal, since a handler may run a dialog's event loop before it returns.
    FPressed = false;
    if (click) // what the click starts may fail: shown here, not deep inside Qt
        TApplication::Guarded([this] { emit Clicked(); });
}

TScrollContent::TScrollContent(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
}

bool TScrollContent::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
        auto* child = static_cast<QChildEvent*>(event)->child();
        // While a child is being added or removed it may be only partly constructed, so
        // isWidgetType is asked rather than a cast to its class.
        if (event->type() == QEvent::ChildAdded && child->isWidgetType())
            child->installEventFilter(this);
        ScheduleFit();
    }
    return QWidget::event(event);
}

bool TScrollContent::eventFilter(QObject* watched, QEvent* event) {
    // These are the changes that alter what FitChildren reads: a child's geometry and whether it
    // is hidden. The event still goes on to the child.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        ScheduleFit();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TScrollContent::ScheduleFit() {
    if (FFitPending)
        return;
    FFitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct call of FitChildren in the meantime has cleared the flag, and the queued
            // call then has nothing left to do.
            if (FFitPending)
                FitChildren();
        },
        Qt::QueuedConnection);
}

void TScrollContent::FitChildren() {
    FFitPending = false;
    int right = 0;
    int bottom = 0;
    for (QObject* object : children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // isHidden, not isVisible: children of a content that is not on screen yet are not
        // visible, but they still need room.
        if (!child || child->isHidden() || child->isWindow())
            continue;
        // Measured from the origin, so a child at x 5 and 100 wide needs 105. With no child shown
        // the content shrinks to 0 by 0.
        right = std::max(right, child->geometry().right() + 1);
        bottom = std::max(bottom, child->geometry().bottom() + 1);
    }
    if (size() != QSize(right, bottom))
        resize(right, bottom);
}

void TSidewaysScrollArea::wheelEvent(QWheelEvent* event) {
    QScrollBar* across = horizontalScrollBar();
    const QScrollBar* down = verticalScrollBar();
    const bool pixels = !event->pixelDelta().isNull();
    const QPoint delta = pixels ? event->pixelDelta() : event->angleDelta();
    // A notch (120 eighths of a degree) moves as far as the desktop's wheel setting says.
    const int notch = QApplication::wheelScrollLines() * down->singleStep();
    // Up and down with less than a notch to go up or down: the content lies sideways, so
    // go there.
    int sideways = delta.x();
    // With 3 lines a notch and a single step of 20, a notch is 60: a vertical range of 40 turns
    // the wheel sideways, one of 60 does not. A sideways movement of the device's own is kept as
    // it is.
    if (down->maximum() - down->minimum() < notch && sideways == 0)
        sideways = delta.y();
    if (sideways == 0 || across->maximum() <= across->minimum()) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // Pixel deltas move the content one to one. Angles are multiplied before the division, so that
    // small turns count: 15 * 3 * 20 / 120 is 7, while 15 / 120 first would give 0.
    const int step = pixels
                         ? sideways
                         : sideways * QApplication::wheelScrollLines() * across->singleStep() / 120;
    // A positive delta moves towards the start, and setValue keeps the result within the bar's
    // range.
    across->setValue(across->value() - step);
    event->accept();
}

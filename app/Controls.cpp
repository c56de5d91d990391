#include "app/Controls.h"

#include "app/Pictures.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(const TGraphic* picture) {
    FPicture = picture;
    FImage = ImageOf(picture);
    update();
}

void TImage::SetImage(const QImage& image) {
    FPicture = nullptr;
    FImage = image;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (FImage.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), FImage);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FPressed = true;
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = FPressed && rect().contains(event->position().toPoint());
    FPressed = false;
    if (click)
        emit Clicked();
}

TScrollContent::TScrollContent(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
}

bool TScrollContent::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
        auto* child = static_cast<QChildEvent*>(event)->child();
        if (event->type() == QEvent::ChildAdded && child->isWidgetType())
            child->installEventFilter(this);
        FitChildren();
    }
    return QWidget::event(event);
}

bool TScrollContent::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        FitChildren();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TScrollContent::FitChildren() {
    int right = 0;
    int bottom = 0;
    for (QObject* object : children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isHidden() || child->isWindow())
            continue;
        right = std::max(right, child->geometry().right() + 1);
        bottom = std::max(bottom, child->geometry().bottom() + 1);
    }
    if (size() != QSize(right, bottom))
        resize(right, bottom);
}

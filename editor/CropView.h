// SPDX-License-Identifier: GPL-3.0-or-later
// A photo under a crop frame of fixed proportions that the author moves and resizes
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// A picture with a crop frame of fixed proportions over it: drag inside the frame to move
// it, drag a corner to resize it. Frames are in the source's pixels; the picture shown may
// be a smaller preview of it.
class TCropView : public QWidget {
    Q_OBJECT

public:
    explicit TCropView(QWidget* parent = nullptr);

    void SetPicture(const QImage& preview, QSize sourceSize, QSize aspect);
    void SetFrame(QRect frame);
    QRect Frame() const { return FFrame; }
    // Where the frame lies on the widget.
    QRect FrameOnScreen() const;

    QSize sizeHint() const override { return {420, 460}; }
    QSize minimumSizeHint() const override { return {200, 200}; }

signals:
    // The author moved or resized the frame (already kept within the picture).
    void FrameChanged(QRect frame);
    // A drag of the frame with the mouse begins and ends: its changes are one step.
    void DragStarted();
    void DragFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class TGrip { None, Move, TopLeft, TopRight, BottomLeft, BottomRight };
    QRectF PictureOnScreen() const;
    double Scale() const;
    TGrip GripAt(QPointF point) const;
    void Change(QRect frame);

    QImage FPreview;
    QSize FSourceSize;
    QSize FAspect{1, 1};
    QRect FFrame;
    TGrip FGrip = TGrip::None;
    QPointF FPressAt;
    QRect FPressFrame;
};

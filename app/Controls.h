// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's own widgets: the image control, which reports clicks by a signal, and the
// scroll box
#pragma once

#include <QImage>
#include <QScrollArea>
#include <QWidget>

#include <memory>

class TJPEGImage;

// An image control: shows its picture at natural size from the top left corner, clipped to
// the control, and reports a left click (press and release on it). The caller sets the cursor.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // Decoded at once, or first when it is painted or asked for: of very many thumbnails only
    // those the player scrolls to are ever decoded.
    // A picture decoded already (on another thread, say) is shown as it is.
    enum class TDecode { Now, WhenShown };
    void SetPicture(std::shared_ptr<const TJPEGImage> picture, TDecode decode = TDecode::Now,
                    QImage decoded = {});
    const TJPEGImage* Picture() const { return FPicture.get(); }

    // A picture made by the program itself rather than loaded from a set.
    void SetImage(const QImage& image);
    const QImage& Image() const;

    // The zoom: the picture is shown scaled smoothly from its own pixels (the control's size
    // is its owner's to set).
    void SetScale(double scale);

    // The keyboard's focus frame over the picture.
    void SetFramed(bool framed);
    bool Framed() const { return FFramed; }

    // The player's progress, drawn over the picture's lower right corner in black and white:
    // the text ("3/5"), with a star before it after a full victory. Empty: no mark.
    void SetMark(const QString& text, bool fullVictory);
    const QString& Mark() const { return FMark; }
    bool MarkFullVictory() const { return FMarkFull; }
    // Where the mark lies, in the control's pixels (empty without one).
    QRect MarkRect() const;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<const TJPEGImage> FPicture;
    mutable QImage FImage;
    mutable bool FDecodePending = false;
    // The picture at the zoom and the screen's ratio, made when first painted.
    double FScale = 1.0;
    mutable QImage FScaled;
    bool FPressed = false;
    bool FFramed = false;
    QString FMark;
    bool FMarkFull = false;
};

// The content of a scroll box: always just large enough to hold its child controls, so the
// box shows scroll bars when they reach beyond its visible part, whoever places them. The
// fitting waits for the event loop, so that placing many children costs one fit, not one per
// child; FitChildren fits at once.
class TScrollContent : public QWidget {
    Q_OBJECT

public:
    explicit TScrollContent(QWidget* parent = nullptr);
    void FitChildren();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleFit();
    bool FFitPending = false;
};

// A scroll box whose wheel also scrolls sideways: a wheel turned, or a touchpad swiped,
// where there is less than a notch of the wheel to scroll up or down moves the content left
// or right.
class TSidewaysScrollArea : public QScrollArea {
    Q_OBJECT

public:
    using QScrollArea::QScrollArea;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

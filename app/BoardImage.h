#pragma once

#include <QImage>
#include <QWidget>

class TMainForm;

// The board: shows the canvas that the board drawing paints and passes the mouse to the
// window's board handlers, with coordinates in board pixels as Qt delivers them (negative
// or beyond the board while a held button keeps the mouse).
class TBoardImage : public QWidget {
    Q_OBJECT

public:
    TBoardImage(TMainForm* form, QWidget* parent);

    // The canvas, in device pixels of the given ratio; made (empty) when the ratio changes.
    QImage& Canvas(int devicePixelRatio);
    const QImage& Canvas() const { return FCanvas; }
    // The device pixel ratio the board should be painted at on its current screen.
    int CanvasRatio() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TMainForm* FForm;
    QImage FCanvas;
};

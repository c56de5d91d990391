// SPDX-License-Identifier: GPL-3.0-or-later
// The board in play as a widget, shared by the game and the editor's trial
#pragma once

#include "boardview/BoardDrawing.h"
#include "game/BoardChange.h"
#include "model/HFigura.h"
#include "model/POrderList.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QTimer;
class TGameBoard;

// Shows a board's figures and hands the player's input to the board's rules. A full drawing
// comes from a list of figures: the board's own in play (the held figure and the selection in
// their highlights, the marks over them), any other list plainly. A step of play repaints only
// the board pixels it changed, with the pixels a full drawing gives. The mouse and the wheel
// are reported as signals, in board pixels (negative or beyond the board while a held button
// keeps the mouse); whoever connects them hands them on to Press, Move, Release and Wheel.
// Keys reach it when it has the focus, or through Key from its window.
class TPlayBoard : public QWidget {
    Q_OBJECT

public:
    explicit TPlayBoard(TGameBoard& board, QWidget* parent = nullptr);

    // The whole board drawn from the figures. Each figure goes through FigureDrawer when it is
    // set (it paints with PaintFigure), so a window can draw through an operation of its own.
    void Draw(const POrderList<HFigura>& figures);
    void PaintFigure(const HFigura& figure);
    std::function<void(const HFigura& figure)> FigureDrawer;
    // The list last drawn, drawn again whole (the look changed).
    void DrawAgain();
    // The rules it shows, and whether it shows their figures now (not the sample, say).
    const TGameBoard& Rules() const { return FBoard; }
    bool ShowsPlay() const;

    // The canvas in device pixels of the ratio it was last drawn at, and the plain tiles it is
    // drawn with, which may be given beforehand (painted on another thread). The mark timers
    // are its children "RefusedTimer" and "HintTimer".
    QImage& Canvas() { return FCanvas; }
    const QImage& Canvas() const { return FCanvas; }
    void SetTiles(const QImage& plain);
    // The device pixel ratio the board is painted at on its screen, and on a screen of the
    // given ratio: whole ratios keep every line on device pixels.
    int CanvasRatio() const { return CanvasRatioFor(devicePixelRatioF()); }
    static int CanvasRatioFor(qreal screenRatio);
    // The zoom: the widget is 400 x 450 times it, a cell 25 times it (whole pixels at every
    // step), and the canvas and tiles are drawn at that size, never enlarged. The mouse is
    // reported in board pixels whatever the zoom, so a cell is found as at 100%.
    void SetScale(double scale);
    double Scale() const { return FScale; }
    // Device pixels a cell takes on the canvas: 25 times the zoom times the canvas ratio.
    int TilePixels() const { return TilePixelsFor(FScale, CanvasRatio()); }
    static int TilePixelsFor(double scale, int canvasRatio);
    // Board pixels to the widget's own, outward.
    QRect ToWidget(const QRect& board) const;

    // Steps of play: each hands the input to the board's rules and shows what it changed
    // (other steps are shown with Show).
    void Press(TMouseButton button, QPoint pixel);
    void Move(QPoint pixel);
    void Release(TMouseButton button);
    void Wheel(QPoint pixel, int delta);
    // A key pressed: true when it is one of the board's keys, which it takes (Enter held down
    // would pick and drop by turns: only its first press counts).
    bool Key(const QKeyEvent& event);
    // The marks' time is up; their timers call these, a test may call them instead of waiting.
    void EndRefusedMark();
    void EndHintMark();
    // The level is won, given up or left: nothing held, selected or marked any more.
    void Leave();
    // What a step changed, shown: the pixels it touched repainted while the board shows its
    // figures, the marks' timers, and the signals.
    void Show(const TBoardChange& change);

signals:
    void Pressed(TMouseButton button, QPoint pixel);
    void Moved(QPoint pixel);
    void Released(TMouseButton button, QPoint pixel);
    // The vertical wheel: delta in eighths of a degree, positive when turned away from the
    // player, whatever way the desktop scrolls.
    void Wheeled(QPoint pixel, int delta);
    void Won();
    void HistoryChanged();
    // Every step shown, with what it changed (before Won).
    void Stepped(const TBoardChange& change);
    // The plain strip was painted anew (another screen ratio).
    void TilesPainted(const QImage& plain);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The canvas and the tiles at the size of a cell, made anew when it changed.
    void Prepare(int tile);
    bool Ready() const;
    void Redraw();
    void Repaint();

    TGameBoard& FBoard;
    QImage FCanvas;
    BoardDrawing::TPlayTiles FTiles;
    // The list last drawn: steps of play are shown only while it is the board's own figures.
    const POrderList<HFigura>* FShown = nullptr;
    const QImage* FStrip = nullptr; // the strip PaintFigure paints with
    QRegion FDirty;
    double FScale = 1.0;
    QTimer* FRefusedTimer;
    QTimer* FHintTimer;
};

// The board pixels each mark covers (empty when it is not shown): the refused place, the
// hinted place, the selected figure.
namespace PlayMarks {
QRect Refused(const TGameBoard& board);
QRect Hint(const TGameBoard& board);
QRect Selection(const TGameBoard& board);
QList<QRect> All(const TGameBoard& board);
} // namespace PlayMarks

// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's boards: one that shows figures, and the pattern board the author paints
#pragma once

#include "editor/PatternStroke.h"
#include "model/HFigura.h"
#include "model/POrderList.h"

#include <QImage>
#include <QWidget>

class TSetDocument;

// A board of 16 x 18 cells drawn as the game draws it: the grid and chip tiles.
class TBoardView : public QWidget {
    Q_OBJECT

public:
    explicit TBoardView(QWidget* parent = nullptr);

    void ShowFigures(const POrderList<HFigura>& figures);
    const POrderList<HFigura>& Figures() const { return FFigures; }
    // The picture as painted, in board pixels.
    QImage Picture() const;

    QSize sizeHint() const override;
    // The game's zoom: 400 x 450 times it, the tiles drawn at that size.
    void SetScale(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Drawn over the board, under nothing.
    virtual void PaintOver(QPainter& painter);
    // The cell under a point of the widget (may lie off the board).
    HPos CellAt(QPointF point) const;

private:
    void Repaint(QImage& canvas) const;

    POrderList<HFigura> FFigures{100};
    mutable QImage FTiles;
    double FScale = 1.0;
};

// The pattern board of the editor: paints and clears cells with the left button; cells
// that a pattern may not use are shaded.
class TPatternBoard : public TBoardView {
    Q_OBJECT

public:
    TPatternBoard(TSetDocument* document, QWidget* parent = nullptr);

signals:
    // The cell under the pointer, for the status bar; off the board when the pointer leaves.
    void Hovered(HPos cell);

protected:
    void PaintOver(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Refresh();

    TSetDocument* FDocument;
    TPatternStroke FStroke;
};

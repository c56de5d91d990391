// SPDX-License-Identifier: GPL-3.0-or-later
// The trial's board: a level dealt as the game deals it, played with the game's rules and input.
#pragma once

#include "boardview/BoardDrawing.h"
#include "game/BoardChange.h"
#include "model/HFigura.h"
#include "model/POrderList.h"

#include <QImage>
#include <QWidget>

class QTimer;
class TGameBoard;

// Shows a board in play as the game draws it (the held piece and the selection in their
// highlights, a refused drop's moment) and hands the mouse, the wheel and the keys to the
// board's rules, as the game's window does. Once the pieces form the pattern it reports the
// win and takes no more input until the next deal.
class TTrialBoard : public QWidget {
    Q_OBJECT

public:
    explicit TTrialBoard(TGameBoard& board, QWidget* parent = nullptr);

    // The board was dealt anew (or emptied): show it, and play.
    void Dealt();
    bool Playing() const { return FPlaying; }
    const POrderList<HFigura>& Figures() const;
    // The picture as painted, in board pixels.
    QImage Picture() const;

    QSize sizeHint() const override;

signals:
    void Won();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Show(const TBoardChange& change);
    const BoardDrawing::TPlayTiles& Tiles(int ratio) const;

    TGameBoard& FBoard;
    bool FPlaying = false;
    QTimer* FRefusedTimer;
    mutable BoardDrawing::TPlayTiles FTiles;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The trial's board: a level dealt as the game deals it, played with the game's rules and input.
#include "editor/TrialBoard.h"

#include "game/GameBoard.h"

TTrialBoard::TTrialBoard(TGameBoard& board, QWidget* parent)
    : TPlayBoard(board, parent), FTrial(board) {
    setFocusPolicy(Qt::StrongFocus);
    setEnabled(false);
    connect(this, &TPlayBoard::Pressed, this, [this](TMouseButton b, QPoint p) { Press(b, p); });
    connect(this, &TPlayBoard::Moved, this, &TPlayBoard::Move);
    connect(this, &TPlayBoard::Released, this, [this](TMouseButton b, QPoint) { Release(b); });
    connect(this, &TPlayBoard::Wheeled, this, &TPlayBoard::Wheel);
    // As a won level in the game: nothing held, selected or marked any more. Connected first,
    // so whoever else hears of the win sees the board left.
    connect(this, &TPlayBoard::Won, this, [this] {
        FPlaying = false;
        setEnabled(false);
        Leave();
    });
    Draw(FTrial.BoardFigures);
}

const POrderList<HFigura>& TTrialBoard::Figures() const {
    return FTrial.BoardFigures;
}

void TTrialBoard::Dealt() {
    Show(TBoardChange()); // the marks went with the deal, and so do their timers
    FPlaying = FTrial.BoardFigures.Count() > 0;
    setEnabled(FPlaying);
    Draw(FTrial.BoardFigures);
}

QImage TTrialBoard::Picture() const {
    QImage canvas = Canvas().copy();
    canvas.setDevicePixelRatio(1);
    return canvas.scaled(BoardPixelWidth, BoardPixelHeight);
}

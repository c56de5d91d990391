// SPDX-License-Identifier: GPL-3.0-or-later
// The trial's board: a level dealt as the game deals it, played with the game's rules and input.
#pragma once

#include "boardview/PlayBoard.h"

// The board in play over the trial's own board, as the game shows and plays it. It takes its
// input itself; once the pieces form the pattern it reports the win (Won) and takes no more
// input until the next deal.
class TTrialBoard : public TPlayBoard {
    Q_OBJECT

public:
    explicit TTrialBoard(TGameBoard& board, QWidget* parent = nullptr);

    // The board was dealt anew (or emptied): show it, and play.
    void Dealt();
    bool Playing() const { return FPlaying; }
    const POrderList<HFigura>& Figures() const;
    // The picture as painted, in board pixels.
    QImage Picture() const;

private:
    TGameBoard& FTrial;
    bool FPlaying = false;
};

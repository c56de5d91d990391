// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's trial tab: a level of the set dealt and played as the game deals it
#pragma once

#include "game/GameBoard.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class TSetDocument;
class TTrialBoard;

// The choice of a level, its deal on a board of its own, played with the game's rules, and
// a word on what was dealt and on the win.
class TTrialTab : public QWidget {
    Q_OBJECT

public:
    TTrialTab(TSetDocument* document, QAction* deal, QWidget* parent = nullptr);
    ~TTrialTab() override;

    // Deals the level chosen; the other the given level.
    void Deal();
    void Deal(int level);
    // Nothing is dealt: a new set or another one.
    void Forget();

    const TGameBoard& Trial() const { return FTrial; }
    TTrialBoard* Board() const { return FBoard; }
    QComboBox* Level() const { return FLevel; }
    QPushButton* Again() const { return FAgain; }
    QLabel* Info() const { return FInfo; }

signals:
    // A deal wants the tab shown.
    void ShowRequested();
    void Won(int level);
    void Refused(const QString& text);

private:
    void RefreshLevels();

    TSetDocument* FDocument;
    TGameBoard FTrial;
    QComboBox* FLevel;
    TTrialBoard* FBoard;
    QLabel* FInfo;
    QPushButton* FAgain;
    int FDealt = 0; // the level dealt last
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's trial tab: a level of the set dealt and played as the game deals it
#include "editor/TrialTab.h"

#include "editor/FormPieces.h"
#include "editor/SetDocument.h"
#include "editor/TrialBoard.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// FBoard keeps a reference to FTrial, so FTrial must stay declared before it in the class: members
// are built in that order.
TTrialTab::TTrialTab(TSetDocument* document, QAction* deal, QWidget* parent)
    : QWidget(parent), FDocument(document), FLevel(new QComboBox), FBoard(new TTrialBoard(FTrial)),
      FInfo(new QLabel(tr("Раздача покажет уровень так, как его увидит игрок."))),
      FAgain(new QPushButton(tr("Раздать &ещё раз"))) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* levelLabel = new QLabel(tr("Уровень:"));
    row->addWidget(levelLabel);
    FLevel->setObjectName(QStringLiteral("TrialLevel"));
    // Named as its label says, for a screen reader.
    levelLabel->setBuddy(FLevel);
    FLevel->setAccessibleName(
        levelLabel->text().remove(QRegularExpression(QStringLiteral("[:：]\\s*$"))).trimmed());
    FLevel->setMinimumWidth(160);
    row->addWidget(FLevel);
    auto* dealButton = new QToolButton;
    // The button takes its text, icon and enabled state from the action and triggers it. Nothing
    // here ties the action to Deal(); that is left to its owner.
    dealButton->setDefaultAction(deal);
    dealButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    row->addWidget(dealButton);
    row->addStretch();
    layout->addLayout(row);
    FBoard->setObjectName(QStringLiteral("TrialBoard"));
    layout->addWidget(FBoard, 0, Qt::AlignHCenter);
    FInfo->setWordWrap(true);
    layout->addWidget(FInfo);
    auto* again = new QHBoxLayout;
    FAgain->setObjectName(QStringLiteral("TrialAgain"));
    FAgain->setEnabled(false);
    // Repeats the level dealt last, not the one now chosen in the list, and passes the same checks
    // again, as the set may have changed since.
    connect(FAgain, &QPushButton::clicked, this, [this] { Deal(FDealt); });
    again->addWidget(FAgain);
    again->addStretch();
    layout->addLayout(again);
    layout->addStretch();
    // The board's own handler was connected in its constructor and runs first, so the board is
    // already disabled here. Levels count from 0 in the code and from 1 in the texts.
    connect(FBoard, &TTrialBoard::Won, this, [this] {
        FInfo->setText(
            tr("<b>Уровень %1 собран!</b> Так игрок выигрывает его в игре.").arg(FDealt + 1));
        emit Won(FDealt);
    });
    connect(FDocument, &TSetDocument::PhotosChanged, this, &TTrialTab::RefreshLevels);
    RefreshLevels();
}

TTrialTab::~TTrialTab() {
    // The board goes after this part of the tab, and may still report.
    FBoard->disconnect(this);
    // A click would run Deal, which needs FTrial, and that is destroyed before the child widgets
    // are.
    FAgain->disconnect(this);
}

void TTrialTab::RefreshLevels() {
    const QSignalBlocker block(FLevel);
    // Read before clear(), which resets the index to -1.
    const int keep = FLevel->currentIndex();
    FLevel->clear();
    const int levels = FDocument->State().LevelCount();
    for (int level = 0; level < levels; ++level)
        FLevel->addItem(tr("Уровень %1").arg(level + 1));
    // Keeps the choice where it can: index 4 with 3 levels left becomes 2, and -1 from an empty
    // list becomes 0. With no levels the result is -1, no choice.
    FLevel->setCurrentIndex(std::min(std::max(keep, 0), levels - 1));
}

// The figures are cleared before Dealt(), which finds none and so disables the board.
void TTrialTab::Forget() {
    FTrial.LeaveLevel();
    FTrial.BoardFigures.Clear();
    FBoard->Dealt();
    FAgain->setEnabled(false);
}

void TTrialTab::Deal() {
    Deal(std::max(0, FLevel->currentIndex()));
}

// All refusals come before FTrial is touched, so a refused deal leaves the last one on the board,
// still playable.
void TTrialTab::Deal(int level) {
    const int cells = FDocument->State().CellCount();
    if (cells == 0) {
        emit Refused(tr("Нечего раздавать: в узоре нет ни одной клетки."));
        return;
    }
    if (FDocument->State().LevelCount() == 0) {
        emit Refused(tr("Уровней нет: каждая фотография набора — уровень. Добавьте фотографию."));
        return;
    }
    // A repeated deal may name a level whose photo has since been removed: level 4 of a set now
    // holding 3 falls back to the first.
    if (level >= FDocument->State().LevelCount())
        level = 0;
    const std::int32_t n = FDocument->State().FigureCount(level);
    // Each piece needs a cell of its own, so 12 cells allow at most 12 pieces.
    if (n < 1 || n > cells) {
        emit Refused(
            tr("Уровень %1: %n частей, а можно от 1 до %2.", nullptr, n).arg(level + 1).arg(cells));
        return;
    }
    // Dealt as the game deals, by the same rules and the run's one generator.
    FTrial.DealLevel(FDocument->State().Pattern(), n);
    // Set only once the deal is made, for the repeat button and the win message. Dealt() must
    // follow DealLevel, as it reads the new figures to enable the board.
    FDealt = level;
    FBoard->Dealt();
    FAgain->setEnabled(true);
    emit ShowRequested();
    // Comes after Dealt(), because a disabled widget cannot take the focus, and the keys need it.
    FBoard->setFocus();
    //: %2 is the number of pieces dealt ("на 4 части"), %3 the number the level asks for.
    FInfo->setText(tr("Уровень %1: узор из %n клеток разрезан на %2 (задано %3).", nullptr, cells)
                       .arg(level + 1)
                       //: The pieces the pattern is cut into: "разрезан на 4 части".
                       .arg(tr("%n частей", nullptr, FTrial.BoardFigures.Count()))
                       .arg(n) +
                   QLatin1Char(' ') + CutNote() + QLatin1Char(' ') +
                   tr("Соберите его, как в игре: левая кнопка переносит часть, правая "
                      "и колесо поворачивают, клавиши тоже."));
}

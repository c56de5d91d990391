// SPDX-License-Identifier: GPL-3.0-or-later
// The trial tab: a level dealt as the game deals it.
#include "editor/EditorForm.h"

#include "editor/SetDocument.h"
#include "editor/TrialBoard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the trial page and lets the author play a level of the set. DealTrial without an argument
// takes the level from the box, and the other overload checks the document and cuts the pattern
// into FTrial. The board works on that same FTrial, so code here that changes it calls Dealt on
// the board afterwards. FTrialDealt remembers the level in play for the second button and the
// winning message.
QWidget* TEditorForm::CreateTrialTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Уровень:")));
    FTrialLevel = new QComboBox;
    FTrialLevel->setObjectName(QStringLiteral("TrialLevel"));
    FTrialLevel->setMinimumWidth(160);
    row->addWidget(FTrialLevel);
    auto* deal = new QToolButton;
    deal->setDefaultAction(ADeal);
    deal->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    row->addWidget(deal);
    row->addStretch();
    layout->addLayout(row);
    FTrialBoard = new TTrialBoard(FTrial);
    FTrialBoard->setObjectName(QStringLiteral("TrialBoard"));
    layout->addWidget(FTrialBoard, 0, Qt::AlignHCenter);
    FTrialInfo = new QLabel(tr("Раздача покажет уровень так, как его увидит игрок."));
    FTrialInfo->setWordWrap(true);
    layout->addWidget(FTrialInfo);
    auto* again = new QHBoxLayout;
    FTrialAgain = new QPushButton(tr("Раздать &ещё раз"));
    FTrialAgain->setObjectName(QStringLiteral("TrialAgain"));
    FTrialAgain->setEnabled(false);
    // Deals the level last dealt, even if the box now shows another. The button is off until a
    // deal has set that level.
    connect(FTrialAgain, &QPushButton::clicked, this, [this] { DealTrial(FTrialDealt); });
    again->addWidget(FTrialAgain);
    again->addStretch();
    layout->addLayout(again);
    layout->addStretch();
    connect(FTrialBoard, &TTrialBoard::Won, this, [this] {
        FTrialInfo->setText(
            tr("<b>Уровень %1 собран!</b> Так игрок выигрывает его в игре.").arg(FTrialDealt + 1));
        statusBar()->showMessage(tr("Проба: уровень %1 собран.").arg(FTrialDealt + 1), 8000);
    });
    return page;
}

// Explains why the number of pieces dealt may differ from the number set: with 4 set, four passes
// and the cells left over usually make 5.
QString TEditorForm::CutNote() {
    return tr("Как и в игре, частей обычно на одну больше заданного: разрез делает столько "
              "проходов, сколько задано частей, а оставшиеся клетки становятся ещё одной "
              "частью или несколькими.");
}

// The figures are cleared before the board is told, so it takes up an empty trial. Dealing again
// is switched off, since the remembered level belongs to the trial just dropped.
void TEditorForm::ForgetTrial() {
    FTrial.LeaveLevel();
    FTrial.BoardFigures.Clear();
    FTrialBoard->Dealt();
    FTrialAgain->setEnabled(false);
}

void TEditorForm::DealTrial() {
    // An empty box has index -1, which becomes level 0; the checks in the other overload then
    // decide.
    DealTrial(std::max(0, FTrialLevel->currentIndex()));
}

void TEditorForm::DealTrial(int level) {
    const int cells = FDocument->CellCount();
    // The checks come before FTrial is touched, so a refused deal leaves the previous trial on the
    // board.
    if (cells == 0) {
        Tell(tr("Нечего раздавать: в узоре нет ни одной клетки."));
        return;
    }
    if (FDocument->LevelCount() == 0) {
        Tell(tr("Уровней нет: каждая фотография набора — уровень. Добавьте фотографию."));
        return;
    }
    // The level may come from an earlier deal, and photos may have been removed since; one past
    // the end falls back to the first.
    if (level >= FDocument->LevelCount())
        level = 0;
    const std::int32_t n = FDocument->FigureCount(level);
    // A piece needs at least one cell, so 12 cells allow 1 to 12 pieces and 13 is refused.
    if (n < 1 || n > cells) {
        Tell(
            tr("Уровень %1: %n частей, а можно от 1 до %2.", nullptr, n).arg(level + 1).arg(cells));
        return;
    }
    // Dealt as the game deals, by the same rules and the run's one generator.
    FTrial.DealLevel(FDocument->Pattern(), n);
    FTrialDealt = level;
    FTrialBoard->Dealt();
    FTrialAgain->setEnabled(true);
    // The trial's tab is raised first, so the board is on show when it takes the focus that its
    // keys need.
    FTabs->setCurrentIndex(3);
    FTrialBoard->setFocus();
    //: %2 is the number of pieces dealt ("на 4 части"), %3 the number the level asks for.
    FTrialInfo->setText(
        tr("Уровень %1: узор из %n клеток разрезан на %2 (задано %3).", nullptr, cells)
            .arg(level + 1)
            //: The pieces the pattern is cut into: "разрезан на 4 части".
            .arg(tr("%n частей", nullptr, FTrial.BoardFigures.Count()))
            .arg(n) +
        QLatin1Char(' ') + CutNote() + QLatin1Char(' ') +
        tr("Соберите его, как в игре: левая кнопка переносит часть, правая "
           "и колесо поворачивают, клавиши тоже."));
}

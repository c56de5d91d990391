// The trial tab: a level dealt as the game deals it.
#include "editor/EditorForm.h"

#include "editor/EditorBoard.h"
#include "editor/SetDocument.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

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
    FTrialBoard = new TBoardView;
    FTrialBoard->setObjectName(QStringLiteral("TrialBoard"));
    layout->addWidget(FTrialBoard, 0, Qt::AlignHCenter);
    FTrialInfo = new QLabel(tr("Раздача покажет уровень так, как его увидит игрок."));
    FTrialInfo->setWordWrap(true);
    layout->addWidget(FTrialInfo);
    layout->addStretch();
    return page;
}

void TEditorForm::DealTrial() {
    const int cells = FDocument->CellCount();
    if (cells == 0) {
        Tell(tr("Нечего раздавать: в узоре нет ни одной клетки."));
        return;
    }
    if (FDocument->LevelCount() == 0) {
        Tell(tr("Уровней нет: каждая фотография набора — уровень. Добавьте фотографию."));
        return;
    }
    const int level = std::max(0, FTrialLevel->currentIndex());
    const std::int32_t n = FDocument->FigureCount(level);
    if (n < 1 || n > cells) {
        Tell(tr("Уровень %1: частей %2, а можно от 1 до %3.").arg(level + 1).arg(n).arg(cells));
        return;
    }
    FTrial.SampleFigures.Clear();
    FTrial.SampleFigures.Add(FDocument->Pattern());
    FTrial.DealLevel(n);
    FTrialBoard->ShowFigures(FTrial.BoardFigures);
    FTabs->setCurrentIndex(3);
    FTrialInfo->setText(tr("Уровень %1: узор из %2 клеток разрезан на %3 частей (задано %4).")
                            .arg(level + 1)
                            .arg(cells)
                            .arg(FTrial.BoardFigures.Count())
                            .arg(n));
}

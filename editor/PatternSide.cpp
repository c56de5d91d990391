// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's pattern side: the board the author paints, its buttons and its word on the pattern
#include "editor/PatternSide.h"

#include "editor/EditorBoard.h"
#include "editor/SetDocument.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// Stacks the pattern board, a row of buttons for the given commands and a line of text about the
// pattern. Each button takes its command as default action, so its icon, enabled state and click
// follow that action. The text depends on the document alone: PatternChanged runs Refresh, which
// reads the state anew and leaves the board alone. The constructor calls Refresh once itself, so
// the line has its words before the first change.
TPatternSide::TPatternSide(TSetDocument* document, const QList<QAction*>& commands, QWidget* parent)
    : QGroupBox(tr("Узор"), parent), FDocument(document), FBoard(new TPatternBoard(document)),
      FInfo(new QLabel) {
    auto* layout = new QVBoxLayout(this);
    FBoard->setObjectName(QStringLiteral("PatternBoard"));
    FBoard->setToolTip(tr("Левая кнопка ставит клетки; начните с занятой клетки, "
                          "чтобы стирать. Клетки по краям в узор не входят."));
    layout->addWidget(FBoard);
    auto* row = new QHBoxLayout;
    for (QAction* a : commands) {
        auto* button = new QToolButton;
        button->setDefaultAction(a);
        // The first command is named on its button, the others (the arrows) only shown.
        button->setToolButtonStyle(a == commands.first() ? Qt::ToolButtonTextBesideIcon
                                                         : Qt::ToolButtonIconOnly);
        row->addWidget(button);
    }
    row->addStretch();
    layout->addLayout(row);
    FInfo->setObjectName(QStringLiteral("PatternInfo"));
    FInfo->setWordWrap(true);
    FInfo->setMinimumHeight(36);
    layout->addWidget(FInfo);
    connect(FDocument, &TSetDocument::PatternChanged, this, &TPatternSide::Refresh);
    Refresh();
}

void TPatternSide::Refresh() {
    const int cells = FDocument->State().CellCount();
    // Empty is settled first, so the question of connectedness is asked only of a pattern with
    // cells. A pattern in several parts gets a warning and no more: nothing is blocked here. The
    // count is passed for %n to choose the plural form.
    if (cells == 0)
        FInfo->setText(tr("Узор пуст. Нарисуйте его левой кнопкой мыши."));
    else if (!FDocument->State().PatternConnected())
        FInfo->setText(tr("%n клеток. <b>Узор не связный</b>: части его не касаются "
                          "друг друга сторонами. Так можно, но собирать труднее.",
                          nullptr, cells));
    else
        FInfo->setText(tr("%n клеток. Узор связный.", nullptr, cells));
}

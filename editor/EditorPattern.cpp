// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern side of the workshop: the board painted with the mouse, its shifts and its words.
#include "editor/EditorForm.h"

#include "editor/EditorBoard.h"
#include "editor/SetDocument.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the pattern's panel and keeps its words in step with the document. The board works on
// FDocument directly, while the buttons run the shared actions, which must already exist.
// ShiftPattern hands a move to the document and reports a refusal; UpdatePattern rereads the cell
// count and connection and then refreshes the commands.
QWidget* TEditorForm::CreatePatternSide() {
    auto* box = new QGroupBox(tr("Узор"));
    auto* layout = new QVBoxLayout(box);
    FPatternBoard = new TPatternBoard(FDocument);
    FPatternBoard->setObjectName(QStringLiteral("PatternBoard"));
    FPatternBoard->setToolTip(tr("Левая кнопка ставит клетки; начните с занятой клетки, "
                                 "чтобы стирать. Клетки по краям в узор не входят."));
    layout->addWidget(FPatternBoard);
    auto* row = new QHBoxLayout;
    for (QAction* a : {AClearPattern, AShiftLeft, AShiftRight, AShiftUp, AShiftDown}) {
        auto* button = new QToolButton;
        // The button takes text, icon and enabled state from the action, so UpdateCommands reaches
        // it as well.
        button->setDefaultAction(a);
        button->setToolButtonStyle(a == AClearPattern ? Qt::ToolButtonTextBesideIcon
                                                      : Qt::ToolButtonIconOnly);
        row->addWidget(button);
    }
    row->addStretch();
    layout->addLayout(row);
    FPatternInfo = new QLabel;
    FPatternInfo->setObjectName(QStringLiteral("PatternInfo"));
    FPatternInfo->setWordWrap(true);
    FPatternInfo->setMinimumHeight(36);
    layout->addWidget(FPatternInfo);
    // A position off the board clears the status text, so the last cell does not linger there.
    connect(FPatternBoard, &TPatternBoard::Hovered, this, [this](HPos cell) {
        FStatusCell->setText(HFigura::CellOutOfBoard(cell)
                                 ? QString()
                                 : tr("Клетка %1, %2").arg(cell.X).arg(cell.Y));
    });
    return box;
}

// An empty pattern is left alone without a word. The message is for a pattern the document refused
// to move, and it goes from the status bar after four seconds.
void TEditorForm::ShiftPattern(int dx, int dy) {
    if (FDocument->CellCount() == 0)
        return;
    if (!FDocument->ShiftPattern(dx, dy))
        statusBar()->showMessage(tr("Дальше узор не сдвинуть: клетки выйдут за край."), 4000);
}

void TEditorForm::UpdatePattern() {
    const int cells = FDocument->CellCount();
    FStatusCells->setText(tr("%n клеток", nullptr, cells));
    // Emptiness is tested first, so an empty pattern gets the hint to draw and not a remark about
    // connection.
    if (cells == 0)
        FPatternInfo->setText(tr("Узор пуст. Нарисуйте его левой кнопкой мыши."));
    else if (!FDocument->PatternConnected())
        FPatternInfo->setText(tr("%n клеток. <b>Узор не связный</b>: части его не касаются "
                                 "друг друга сторонами. Так можно, но собирать труднее.",
                                 nullptr, cells));
    else
        FPatternInfo->setText(tr("%n клеток. Узор связный.", nullptr, cells));
    // The clear and shift commands depend on whether there are cells, which may just have changed.
    UpdateCommands();
}

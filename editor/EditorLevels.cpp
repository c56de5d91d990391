// SPDX-License-Identifier: GPL-3.0-or-later
// The levels tab: one level per photo and the number of pieces of each.
#include "editor/EditorForm.h"

#include "editor/FormPieces.h"
#include "editor/SetDocument.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

// Shows a row for each photo and lets the author set how many pieces its level has. The page is
// built once with an empty table; UpdateLevels then fits the rows and the trial's list of levels
// to the photos, and finishes with UpdateCounts, which fills in the numbers. A number typed goes
// from the spin box to the document, and comes back through UpdateCounts with signals blocked, so
// the two don't chase each other. The table and FTrialLevel must exist before UpdateLevels runs.
QWidget* TEditorForm::CreateLevelsTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* note = new QLabel(tr("Каждая фотография — уровень. Первая показана с начала набора, "
                               "победа на уровне открывает следующую. Чем больше частей, тем "
                               "труднее уровень.") +
                            QLatin1Char(' ') + CutNote());
    note->setWordWrap(true);
    layout->addWidget(note);
    FLevelTable = new QTableWidget(0, 3);
    FLevelTable->setObjectName(QStringLiteral("LevelTable"));
    FLevelTable->setHorizontalHeaderLabels({tr("Уровень"), tr("Победа открывает"), tr("Частей")});
    FLevelTable->verticalHeader()->hide();
    FLevelTable->setSelectionMode(QAbstractItemView::NoSelection);
    FLevelTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLevelTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(FLevelTable, 1);
    auto* row = new QHBoxLayout;
    // The menu's mnemonic mark is taken off a copy of the text; the action keeps its own.
    auto* reset = new QPushButton(AResetCounts->text().remove(QLatin1Char('&')));
    connect(reset, &QPushButton::clicked, AResetCounts, &QAction::trigger);
    row->addWidget(reset);
    row->addStretch();
    layout->addLayout(row);
    return page;
}

void TEditorForm::UpdateLevels() {
    const int levels = FDocument->LevelCount();
    FLevelTable->setRowCount(levels);
    for (int level = 0; level < levels; ++level) {
        auto* number = new QTableWidgetItem(QString::number(level + 1));
        number->setTextAlignment(Qt::AlignCenter);
        FLevelTable->setItem(level, 0, number);
        auto* earns = new QTableWidgetItem(tr("полную победу"));
        // A win opens the next photo, so with three photos the first row names photo 2 and the
        // last keeps the text for full victory.
        if (level + 1 < levels) {
            const TSetDocument::TPhoto& photo = FDocument->Photo(level + 1);
            earns->setText(tr("фотографию %1: %2").arg(level + 2).arg(photo.Name));
            earns->setIcon(
                QIcon(FramedPreview(photo.Preview, photo.Source.Size, photo.Frame, QSize(16, 24))));
        }
        FLevelTable->setItem(level, 1, earns);
        // A spin box already in the row is kept, with its focus and its connection; making a new
        // one each time would break off typing.
        auto* spin = qobject_cast<QSpinBox*>(FLevelTable->cellWidget(level, 2));
        if (spin == nullptr) {
            spin = new QSpinBox;
            spin->setObjectName(QStringLiteral("FigureCount%1").arg(level + 1));
            // The range is set before connecting: it lifts the initial 0 to 1, and that change
            // would otherwise be written to the document as the author's count.
            spin->setRange(1, 195);
            spin->setAccelerated(true);
            connect(spin, &QSpinBox::valueChanged, this,
                    [this, level](int value) { FDocument->SetFigureCount(level, value); });
            FLevelTable->setCellWidget(level, 2, spin);
        }
    }
    {
        const QSignalBlocker block(FTrialLevel);
        // Read before clear(), which loses the selection. With index 3 kept and three levels left,
        // the result is 2; with no levels it is -1, which selects nothing.
        const int keep = FTrialLevel->currentIndex();
        FTrialLevel->clear();
        for (int level = 0; level < levels; ++level)
            FTrialLevel->addItem(tr("Уровень %1").arg(level + 1));
        FTrialLevel->setCurrentIndex(std::min(std::max(keep, 0), levels - 1));
    }
    // New spin boxes hold 1 until this puts in the document's numbers.
    UpdateCounts();
}

void TEditorForm::UpdateCounts() {
    const int cells = FDocument->CellCount();
    for (int level = 0; level < FDocument->LevelCount(); ++level) {
        auto* spin = qobject_cast<QSpinBox*>(FLevelTable->cellWidget(level, 2));
        if (spin == nullptr)
            continue;
        // Without the block, setValue would send the number back through SetFigureCount, as if the
        // author had entered it.
        const QSignalBlocker block(spin);
        const std::int32_t n = FDocument->FigureCount(level);
        spin->setValue(n);
        // With no cells painted yet nothing is marked. With 40 cells, 40 pieces pass and 41 turn
        // red.
        const bool bad = cells > 0 && (n < 1 || n > cells);
        spin->setStyleSheet(bad ? QStringLiteral("color: #c00000;") : QString());
        spin->setToolTip(bad ? tr("Больше, чем клеток в узоре (%1)").arg(cells)
                         : FDocument->FigureCountSet(level)
                             ? tr("Задано автором")
                             : tr("По умолчанию: растёт от уровня к уровню"));
        QFont font = spin->font();
        // Italics mark a default count; one set by the author stands upright.
        font.setItalic(!FDocument->FigureCountSet(level));
        spin->setFont(font);
    }
}

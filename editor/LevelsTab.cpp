// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's levels tab: one level per photo, and the number of pieces of each
#include "editor/LevelsTab.h"

#include "editor/FormPieces.h"
#include "editor/SetDocument.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

// Shows the document's levels as table rows and sends the numbers typed in their spin boxes back
// to the document. A change of photos runs Refresh, which sets up the rows and ends in
// RefreshCounts; a change of counts runs RefreshCounts alone, leaving the rows in place.
// RefreshCounts silences each box while it fills it, so only the author's own input reaches
// SetFigureCount. No counts are stored here: both methods read them from the document's state.
TLevelsTab::TLevelsTab(TSetDocument* document, QAction* resetCounts, QWidget* parent)
    : QWidget(parent), FDocument(document), FTable(new QTableWidget(0, 3)) {
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(tr("Каждая фотография — уровень. Первая показана с начала набора, "
                               "победа на уровне открывает следующую. Чем больше частей, тем "
                               "труднее уровень.") +
                            QLatin1Char(' ') + CutNote());
    note->setWordWrap(true);
    layout->addWidget(note);
    FTable->setObjectName(QStringLiteral("LevelTable"));
    FTable->setHorizontalHeaderLabels({tr("Уровень"), tr("Победа открывает"), tr("Частей")});
    FTable->verticalHeader()->hide();
    FTable->setSelectionMode(QAbstractItemView::NoSelection);
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(FTable, 1);
    auto* row = new QHBoxLayout;
    auto* reset = new QPushButton(resetCounts->text().remove(QLatin1Char('&')));
    connect(reset, &QPushButton::clicked, resetCounts, &QAction::trigger);
    row->addWidget(reset);
    row->addStretch();
    layout->addLayout(row);
    connect(FDocument, &TSetDocument::PhotosChanged, this, &TLevelsTab::Refresh);
    connect(FDocument, &TSetDocument::CountsChanged, this, &TLevelsTab::RefreshCounts);
    Refresh();
}

void TLevelsTab::Refresh() {
    const int levels = FDocument->State().LevelCount();
    // Shrinking the table deletes the surplus rows with their spin boxes; the rows that stay keep
    // theirs for reuse below.
    FTable->setRowCount(levels);
    for (int level = 0; level < levels; ++level) {
        auto* number = new QTableWidgetItem(QString::number(level + 1));
        number->setTextAlignment(Qt::AlignCenter);
        FTable->setItem(level, 0, number);
        auto* earns = new QTableWidgetItem(tr("полную победу"));
        // Winning a level opens the next photo, so the last row keeps the text about full victory.
        // With 3 levels, row 0 names photo 2 (index 1), row 1 names photo 3, and row 2 names none.
        if (level + 1 < levels) {
            const TSetDocument::TPhoto& photo = FDocument->State().Photo(level + 1);
            earns->setText(tr("фотографию %1: %2").arg(level + 2).arg(photo.Name));
            earns->setIcon(
                QIcon(FramedPreview(photo.Preview, photo.Source.Size, photo.Frame, QSize(16, 24))));
        }
        FTable->setItem(level, 1, earns);
        // A box is made once per row and then kept, so that a refresh neither connects it a second
        // time nor takes it away from under the author's cursor. The level captured below stays
        // right because a box never changes its row.
        auto* spin = qobject_cast<QSpinBox*>(FTable->cellWidget(level, 2));
        if (spin == nullptr) {
            spin = new QSpinBox;
            spin->setObjectName(QStringLiteral("FigureCount%1").arg(level + 1));
            spin->setRange(1, 195);
            spin->setAccelerated(true);
            connect(spin, &QSpinBox::valueChanged, this,
                    [this, level](int value) { FDocument->SetFigureCount(level, value); });
            FTable->setCellWidget(level, 2, spin);
        }
    }
    // Must come after the loop: a new box holds only its minimum until this fills it.
    RefreshCounts();
}

void TLevelsTab::RefreshCounts() {
    const int cells = FDocument->State().CellCount();
    for (int level = 0; level < FDocument->State().LevelCount(); ++level) {
        auto* spin = qobject_cast<QSpinBox*>(FTable->cellWidget(level, 2));
        if (spin == nullptr)
            continue;
        // Without this, setValue would call SetFigureCount, and a default count would go back to
        // the document as if the author had typed it.
        const QSignalBlocker block(spin);
        const std::int32_t n = FDocument->State().FigureCount(level);
        spin->setValue(n);
        // Judged by the document's number, as the box clamps what it shows to its range. With 40
        // cells, 40 passes and 41 turns red; with no cells yet there is nothing to compare with,
        // so nothing is marked.
        const bool bad = cells > 0 && (n < 1 || n > cells);
        spin->setStyleSheet(bad ? QStringLiteral("color: #c00000;") : QString());
        spin->setToolTip(bad ? tr("Больше, чем клеток в узоре (%1)").arg(cells)
                         : FDocument->State().FigureCountSet(level)
                             ? tr("Задано автором")
                             : tr("По умолчанию: растёт от уровня к уровню"));
        QFont font = spin->font();
        // Italics mark a default count, upright digits one the author has set.
        font.setItalic(!FDocument->State().FigureCountSet(level));
        spin->setFont(font);
    }
}

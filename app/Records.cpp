// SPDX-License-Identifier: GPL-3.0-or-later
// The records dialog and the texts of progress and best times
#include "app/Records.h"
#include "boardview/Look.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace Records {

// Turns progress into text and shows it in a dialog. Time and Summary format durations and a set's
// results, and the dialog uses Time for its level rows. The level counts, the forgetting and the
// confirming question are passed in as functions, so the dialog itself changes no progress. Fill
// rebuilds the whole table, once at construction and again after each forgetting; every top row
// carries its set's key, which ForgetOne hands back to the caller.
QString Time(std::int64_t millis) {
    // Negative times count as 0 and parts of a second are dropped: 59999 gives 59 seconds, shown
    // as 0:59.
    const std::int64_t seconds = std::max<std::int64_t>(millis, 0) / 1000;
    const auto two = [](std::int64_t n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    // For example, 3725000 ms is 3725 s: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5, giving
    // 1:02:05. Below an hour the minutes are not padded: 125000 ms gives 2:05.
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(two(seconds / 60 % 60), two(seconds % 60));
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(two(seconds % 60));
}

// The line of levels won is there even at 0; full victories and best times add lines only when the
// record has some.
QString Summary(const HSetRecord& record) {
    // The window's translation context, as the rest of the thumbnails' tooltips.
    QStringList lines;
    lines << QCoreApplication::translate("TMainForm", "Пройдено уровней: %1 из %2")
                 .arg(record.LevelsWon())
                 .arg(record.Levels);
    if (record.FullVictories > 0)
        lines << QCoreApplication::translate("TMainForm", "Полных побед: %1")
                     .arg(record.FullVictories);
    for (const HLevelBest& best : record.Best)
        //: A level's best time (minutes:seconds) and the moves of that win; levels count from 1.
        lines << QCoreApplication::translate("TMainForm", "Уровень %1: %2, ходов: %3")
                     .arg(best.Level + 1)
                     .arg(Time(best.Millis))
                     .arg(best.Moves);
    return lines.join(QLatin1Char('\n'));
}

} // namespace Records

TRecordsDialog::TRecordsDialog(QWidget* owner, const HProgress& progress,
                               std::function<std::int32_t(const std::string&)> levels,
                               TForget forget,
                               std::function<bool(const QString&, const QString&)> ask)
    : QDialog(owner), FProgress(progress), FLevels(std::move(levels)), FForget(std::move(forget)),
      FAsk(std::move(ask)) {
    setObjectName(QStringLiteral("RecordsDialog"));
    setWindowTitle(tr("Рекорды"));
    auto* layout = new QVBoxLayout(this);
    Table = new QTreeWidget(this);
    Table->setObjectName(QStringLiteral("RecordsTable"));
    Table->setHeaderLabels(
        {tr("Набор"), tr("Пройдено"), tr("Полных побед"), tr("Лучшее время"), tr("Ходов")});
    Table->setRootIsDecorated(true);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(Table);
    //: In the records dialog while no set has any progress.
    NoRecords = new QLabel(tr("Рекордов пока нет"), Table->viewport());
    NoRecords->setObjectName(QStringLiteral("NoRecords"));
    (new QVBoxLayout(Table->viewport()))->addWidget(NoRecords, 0, Qt::AlignCenter);
    auto* buttons = new QDialogButtonBox(this);
    ForgetOne = buttons->addButton(tr("Забыть набор"), QDialogButtonBox::ActionRole);
    ForgetOne->setObjectName(QStringLiteral("ForgetOne"));
    ForgetAll = buttons->addButton(tr("Забыть все"), QDialogButtonBox::ActionRole);
    ForgetAll->setObjectName(QStringLiteral("ForgetAll"));
    QPushButton* close = buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Table, &QTreeWidget::itemSelectionChanged, this,
            [this] { ForgetOne->setEnabled(!Table->selectedItems().isEmpty()); });
    connect(ForgetOne, &QPushButton::clicked, this, [this] {
        if (Table->selectedItems().isEmpty())
            return;
        QTreeWidgetItem* item = Table->selectedItems().first();
        // Only top rows carry a key, so a selected level row stands for the set above it.
        if (item->parent())
            item = item->parent();
        // The key is copied out of the item first, since Fill clears the table and deletes the
        // item.
        FForget(item->data(0, Qt::UserRole).toString().toStdString());
        Fill();
    });
    connect(ForgetAll, &QPushButton::clicked, this, [this] {
        if (!FAsk(tr("Забыть успехи всех наборов?"), tr("Забыть")))
            return;
        // The empty key means every set.
        FForget({});
        Fill();
    });
    // Comes after the table, the label and both forget buttons are created, as Fill uses all of
    // them.
    Fill();
    resize(Scaled(560), Scaled(360));
}

void TRecordsDialog::Fill() {
    Table->clear();
    std::vector<std::pair<QString, const HProgress::TSets::value_type*>> rows;
    for (const auto& entry : FProgress.Sets())
        if (!entry.second.Empty())
            rows.emplace_back(QString::fromStdString(entry.second.Name), &entry);
    // By name, then by key, so that sets sharing a name have a fixed order. A set without a name
    // sorts as an empty string and comes first, although its row shows the key.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->first < b.second->first;
    });
    for (const auto& [name, entry] : rows) {
        // A copy, so the level count found by FLevels replaces the stored one for display only.
        // With 8 stored and 10 found the row shows "/10"; with 0 found it keeps "/8".
        HSetRecord record = entry->second;
        if (const std::int32_t levels = FLevels(entry->first); levels > 0)
            record.Levels = levels;
        auto* item = new QTreeWidgetItem(Table);
        item->setText(0, name.isEmpty() ? QString::fromStdString(entry->first) : name);
        item->setData(0, Qt::UserRole, QString::fromStdString(entry->first));
        item->setText(1, QStringLiteral("%1/%2").arg(record.LevelsWon()).arg(record.Levels));
        item->setText(2, QString::number(record.FullVictories));
        for (const HLevelBest& best : record.Best) {
            auto* level = new QTreeWidgetItem(item);
            level->setText(0, tr("Уровень %1").arg(best.Level + 1));
            level->setText(3, Records::Time(best.Millis));
            level->setText(4, QString::number(best.Moves));
        }
        item->setExpanded(true);
    }
    Table->header()->resizeSections(QHeaderView::ResizeToContents);
    // The rebuilt table has no selection, so there is no set to forget until a row is chosen.
    ForgetOne->setEnabled(false);
    ForgetAll->setEnabled(Table->topLevelItemCount() > 0);
    // The label lies on the table's viewport, so it has to go as soon as there is a row.
    NoRecords->setVisible(Table->topLevelItemCount() == 0);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The player's records: each set's progress and best times, shown, and forgotten on request
#pragma once

#include "game/Progress.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace Records {

// A time as the player reads it: "0:41", "12:05", "1:02:03".
QString Time(std::int64_t millis);
// A set's progress in lines, for its thumbnail's tooltip: the levels won, the full victories,
// each level's best time with its moves.
QString Summary(const HSetRecord& record);

} // namespace Records

// "Рекорды": every set with progress, its levels won and full victories, and under it each
// level's best time and moves. A set, or all of them (after a question), can be forgotten;
// `forget` is called with the set's key, or with an empty key for all.
class TRecordsDialog : public QDialog {
    Q_OBJECT

public:
    using TForget = std::function<void(const std::string& set)>;
    // `levels` gives the levels of a set in the catalogue (0 for one that is not there);
    // `ask` asks the question before forgetting all, true to go on.
    TRecordsDialog(QWidget* owner, const HProgress& progress,
                   std::function<std::int32_t(const std::string& set)> levels, TForget forget,
                   std::function<bool(const QString& text, const QString& yes)> ask);

    QTreeWidget* Table = nullptr;
    // Over the empty table: no set has progress yet.
    QLabel* NoRecords = nullptr;
    QPushButton* ForgetOne = nullptr;
    QPushButton* ForgetAll = nullptr;

    // The table from the progress as it is now.
    void Fill();

private:
    const HProgress& FProgress;
    std::function<std::int32_t(const std::string&)> FLevels;
    TForget FForget;
    std::function<bool(const QString&, const QString&)> FAsk;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The player's progress in the window: remembering switched, a set started over, the records
#pragma once

#include "desktop/ProgressFile.h"
#include "game/GameCourse.h"
#include "model/HData.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTimer;
class QWidget;
class TCatalogue;

// Kept by the course while remembering, written after each won level and each change, shown
// on the thumbnails. Owned by the window.
class TProgressKeeper : public QObject {
    Q_OBJECT

public:
    // `currentSet` is the window's chosen set. The progress file may be read on a thread of its
    // own once the window is first painted (readWhenShown), when remembering, so that a file
    // of many sets costs the start nothing.
    TProgressKeeper(QWidget* window, TGameCourse& course, POrderList<HData>& sets,
                    const std::int32_t& currentSet, bool readWhenShown);

    // "Начать набор заново", "Рекорды" and the checkable "Запоминать успехи", added to `game`.
    void CreateMenu(QMenu* game, TCatalogue* catalogue);
    // Reads the progress and gives it to the course and the catalogue, when remembering.
    void StartRemembering();
    // The progress read now on its own thread, if it waits for the window's first paint.
    void StartReadingProgress();
    // The progress read on its own thread, taken in once it is there, or at once when a
    // command needs it.
    void TakeProgress();
    // Writes the progress (merged with the file) and shows it on the thumbnails again.
    void SaveProgress();
    // A question in a two-button box titled with the game's name: true for `yes`. A test may
    // set QuestionHook to answer instead of a person.
    bool Ask(const QString& text, const QString& yes, const QString& no);
    std::function<bool(const QString& text)> QuestionHook;

    HProgress Progress;
    TProgressFile ProgressFile;
    QAction* NStartOver = nullptr;
    QAction* NRecords = nullptr;
    QAction* NRemember = nullptr;

signals:
    // Before the question of starting over: the level is dealt anew, so a drag ends here.
    void LeavingLevel();
    // The chosen set started over and saved: its photo and first level to show.
    void StartedOver();

protected:
    // The window's first paint starts the reading.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NStartOverClick(QObject* sender);
    void NRecordsClick(QObject* sender);
    void NRememberClick(QObject* sender);

    QWidget* FWindow;
    TGameCourse& Course;
    POrderList<HData>& Sets;
    const std::int32_t& CurrentSet;
    TCatalogue* IntroBox = nullptr;
    bool ProgressWhenShown = false;
    std::unique_ptr<TProgressReading> PendingProgress;
    QTimer* ProgressPoll = nullptr;
};

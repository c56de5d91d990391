// SPDX-License-Identifier: GPL-3.0-or-later
// The player's progress in the window: remembering switched, a set started over, the records
#include "app/ProgressKeeper.h"
#include "app/Application.h"
#include "app/Catalogue.h"
#include "app/MenuItems.h"
#include "app/Records.h"
#include "desktop/Settings.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Moves the player's progress between its file, the course and the catalogue's thumbnails.
// Progress is the one copy in memory: the file is merged into it, and the course and the catalogue
// are handed its address while remembering, or null when not. Reading can wait for the window's
// first paint; the commands and SaveProgress call TakeProgress first, so that a read still waiting
// or under way is merged before they go on. CreateMenu has to run before StartRemembering, which
// uses the catalogue stored there.
std::int64_t Now() {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

TProgressKeeper::TProgressKeeper(QWidget* window, TGameCourse& course, POrderList<HData>& sets,
                                 const std::int32_t& currentSet, bool readWhenShown)
    : QObject(window), FWindow(window), Course(course), Sets(sets), CurrentSet(currentSet),
      ProgressWhenShown(readWhenShown) {
    if (ProgressWhenShown)
        window->installEventFilter(this);
}

bool TProgressKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWindow && event->type() == QEvent::Paint) {
        // One paint is enough: without the filter, later paints cannot queue the reading again.
        FWindow->removeEventFilter(this);
        // Beside the running game, once the paint is done.
        QTimer::singleShot(0, this, [this] { StartReadingProgress(); });
    }
    return QObject::eventFilter(watched, event);
}

void TProgressKeeper::CreateMenu(QMenu* N1, TCatalogue* catalogue) {
    IntroBox = catalogue;
    NStartOver = AddMenuItem(FWindow, N1, "NStartOver",
                             QCoreApplication::translate("TMainForm", "Начать набор заново"), 0,
                             [this](QObject* sender) { NStartOverClick(sender); });
    NStartOver->setEnabled(false);
    NRecords =
        AddMenuItem(FWindow, N1, "NRecords", QCoreApplication::translate("TMainForm", "Рекорды"), 0,
                    [this](QObject* sender) { NRecordsClick(sender); });
    NRemember = AddMenuItem(FWindow, N1, "NRemember",
                            QCoreApplication::translate("TMainForm", "Запоминать успехи"), 0,
                            [this](QObject* sender) { NRememberClick(sender); });
    NRemember->setCheckable(true);
    // With --no-save nothing is read or written: the switch cannot be turned on either.
    NRemember->setEnabled(Settings::SavingAllowed());
    // This does not run NRememberClick: the items are connected to triggered, which setChecked
    // does not emit.
    NRemember->setChecked(Settings::SavingAllowed() && Settings::Remembering());
    NRecords->setEnabled(NRemember->isChecked());
}

// When the reading waits for the first paint, the course and the catalogue are given a Progress
// without the file's records, and TakeProgress merges them in later. When not remembering, the
// cleared flag makes a queued StartReadingProgress return at once.
void TProgressKeeper::StartRemembering() {
    const bool on = Settings::SavingAllowed() && Settings::Remembering();
    if (!on)
        ProgressWhenShown = false;
    else if (!ProgressWhenShown)
        Progress.Merge(ProgressFile.Load());
    Course.Remember(on ? &Progress : nullptr);
    IntroBox->ShowProgress(on ? &Progress : nullptr);
}

void TProgressKeeper::StartReadingProgress() {
    if (!ProgressWhenShown)
        return;
    // From here on PendingProgress stands for the reading, so TakeProgress takes its result
    // instead of loading the file itself.
    ProgressWhenShown = false;
    PendingProgress = std::make_unique<TProgressReading>();
    // Taken in from the event loop once read.
    ProgressPoll = new QTimer(this);
    ProgressPoll->setInterval(5);
    connect(ProgressPoll, &QTimer::timeout, this, [this] {
        if (PendingProgress && PendingProgress->Ready())
            TakeProgress();
    });
    ProgressPoll->start();
}

// Handles a reading that still waits for the paint, one already started, and none at all; in the
// last case it only refreshes the thumbnails, so callers need not know the state.
void TProgressKeeper::TakeProgress() {
    // Needed before the window was painted: read here and now.
    if (ProgressWhenShown) {
        // If the first paint comes later, StartReadingProgress finds the flag cleared and the file
        // is not read twice.
        ProgressWhenShown = false;
        Progress.Merge(ProgressFile.Load());
    }
    if (PendingProgress) {
        Progress.Merge(PendingProgress->Take(ProgressFile));
        PendingProgress.reset();
        delete ProgressPoll;
        ProgressPoll = nullptr;
    }
    if (Course.Remembered())
        IntroBox->ShowProgress(&Progress);
}

void TProgressKeeper::SaveProgress() {
    TakeProgress();
    if (!Course.Remembered())
        return;
    ProgressFile.Save(Progress);
    IntroBox->ShowProgress(&Progress);
}

bool TProgressKeeper::Ask(const QString& text, const QString& yes, const QString& no) {
    if (QuestionHook)
        return QuestionHook(text);
    // Over the records when asked from there.
    QWidget* over = QApplication::activeModalWidget();
    QMessageBox box(over ? over : FWindow);
    box.setWindowTitle(TApplication::Title());
    box.setText(text);
    QPushButton* go = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* stay = box.addButton(no, QMessageBox::RejectRole);
    // What drops progress is never the default.
    box.setDefaultButton(stay);
    // Escape or closing the box counts as pressing this button, so the comparison below gives
    // false.
    box.setEscapeButton(stay);
    box.exec();
    return box.clickedButton() == go;
}

// LeavingLevel is emitted before the question, so the drag has ended even if the player then
// declines.
void TProgressKeeper::NStartOverClick(QObject*) {
    TakeProgress();
    // The level is dealt anew, so a drag ends here, as for "Автосборка".
    emit LeavingLevel();
    if (!Ask(QCoreApplication::translate("TMainForm",
                                         "Начать набор заново? Успехи этого набора пропадут."),
             QCoreApplication::translate("TMainForm", "Заново"),
             QCoreApplication::translate("TMainForm", "Отмена")))
        return;
    HData& set = Sets.Items(CurrentSet);
    // The photo index comes from StartOver's result and the level from Chosen, which is read after
    // the call so that the set takes over the course's new state.
    set.PhotoIndex = Course.StartOver(Now()).PhotoIndex;
    set.Level = Course.Chosen().Level;
    SaveProgress();
    emit StartedOver();
}

void TProgressKeeper::NRememberClick(QObject*) {
    TakeProgress();
    // A checkable action has already switched when triggered arrives, so this is the new state.
    const bool on = NRemember->isChecked();
    // Off, this switch is the one thing written; the progress in the file stays as it is.
    Settings::SetRemembering(on);
    NRecords->setEnabled(on);
    if (on) {
        StartRemembering();
        return;
    }
    // Progress itself is not emptied; switching remembering on again merges the file into what is
    // still held here.
    Course.Remember(nullptr);
    IntroBox->ShowProgress(nullptr);
}

void TProgressKeeper::NRecordsClick(QObject*) {
    TakeProgress();
    // The photo count of the set with this key, or 0 when Sets has none; for 0 the dialog keeps
    // the level count stored in the record.
    const auto levels = [this](const std::string& key) {
        for (std::int32_t i = 0; i < Sets.Count(); ++i)
            if (TCatalogue::ProgressKey(Sets.Items(i)) == key)
                return Sets.Items(i).PhotoCount();
        return 0;
    };
    // An empty key stands for all sets, which is what the dialog's ForgetAll button passes.
    const auto forget = [this](const std::string& key) {
        if (key.empty())
            Progress.ForgetAll(Now());
        else
            Progress.StartOver(key, Now());
        SaveProgress();
    };
    const auto ask = [this](const QString& text, const QString& yes) {
        return Ask(text, yes, QCoreApplication::translate("TMainForm", "Отмена"));
    };
    TRecordsDialog dialog(FWindow, Progress, levels, forget, ask);
    dialog.exec();
}

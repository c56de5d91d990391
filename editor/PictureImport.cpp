// SPDX-License-Identifier: GPL-3.0-or-later
// The author's pictures read for the workshop's window: off its thread, with progress, and where
// from
#include "editor/PictureImport.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <limits>

// Picks the folder for file dialogs and reads pictures with a TPictureReader while a nested event
// loop keeps the window alive. Read returns only when the reader finishes or the author cancels;
// since other events run meanwhile, FReading turns away a second call. The caller's vector is
// replaced only after a full reading and otherwise stays as it was. Read does not remember the
// folder: that takes a separate call of RememberFolderOf.
QString TPictureImport::Folder() const {
    if (!FFolder.isEmpty() && QDir(FFolder).exists())
        return FFolder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

void TPictureImport::RememberFolderOf(const QString& fileName) {
    FFolder = QFileInfo(fileName).absolutePath();
}

bool TPictureImport::Read(const QStringList& fileNames, const QString& label,
                          const TPictureReader::TRead& read, std::vector<TPictureRead>& pictures) {
    if (FReading || fileNames.isEmpty())
        return false;
    FReading = true;
    auto* reader = new TPictureReader(fileNames, read, FWindow);
    // A maximum of 0 makes a bar that is merely busy, as one file has no steps to count; three
    // files count from 0 to 3.
    QProgressDialog progress(label, tr("Отмена"), 0, fileNames.size() > 1 ? fileNames.size() : 0,
                             FWindow);
    progress.setObjectName(QStringLiteral("PictureProgress"));
    progress.setWindowTitle(tr("Мастерская наборов"));
    progress.setWindowModality(Qt::WindowModal);
    // Reaching the maximum must neither close nor reset the dialog: Finished ends the wait.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Shown only for more than a moment's work.
    progress.setMinimumDuration(std::numeric_limits<int>::max());
    // Tied to the dialog, so the timer dies with it if reading ends sooner.
    QTimer::singleShot(400, &progress, &QProgressDialog::show);
    QEventLoop loop;
    QObject::connect(reader, &TPictureReader::Progress, &progress,
                     [&progress, &fileNames](int done) {
                         if (fileNames.size() > 1)
                             progress.setValue(done);
                     });
    QObject::connect(reader, &TPictureReader::Finished, &loop, &QEventLoop::quit);
    bool cancelled = false;
    const auto cancel = [&cancelled, &loop] {
        cancelled = true;
        loop.quit();
    };
    // The button, or Escape.
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, cancel);
    QObject::connect(&progress, &QProgressDialog::rejected, &loop, cancel);
    reader->Start();
    // The reader's signals are queued to this thread, so Finished arrives inside this loop even if
    // reading ended before it began.
    loop.exec();
    FReading = false;
    // Done is asked too, as the loop can also end because the application quits.
    if (cancelled || !reader->Done()) {
        // The file being read is left to finish; what it gives is dropped.
        reader->Cancel();
        // A cancelled thread still ends by sending Finished, which then deletes the reader; until
        // then the window owns it.
        QObject::connect(reader, &TPictureReader::Finished, reader, &QObject::deleteLater);
        return false;
    }
    pictures = reader->TakeResults();
    delete reader;
    return true;
}

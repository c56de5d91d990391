// SPDX-License-Identifier: GPL-3.0-or-later
// The author's pictures read for the workshop's window: off its thread, with progress, and where
// from
#pragma once

#include "editor/PictureReader.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

// Reads pictures for a window, which stays alive meanwhile, and remembers the folder they
// came from for the next file dialog.
class TPictureImport {
    Q_DECLARE_TR_FUNCTIONS(TPictureImport)

public:
    explicit TPictureImport(QWidget* window) : FWindow(window) {}

    // Pictures are being read: the commands that read more wait, the window stays open.
    bool Busy() const { return FReading; }
    // Where pictures are looked for: the folder of the last ones, else the desktop's pictures.
    QString Folder() const;
    void RememberFolderOf(const QString& fileName);
    // Reads the pictures off this thread, showing progress (with a way to cancel) when it
    // takes more than a moment. False when the author cancelled; nothing is read then.
    bool Read(const QStringList& fileNames, const QString& label, const TPictureReader::TRead& read,
              std::vector<TPictureRead>& pictures);

private:
    QWidget* FWindow;
    QString FFolder;
    bool FReading = false;
};

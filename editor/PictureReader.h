// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the author's pictures on a thread of their own, so that the window stays alive.
#pragma once

#include "setfile/PhotoFit.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One picture read: its source and preview, or why it was refused.
struct TPictureRead {
    QString FileName;
    PhotoFit::TSource Source;
    QImage Preview;
    std::optional<PhotoFit::EPhotoError> Refusal;
};

// Reads files in turn on a worker thread. Progress and Finished arrive on the object's
// thread. A cancelled reader stops before its next file. Destroying it waits a moment for the
// file being read, and no longer: a read the system holds up (a stalled network folder) is
// abandoned, and its thread ends on its own, holding only what it shares with no one.
class TPictureReader : public QObject {
    Q_OBJECT

public:
    using TRead = std::function<PhotoFit::TSource(const QString& fileName, QImage* preview)>;

    // How long destroying a reader waits for the file being read.
    static constexpr int AbandonAfterMs = 500;

    // An empty read function reads with PhotoFit::ReadSourceFile.
    TPictureReader(QStringList fileNames, TRead read, QObject* parent = nullptr);
    ~TPictureReader() override;

    void Start();
    void Cancel();
    bool Done() const;
    // The pictures read, in the order of the files; only once Done.
    std::vector<TPictureRead> TakeResults();

signals:
    void Progress(int filesDone);
    void Finished();

private:
    // What the thread works on: shared, so that it outlives a reader that abandons it.
    struct TState;
    std::shared_ptr<TState> FState;
    bool FStarted = false;
};

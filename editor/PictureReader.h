// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the author's pictures on a thread of their own, so that the window stays alive.
#pragma once

#include "setfile/PhotoFit.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// One picture read: its source and preview, or why it was refused.
struct TPictureRead {
    QString FileName;
    PhotoFit::TSource Source;
    QImage Preview;
    std::optional<PhotoFit::EPhotoError> Refusal;
};

// Reads files in turn on a worker thread. Progress and Finished arrive on the object's
// thread. A cancelled reader stops before its next file; destroying it waits for the file
// being read.
class TPictureReader : public QObject {
    Q_OBJECT

public:
    using TRead = std::function<PhotoFit::TSource(const QString& fileName, QImage* preview)>;

    // An empty read function reads with PhotoFit::ReadSourceFile.
    TPictureReader(QStringList fileNames, TRead read, QObject* parent = nullptr);
    ~TPictureReader() override;

    void Start();
    void Cancel() { FCancelled = true; }
    bool Done() const { return FDone; }
    // The pictures read, in the order of the files; only once Done.
    std::vector<TPictureRead> TakeResults();

signals:
    void Progress(int filesDone);
    void Finished();

private:
    void Run();

    const QStringList FFileNames;
    const TRead FRead;
    std::atomic<bool> FCancelled{false};
    std::atomic<bool> FDone{false};
    std::mutex FLock;
    std::vector<TPictureRead> FResults;
    std::thread FThread;
};

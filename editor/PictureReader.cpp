// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the author's pictures on a thread of their own, so that the window stays alive.
#include "editor/PictureReader.h"

#include <exception>

TPictureReader::TPictureReader(QStringList fileNames, TRead read, QObject* parent)
    : QObject(parent), FFileNames(std::move(fileNames)), FRead(std::move(read)) {}

TPictureReader::~TPictureReader() {
    Cancel();
    if (FThread.joinable())
        FThread.join();
}

void TPictureReader::Start() {
    FThread = std::thread([this] { Run(); });
}

void TPictureReader::Run() {
    for (int i = 0; i < FFileNames.size() && !FCancelled; ++i) {
        TPictureRead read;
        read.FileName = FFileNames[i];
        // Nothing may leave the thread: every failure is a refusal of that picture.
        try {
            read.Source = FRead ? FRead(read.FileName, &read.Preview)
                                : PhotoFit::ReadSourceFile(read.FileName, &read.Preview);
        } catch (const PhotoFit::EPhotoError& e) {
            read.Refusal = e;
        } catch (const std::exception& e) {
            read.Refusal = PhotoFit::EPhotoError(PhotoFit::TRefusal::Damaged, e.what());
        }
        {
            const std::lock_guard lock(FLock);
            FResults.push_back(std::move(read));
        }
        emit Progress(i + 1);
    }
    FDone = true;
    emit Finished();
}

std::vector<TPictureRead> TPictureReader::TakeResults() {
    const std::lock_guard lock(FLock);
    return std::move(FResults);
}

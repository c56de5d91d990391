// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the author's pictures on a thread of their own, so that the window stays alive.
#include "editor/PictureReader.h"

#include <QMetaObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

struct TPictureReader::TState {
    QStringList FileNames;
    TRead Read;
    std::atomic<bool> Cancelled{false};
    std::atomic<bool> Done{false};
    std::mutex Lock;
    std::condition_variable Ended;
    bool ThreadEnded = false;
    // The reader while it lives; the thread tells it only under the lock.
    TPictureReader* Owner = nullptr;
    std::vector<TPictureRead> Results;

    // Runs f(reader) on the reader's thread, if the reader is still there when it comes to
    // it: a reader that goes takes what was posted to it along.
    template <typename F> void Tell(F f) {
        const std::lock_guard lock(Lock);
        if (TPictureReader* owner = Owner)
            QMetaObject::invokeMethod(
                owner, [owner, f] { f(owner); }, Qt::QueuedConnection);
    }
};

TPictureReader::TPictureReader(QStringList fileNames, TRead read, QObject* parent)
    : QObject(parent), FState(std::make_shared<TState>()) {
    FState->FileNames = std::move(fileNames);
    FState->Read = std::move(read);
    FState->Owner = this;
}

TPictureReader::~TPictureReader() {
    Cancel();
    std::unique_lock lock(FState->Lock);
    // Nothing the thread does from here on reaches this object.
    FState->Owner = nullptr;
    if (FStarted)
        FState->Ended.wait_for(lock, std::chrono::milliseconds(AbandonAfterMs),
                               [this] { return FState->ThreadEnded; });
}

void TPictureReader::Cancel() {
    FState->Cancelled = true;
}

bool TPictureReader::Done() const {
    return FState->Done;
}

void TPictureReader::Start() {
    if (FStarted)
        return;
    FStarted = true;
    // The thread holds the state, not the reader: it may outlive it.
    std::thread([state = FState] {
        const qsizetype count = state->FileNames.size();
        for (qsizetype i = 0; i < count && !state->Cancelled; ++i) {
            TPictureRead read;
            read.FileName = state->FileNames[i];
            // Nothing may leave the thread: every failure is a refusal of that picture.
            try {
                read.Source = state->Read ? state->Read(read.FileName, &read.Preview)
                                          : PhotoFit::ReadSourceFile(read.FileName, &read.Preview);
            } catch (const PhotoFit::EPhotoError& e) {
                read.Refusal = e;
            } catch (const std::exception& e) {
                read.Refusal = PhotoFit::EPhotoError(PhotoFit::TRefusal::Damaged, e.what());
            }
            {
                const std::lock_guard lock(state->Lock);
                state->Results.push_back(std::move(read));
            }
            const int done = static_cast<int>(i + 1);
            state->Tell([done](TPictureReader* owner) { emit owner->Progress(done); });
        }
        state->Done = true;
        state->Tell([](TPictureReader* owner) { emit owner->Finished(); });
        const std::lock_guard lock(state->Lock);
        state->ThreadEnded = true;
        state->Ended.notify_all();
    }).detach();
}

std::vector<TPictureRead> TPictureReader::TakeResults() {
    const std::lock_guard lock(FState->Lock);
    return std::move(FState->Results);
}

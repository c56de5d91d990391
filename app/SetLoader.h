// SPDX-License-Identifier: GPL-3.0-or-later
// Set files read on worker threads while the window is being built
#pragma once

#include "model/HData.h"

#include <QImage>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Loads set files on worker threads while the window is being built, and decodes their
// thumbnails there too. Of each set only what the catalogue shows is kept: the photos are
// checked and read again when the set is chosen (HData::LoadPhotos). The results come back
// in the order of the names, whatever order the threads finish in. Nothing that a worker does
// can throw past it: a set that fails in any way, even for want of memory, comes back empty,
// as a file that does not load. So does a set that loads but cannot be played.
class TSetLoader {
public:
    // A set as read, with the screen image of its thumbnail when it was decoded here (null:
    // decoded when first painted).
    struct TLoaded {
        HData Set;
        QImage Thumbnail;
    };

    // The files from heldAfter on wait for Resume (or for a Take that needs them): the
    // first are read while nothing else runs beside them.
    TSetLoader(std::vector<std::string> fileNames, const HScrambleKey& alternateKey,
               std::size_t heldAfter = SIZE_MAX);
    // Waits for the workers.
    ~TSetLoader();
    TSetLoader(const TSetLoader&) = delete;
    TSetLoader& operator=(const TSetLoader&) = delete;

    // Waits for every file; entry i is the set of file i, or empty when it did not load.
    // Once only.
    std::vector<std::optional<TLoaded>> Take();

    // The same a part at a time, in the order of the names: waits until the first `count`
    // files are done, then moves out up to `most` sets from entry `next` on that are done,
    // advancing `next`. All are taken when `next` reaches Count().
    std::vector<std::optional<TLoaded>> TakeReady(std::size_t& next, std::size_t count = 0,
                                                  std::size_t most = SIZE_MAX);
    std::size_t Count() const { return FFileNames.size(); }
    void Resume();

    // What the workers may hold at once: files being read and thumbnails being decoded. A
    // file larger than this is read alone.
    static constexpr std::int64_t MemoryBudget = std::int64_t{256} << 20;

private:
    void Work() noexcept;
    void Join() noexcept;
    // Waits until the bytes fit in the budget beside what the others hold.
    void Reserve(std::int64_t bytes);
    void Release(std::int64_t bytes) noexcept;

    const std::vector<std::string> FFileNames;
    const HScrambleKey FAlternateKey;
    std::vector<std::optional<TLoaded>> FSets;
    std::unique_ptr<std::atomic<bool>[]> FDone;
    std::atomic<std::size_t> FNext{0};
    std::mutex FDoneLock;
    std::condition_variable FDoneSignal;
    std::size_t FHeldAfter;
    bool FResumed = false;
    std::mutex FBudgetLock;
    std::condition_variable FBudgetFreed;
    std::int64_t FHeld = 0;
    std::vector<std::thread> FWorkers;
};

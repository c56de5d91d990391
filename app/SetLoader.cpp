// SPDX-License-Identifier: GPL-3.0-or-later
// Reading set files on a few worker threads, with nothing thrown past a worker
#include "app/SetLoader.h"

#include "app/Pictures.h"
#include "platform/FileName.h"
#include "platform/JPEGImage.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Files are small and mostly in the page cache: a few threads take them all in one go, and
// more threads only pay when there are many sets. Each worker takes about this many files.
constexpr unsigned MaxWorkers = 8;
constexpr std::size_t FilesPerWorker = 4;
// The catalogue shows two columns of three at first; a column more makes sure of those when
// one of the first files does not load. Any other is decoded when first painted.
constexpr std::size_t DecodedAtOnce = 9;

// What decoding the thumbnail may take at most: the decoder keeps the coefficients of the
// rows it reaches (a few rows below what is seen) of the whole width, 2 bytes a sample, and
// one decode is bounded far below the start-up budget.
constexpr std::int64_t MaxDecodeBytes = std::int64_t{64} << 20;
std::int64_t DecodeBytes(const TJPEGImage* jpeg) {
    if (!jpeg)
        return 0;
    const std::int64_t rows = std::min<std::int64_t>(jpeg->Height(), ThumbnailVisibleHeight + 128);
    return std::min(MaxDecodeBytes, std::int64_t{jpeg->Width()} * rows * 4 * 2);
}

} // namespace

TSetLoader::TSetLoader(std::vector<std::string> fileNames, const HScrambleKey& alternateKey,
                       std::size_t heldAfter)
    : FFileNames(std::move(fileNames)), FAlternateKey(alternateKey), FSets(FFileNames.size()),
      FDone(new std::atomic<bool>[FFileNames.size()]), FHeldAfter(heldAfter) {
    for (std::size_t i = 0; i < FFileNames.size(); ++i)
        FDone[i] = false;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t wanted = (FFileNames.size() + FilesPerWorker - 1) / FilesPerWorker;
    const std::size_t workers = std::min<std::size_t>({wanted, cores, MaxWorkers});
    try {
        for (std::size_t i = 0; i < workers; ++i)
            FWorkers.emplace_back([this] { Work(); });
    } catch (...) {
        // No thread to be had: the workers there are, or this thread, load the rest.
    }
}

TSetLoader::~TSetLoader() {
    // Tell any worker not yet started on a file to stop, then wait for those that are.
    FNext = FFileNames.size();
    Resume();
    Join();
}

void TSetLoader::Resume() {
    {
        const std::lock_guard<std::mutex> lock(FDoneLock);
        FResumed = true;
    }
    FDoneSignal.notify_all();
}

void TSetLoader::Reserve(std::int64_t bytes) {
    std::unique_lock<std::mutex> lock(FBudgetLock);
    // Alone, anything goes: a large file waits only for the others to finish.
    FBudgetFreed.wait(lock, [&] { return FHeld == 0 || FHeld + bytes <= MemoryBudget; });
    FHeld += bytes;
}

void TSetLoader::Release(std::int64_t bytes) noexcept {
    {
        const std::lock_guard<std::mutex> lock(FBudgetLock);
        FHeld -= bytes;
    }
    FBudgetFreed.notify_all();
}

void TSetLoader::Work() noexcept {
    for (;;) {
        if (FNext >= FHeldAfter) {
            std::unique_lock<std::mutex> lock(FDoneLock);
            FDoneSignal.wait(lock, [this] { return FResumed; });
        }
        const std::size_t i = FNext.fetch_add(1);
        if (i >= FFileNames.size()) {
            HData::FreeThreadScratch();
            return;
        }
        // Whatever happens to it, the file is done when this goes.
        struct TDone {
            TSetLoader& Loader;
            std::size_t Index;
            ~TDone() {
                {
                    const std::lock_guard<std::mutex> lock(Loader.FDoneLock);
                    Loader.FDone[Index] = true;
                }
                Loader.FDoneSignal.notify_all();
            }
        } done{*this, i};
        std::int64_t held = 0;
        try {
            // The file is read whole once (its payload to be checked), so it is what a load
            // holds; files over the payload limit are refused before they are read.
            std::error_code error;
            const auto size = std::filesystem::file_size(FileName::Path(FFileNames[i]), error);
            held = error
                       ? 0
                       : static_cast<std::int64_t>(std::min<std::uintmax_t>(size, MaxPayloadBytes));
            Reserve(held);
            TLoaded& loaded = FSets[i].emplace();
            HData& set = loaded.Set;
            std::string reason;
            if (!set.LoadFromFile(FFileNames[i], FAlternateKey, reason, HData::TPhotos::Later) ||
                !set.UnplayableReason().empty()) {
                FSets[i].reset();
                Release(std::exchange(held, 0));
                continue;
            }
            Release(std::exchange(held, 0));
            // The first thumbnails are shown at once; decoded here, they cost the window
            // nothing. The others are decoded when the player scrolls to them.
            if (i >= DecodedAtOnce)
                continue;
            held = DecodeBytes(set.Thumbnail.get());
            Reserve(held);
            loaded.Thumbnail = ScreenImage(set.Thumbnail.get());
            Release(std::exchange(held, 0));
        } catch (...) {
            FSets[i].reset();
            if (held)
                Release(held);
        }
    }
}

void TSetLoader::Join() noexcept {
    for (std::thread& worker : FWorkers)
        if (worker.joinable())
            worker.join();
}

std::vector<std::optional<TSetLoader::TLoaded>>
TSetLoader::TakeReady(std::size_t& next, std::size_t count, std::size_t most) {
    count = std::min(count, FFileNames.size());
    if (count > FHeldAfter)
        Resume();
    if (count > 0) {
        std::unique_lock<std::mutex> lock(FDoneLock);
        FDoneSignal.wait(lock, [&] {
            for (std::size_t i = next; i < count; ++i)
                if (!FDone[i])
                    return false;
            return true;
        });
    }
    // Reserved first: a set moved into a growing vector would be copied, as its move may
    // allocate.
    std::size_t end = next;
    while (end < FFileNames.size() && end - next < most && FDone[end])
        ++end;
    std::vector<std::optional<TLoaded>> ready;
    ready.reserve(end - next);
    for (; next < end; ++next)
        ready.push_back(std::move(FSets[next]));
    if (next == FFileNames.size())
        Join();
    return ready;
}

std::vector<std::optional<TSetLoader::TLoaded>> TSetLoader::Take() {
    Work(); // whatever no worker has taken yet
    Join();
    return std::move(FSets);
}

#include "app/SetLoader.h"

#include "app/Pictures.h"

#include <algorithm>
#include <utility>

namespace {

// Files are small and mostly in the page cache: a few threads take them all in one go, and
// more threads only pay when there are many sets. Each worker takes about this many files.
constexpr unsigned MaxWorkers = 8;
constexpr std::size_t FilesPerWorker = 4;

} // namespace

TSetLoader::TSetLoader(std::vector<std::string> fileNames, const HScrambleKey& alternateKey)
    : FFileNames(std::move(fileNames)), FAlternateKey(alternateKey), FSets(FFileNames.size()) {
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
    Join();
}

void TSetLoader::Work() noexcept {
    for (;;) {
        const std::size_t i = FNext.fetch_add(1);
        if (i >= FFileNames.size())
            return;
        try {
            // Loaded in its place: a set is copied once more anyway, into the catalogue.
            HData& set = FSets[i].emplace();
            if (!set.LoadFromFile(FFileNames[i], FAlternateKey)) {
                FSets[i].reset();
                continue;
            }
            // The thumbnail is shown at once; decoded here, it costs the window nothing.
            ImageOf(set.Thumbnail);
        } catch (...) {
            FSets[i].reset();
        }
    }
}

void TSetLoader::Join() noexcept {
    for (std::thread& worker : FWorkers)
        if (worker.joinable())
            worker.join();
}

std::vector<std::optional<HData>> TSetLoader::Take() {
    Work(); // whatever no worker has taken yet
    Join();
    return std::move(FSets);
}

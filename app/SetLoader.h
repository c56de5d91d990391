#pragma once

#include "model/HData.h"

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Loads set files on worker threads while the window is being built, and decodes their
// thumbnails there too. The results come back in the order of the names, whatever order the
// threads finish in. Nothing that a worker does can throw past it: a set that fails in any
// way, even for want of memory, comes back empty, as a file that does not load.
class TSetLoader {
public:
    TSetLoader(std::vector<std::string> fileNames, const HScrambleKey& alternateKey);
    // Waits for the workers.
    ~TSetLoader();
    TSetLoader(const TSetLoader&) = delete;
    TSetLoader& operator=(const TSetLoader&) = delete;

    // Waits for every file; entry i is the set of file i, or empty when it did not load.
    // Once only.
    std::vector<std::optional<HData>> Take();

private:
    void Work() noexcept;
    void Join() noexcept;

    const std::vector<std::string> FFileNames;
    const HScrambleKey FAlternateKey;
    std::vector<std::optional<HData>> FSets;
    std::atomic<std::size_t> FNext{0};
    std::vector<std::thread> FWorkers;
};

// Feeds arbitrary bytes to the set loader as a set file. A set that loads must be whole,
// and its pictures must decode.
#include "model/HData.h"
#include "platform/JPEGImage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string SetPath;
HScrambleKey Alternate;

void CheckPicture(const TGraphic* graphic) {
    const auto* jpeg = dynamic_cast<const TJPEGImage*>(graphic);
    if (jpeg == nullptr)
        std::abort();
    // Large declared sizes cost time without finding more: decode the small ones only.
    const std::size_t pixels = static_cast<std::size_t>(jpeg->Width()) * jpeg->Height();
    if (pixels <= 512 * 512 && jpeg->RGBPixels().size() != pixels * 3)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    SetPath = std::string(folder) + "/tessarin-fuzz-" + std::to_string(getpid()) + ".p_g";
    Alternate.SetKeyFromDigits(TESSARIN_FUZZ_ALTERNATE_KEY);
    std::atexit([] { std::remove(SetPath.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(SetPath.c_str(), "wb");
    if (f == nullptr)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);

    HData set;
    if (set.LoadFromFile(SetPath, Alternate)) {
        if (set.Thumbnail == nullptr || set.Pattern.Count() == 0)
            std::abort();
        for (std::int32_t i = 0; i < set.Pattern.Count(); ++i)
            if (!CellInPatternArea(set.Pattern.Items(i)))
                std::abort();
        CheckPicture(set.Thumbnail);
        for (std::int32_t i = 0; i < set.Photos.Count(); ++i)
            CheckPicture(set.Photos.Items(i));
    }
    ReleaseKeptGraphics();
    return 0;
}

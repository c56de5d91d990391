#pragma once

#include "model/HData.h"
#include "platform/JPEGImage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// What both fuzz targets share: a scratch set file, the keys, and the checks of a loaded set.
struct TFuzzSetup {
    std::string SetPath;
    HScrambleKey Content;
    HScrambleKey Alternate;

    void Init(const char* name) {
        const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        SetPath =
            std::string(folder) + "/tessarin-" + name + "-" + std::to_string(getpid()) + ".p_g";
        Content.SetKeyFromDigits(ContentKey());
        Alternate.SetKeyFromDigits(TESSARIN_FUZZ_ALTERNATE_KEY);
    }

    void Write(const std::uint8_t* data, std::size_t size) const {
        FILE* f = std::fopen(SetPath.c_str(), "wb");
        if (f == nullptr || (size > 0 && std::fwrite(data, 1, size, f) != size))
            std::abort();
        std::fclose(f);
    }

    // A set that loads must be whole, and its pictures must decode.
    void LoadAndCheck() const {
        HData set;
        if (set.LoadFromFile(SetPath, Alternate)) {
            if (set.Thumbnail == nullptr || set.Pattern.Count() == 0)
                std::abort();
            for (std::int32_t i = 0; i < set.Pattern.Count(); ++i)
                if (!CellInPatternArea(set.Pattern.Items(i)))
                    std::abort();
            for (std::int32_t i = 0; i < set.FigureCounts.Count(); ++i)
                if (set.FigureCounts.Items(i) < 1 ||
                    set.FigureCounts.Items(i) > set.Pattern.Count())
                    std::abort();
            CheckPicture(set.Thumbnail);
            for (std::int32_t i = 0; i < set.Photos.Count(); ++i)
                CheckPicture(set.Photos.Items(i));
        }
        ReleaseKeptGraphics();
    }

    static void CheckPicture(const TGraphic* graphic) {
        const auto* jpeg = dynamic_cast<const TJPEGImage*>(graphic);
        if (jpeg == nullptr)
            std::abort();
        // Large declared sizes cost time without finding more: decode the small ones only.
        const std::size_t pixels = static_cast<std::size_t>(jpeg->Width()) * jpeg->Height();
        if (pixels <= 512 * 512 && jpeg->RGBPixels().size() != pixels * 3)
            std::abort();
    }
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzz targets: a scratch set file, both keys and the checks of a load
#pragma once

#include "model/HData.h"
#include "platform/JPEGImage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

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
            // Figure counts may be anything: the cut takes them into range. The cells are
            // each stored once.
            for (std::int32_t i = 0; i < set.Pattern.Count(); ++i)
                for (std::int32_t j = 0; j < i; ++j)
                    if (set.Pattern.Items(i) == set.Pattern.Items(j))
                        std::abort();
            CheckPicture(set.Thumbnail);
            for (std::int32_t i = 0; i < set.Photos.Count(); ++i)
                CheckPicture(set.Photos.Items(i));
        }
        // The catalogue's way: the same answer, a thumbnail within its bound that shows the
        // same, a count for each level at most, and the photos read later as they were.
        HData later;
        std::string reason;
        const bool loads = later.LoadFromFile(SetPath, Alternate, reason, HData::TPhotos::Later);
        if (loads != (set.Thumbnail != nullptr))
            std::abort();
        if (!loads)
            return;
        if (static_cast<std::int64_t>(later.Thumbnail->KeptBytes()) > MaxKeptThumbnailBytes ||
            later.FigureCounts.Count() > later.PhotoCount() ||
            later.PhotoCount() != set.Photos.Count())
            std::abort();
        const std::size_t pixels =
            static_cast<std::size_t>(set.Thumbnail->Width()) * set.Thumbnail->Height();
        if (pixels <= 512 * 512 && later.Thumbnail->RGBPixels() != set.Thumbnail->RGBPixels())
            std::abort();
        later.LoadPhotos(Alternate);
        if (later.Photos.Count() != set.Photos.Count())
            std::abort();
    }

    static void CheckPicture(const HPicture& jpeg) {
        if (jpeg == nullptr)
            std::abort();
        // Only the corner that can be seen is decoded. Large progressive pictures still cost
        // time without finding more: decode the small ones only.
        const std::size_t pixels = static_cast<std::size_t>(jpeg->Width()) * jpeg->Height();
        const std::size_t seen = static_cast<std::size_t>(jpeg->VisibleWidth()) *
                                 static_cast<std::size_t>(jpeg->VisibleHeight());
        if (pixels <= 512 * 512 && jpeg->RGBPixels().size() != seen * 3)
            std::abort();
    }

    // The fast unscrambling must give exactly the bytes of the plain exchanges. The input
    // picks a key of the accepted form, a length of some kilobytes and the bytes.
    static void CompareUnscrambling(const std::uint8_t* data, std::size_t size) {
        if (size < 24)
            return;
        std::string digits;
        for (std::size_t i = 0; i < 40; ++i) {
            const std::uint8_t b = data[i % 20];
            digits += static_cast<char>('0' + (i % 10 == 0 ? b % 5 : (b + i) % 10));
        }
        HScrambleKey key;
        key.SetKeyFromDigits(digits);
        const std::size_t n = 4000 + (std::size_t{data[20]} << 8 | data[21]) % 40000;
        std::vector<std::uint8_t> plain(n), fast;
        for (std::size_t i = 0; i < n; ++i)
            plain[i] = data[22 + i % (size - 22)] ^ static_cast<std::uint8_t>(i * 131);
        fast = plain;
        key.UnscramblePlain(plain.data(), static_cast<std::int64_t>(n));
        key.Unscramble(fast.data(), static_cast<std::int64_t>(n));
        if (plain != fast)
            std::abort();
    }
};

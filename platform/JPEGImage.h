// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG pictures whose pixels are decoded only when, and as far as, they are shown
#pragma once

#include "platform/Stream.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A JPEG picture. Loading checks the header only; the pixels are decoded when asked for,
// which keeps the start-up with many photos short. A picture made with a visible size is
// only ever shown from its top left corner within that size: only that corner is decoded.
class TJPEGImage {
public:
    // A whole picture larger than this is refused before any pixel buffer exists.
    static constexpr std::int32_t MaxSide = 8192;
    static constexpr std::int64_t MaxPixels = 16'000'000;

    // The whole picture can be seen.
    TJPEGImage() = default;
    // Only the top left visibleWidth x visibleHeight can be seen. Such a picture may have any
    // size, as long as the file is long enough to hold one of that size.
    TJPEGImage(std::int32_t visibleWidth, std::int32_t visibleHeight);

    // Takes the bytes from the stream's position to its end. Raises Exception for data that
    // is not a JPEG, a header the decoder refuses, or a picture beyond the limits above;
    // the image keeps its former content then.
    void LoadFromStream(TStream& stream);
    // The same on size bytes at data, which stay where they are: owner keeps them alive for
    // as long as the image lives, so that many pictures can be views into one buffer. A null
    // owner is for checking bytes that outlive the image.
    void LoadFromMemory(std::shared_ptr<const std::uint8_t[]> owner, const std::uint8_t* data,
                        std::size_t size);

    std::int32_t Width() const { return FWidth; }
    std::int32_t Height() const { return FHeight; }
    // The part that can be seen: the picture's size within the visible size.
    std::int32_t VisibleWidth() const;
    std::int32_t VisibleHeight() const;

    // Decodes the visible part as 32-bit words 0xFFRRGGBB, row by row, rows `stride` words
    // apart. Damaged or missing scan data leaves what the decoder recovered; the rest is
    // black. Damage raises nothing; the answer is false then.
    bool DecodeRGB32(std::uint32_t* pixels, std::size_t stride) const;
    // The visible part as VisibleWidth * VisibleHeight * 3 bytes of RGB, rows top to bottom,
    // decoded afresh each time it is asked for.
    std::vector<std::uint8_t> RGBPixels() const;
    // True when decoding the visible part met damaged or missing data.
    bool Damaged() const;
    // Keeps the least that shows the same: the bytes up to the JPEG end marker, or the visible
    // part decoded once, when that takes fewer bytes. In that case the bytes are gone:
    // Data(), Bytes() and ByteCount() are empty, and decoding copies the kept pixels.
    void Compact();
    // The bytes the picture keeps: its JPEG bytes or its decoded pixels.
    std::size_t KeptBytes() const;
    // The JPEG bytes as loaded: a copy, and the bytes where they lie.
    std::vector<std::uint8_t> Data() const { return {FBytes, FBytes + FSize}; }
    const std::uint8_t* Bytes() const { return FBytes; }
    std::size_t ByteCount() const { return FSize; }

private:
    std::shared_ptr<const std::uint8_t[]> FOwner;
    const std::uint8_t* FBytes = nullptr;
    std::size_t FSize = 0;
    std::int32_t FVisibleWidth = 0; // 0: the whole picture
    std::int32_t FVisibleHeight = 0;
    std::int32_t FWidth = 0;
    std::int32_t FHeight = 0;
    bool FInks = false; // CMYK or YCCK
    bool FAdobe = false;
    mutable int FDamaged = -1; // not known yet
    // The visible part, once Compact decoded it; VisibleWidth words a row.
    std::vector<std::uint32_t> FPixels;
};

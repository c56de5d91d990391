// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the game's JPEG reader: the header, the EXIF orientation, and the
// pixels of the whole picture and of the corners a thumbnail and a photo show.
#include "platform/Exception.h"
#include "platform/JPEGDecoder.h"
#include "platform/JPEGImage.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

void Check(const std::uint8_t* data, std::size_t size, std::int32_t width, std::int32_t height) {
    TMemoryStream stream;
    stream.WriteBuffer(data, static_cast<std::int64_t>(size));
    stream.SetPosition(0);
    const auto made =
        width > 0 ? std::make_unique<TJPEGImage>(width, height) : std::make_unique<TJPEGImage>();
    TJPEGImage& image = *made;
    try {
        image.LoadFromStream(stream);
    } catch (const Exception&) {
        return;
    }
    if (image.Width() <= 0 || image.Height() <= 0 || image.VisibleWidth() > image.Width())
        std::abort();
    // Large progressive pictures cost time without finding more: decode the small ones only.
    if (std::int64_t{image.Width()} * image.Height() > 512 * 512)
        return;
    const std::vector<std::uint8_t> rgb = image.RGBPixels();
    if (rgb.size() != std::size_t(image.VisibleWidth()) * std::size_t(image.VisibleHeight()) * 3)
        std::abort();
    if (rgb != image.RGBPixels())
        std::abort(); // decoding twice gives the same
}

// The end found by walking the segments: the same however the bytes arrive, and nothing the
// decoder reads lies past it, so a thumbnail kept up to it, or compacted, shows the same.
void CheckEnd(const std::uint8_t* data, std::size_t size) {
    const std::size_t end = JPEGDecoder::EndOf(data, size);
    if (end > size || (end < size && (data[end - 2] != 0xFF || data[end - 1] != 0xD9)))
        std::abort();
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) {
        JPEGDecoder::TEndFinder finder;
        const std::size_t split = size > 2 ? 2 + data[size - 1] % (size - 2) : size;
        std::size_t fed = finder.Find(data, split);
        if (fed == 0)
            fed = finder.Find(data, size);
        if ((fed == 0 ? size : fed) != end)
            std::abort();
    }
    std::unique_ptr<TJPEGImage> whole, cut;
    try {
        whole = std::make_unique<TJPEGImage>(143, 143);
        whole->LoadFromMemory(nullptr, data, size);
        cut = std::make_unique<TJPEGImage>(143, 143);
        cut->LoadFromMemory(nullptr, data, end);
    } catch (const Exception&) {
        return;
    }
    if (std::int64_t{whole->Width()} * whole->Height() > 512 * 512)
        return;
    const std::vector<std::uint8_t> shown = whole->RGBPixels();
    if (cut->RGBPixels() != shown)
        std::abort();
    whole->Compact();
    if (whole->KeptBytes() > end || whole->RGBPixels() != shown)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int orientation = JPEGDecoder::Orientation(data, size);
    if (orientation < 1 || orientation > 8)
        std::abort();
    Check(data, size, 0, 0);
    Check(data, size, 143, 143);
    Check(data, size, 301, 450);
    CheckEnd(data, size);
    return 0;
}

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int orientation = JPEGDecoder::Orientation(data, size);
    if (orientation < 1 || orientation > 8)
        std::abort();
    Check(data, size, 0, 0);
    Check(data, size, 143, 143);
    Check(data, size, 301, 450);
    return 0;
}

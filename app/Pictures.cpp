// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a set picture for the screen
#include "app/Pictures.h"

#include "platform/JPEGImage.h"

#include <cstddef>
#include <cstdint>

QImage ScreenImage(const TJPEGImage* picture) {
    if (!picture)
        return {};
    // Only the part that its control can show is decoded.
    const int width = picture->VisibleWidth();
    const int height = picture->VisibleHeight();
    if (width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    picture->DecodeRGB32(reinterpret_cast<std::uint32_t*>(image.bits()),
                         static_cast<std::size_t>(image.bytesPerLine()) / 4);
    return image;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding set pictures for the screen once, into a cache that any thread may ask
#include "app/Pictures.h"

#include "platform/JPEGImage.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace {

std::mutex& CacheLock() {
    static std::mutex lock;
    return lock;
}

std::unordered_map<const TGraphic*, QImage>& Cache() {
    static std::unordered_map<const TGraphic*, QImage> cache;
    return cache;
}

QImage Convert(const TGraphic& graphic) {
    // The sets hold JPEG pictures; any other kind has nothing to show.
    const auto* picture = dynamic_cast<const TJPEGImage*>(&graphic);
    if (!picture)
        return {};
    // Only the part that its control can show is decoded, straight into the one copy kept.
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

} // namespace

const QImage& ImageOf(const TGraphic* picture) {
    static const QImage none;
    if (!picture)
        return none;
    auto& cache = Cache();
    {
        const std::lock_guard<std::mutex> guard(CacheLock());
        const auto found = cache.find(picture);
        if (found != cache.end())
            return found->second;
    }
    // Decoded outside the lock, so the set loader's threads decode side by side; a picture
    // belongs to one of them until the catalogue takes it. Elements of the map keep their
    // address when it grows.
    QImage image = Convert(*picture);
    const std::lock_guard<std::mutex> guard(CacheLock());
    return cache.emplace(picture, std::move(image)).first->second;
}

void ForgetPictures() {
    const std::lock_guard<std::mutex> guard(CacheLock());
    Cache().clear();
}

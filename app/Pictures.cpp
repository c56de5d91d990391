#include "app/Pictures.h"

#include "platform/JPEGImage.h"

#include <cstddef>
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
    const int width = picture->Width();
    const int height = picture->Height();
    const auto& pixels = picture->RGBPixels();
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)
        return {};
    const QImage view(pixels.data(), width, height, width * 3, QImage::Format_RGB888);
    return view.convertToFormat(QImage::Format_RGB32);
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

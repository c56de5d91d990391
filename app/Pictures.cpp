#include "app/Pictures.h"

#include "platform/JPEGImage.h"

#include <cstddef>
#include <unordered_map>

namespace {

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
    auto found = cache.find(picture);
    if (found == cache.end())
        found = cache.emplace(picture, Convert(*picture)).first;
    return found->second;
}

void ForgetPictures() {
    Cache().clear();
}

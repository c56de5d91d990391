// SPDX-License-Identifier: GPL-3.0-or-later
// Reading JPEG headers and decoding pictures, or only their visible corner, by TurboJPEG
#include "platform/JPEGImage.h"

#include "platform/Exception.h"
#include "platform/JPEGDecoder.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

namespace {

// Rows decoded below the last one kept: the upsampling and the smoothing of progressive
// blocks look a few block rows down, and must see there what the whole picture has.
constexpr std::int32_t RowsBelow = 128;

// Where the frame header's height lies, or 0.
std::size_t HeightOffset(const std::uint8_t* d, std::size_t size) {
    std::size_t i = 2;
    while (i + 4 <= size && d[i] == 0xFF) {
        const std::uint8_t marker = d[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            i += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            break;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return i + 8 <= size ? i + 5 : 0;
        i += 2 + ((std::size_t{d[i + 2]} << 8) | d[i + 3]);
    }
    return 0;
}

// The rows the decoder is told the picture has, when rows of it are seen: far taller than
// what is seen, it is told it is only a little taller (see DecodeRGB32).
std::int32_t ToldRows(std::int32_t height, std::int32_t rows, bool heightFound) {
    return heightFound && height - rows > RowsBelow ? rows + RowsBelow : height;
}

} // namespace

TJPEGImage::TJPEGImage(std::int32_t visibleWidth, std::int32_t visibleHeight)
    : FVisibleWidth(std::max(visibleWidth, 1)), FVisibleHeight(std::max(visibleHeight, 1)) {}

std::int32_t TJPEGImage::VisibleWidth() const {
    return FVisibleWidth > 0 ? std::min(FWidth, FVisibleWidth) : FWidth;
}

std::int32_t TJPEGImage::VisibleHeight() const {
    return FVisibleHeight > 0 ? std::min(FHeight, FVisibleHeight) : FHeight;
}

void TJPEGImage::LoadFromStream(TStream& stream) {
    const auto size = static_cast<std::size_t>(stream.Remaining());
    std::shared_ptr<std::uint8_t[]> data(new std::uint8_t[std::max<std::size_t>(size, 1)]);
    stream.ReadBuffer(data.get(), static_cast<std::int64_t>(size));
    const std::uint8_t* bytes = data.get();
    LoadFromMemory(std::move(data), bytes, size);
}

void TJPEGImage::LoadFromMemory(std::shared_ptr<const std::uint8_t[]> owner,
                                const std::uint8_t* data, std::size_t size) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        throw Exception("JPEG error: not a JPEG image");

    JPEGDecoder::THeader header;
    try {
        header = JPEGDecoder::ReadHeader(data, size);
    } catch (const Exception& e) {
        throw Exception("JPEG error: " + e.Message());
    }
    const std::int32_t width = header.Width;
    const std::int32_t height = header.Height;
    const std::string pictureSize = std::to_string(width) + " x " + std::to_string(height);
    if (width <= 0 || height <= 0)
        throw Exception("JPEG error: picture of " + pictureSize + " is too large");
    if (width > MaxSide || height > MaxSide || std::int64_t{width} * height > MaxPixels) {
        // Only a corner is decoded, so size costs nothing; but the scan data spends at least
        // a bit on every 8 x 8 block, and a header that claims more blocks than the file has
        // bits describes no picture.
        const std::int64_t blocks =
            (std::int64_t{width} + 7) / 8 * ((std::int64_t{height} + 7) / 8);
        if (FVisibleWidth == 0)
            throw Exception("JPEG error: picture of " + pictureSize + " is too large");
        if (blocks > static_cast<std::int64_t>(size) * 8)
            throw Exception("JPEG error: picture of " + pictureSize +
                            " is larger than its file can hold");
    }
    if (!header.KnownColours)
        throw Exception("JPEG error: unknown colour space");
    if (FVisibleHeight > 0) {
        // A progressive picture keeps the coefficients of every row it is told it has.
        const std::int32_t rows = std::min(height, FVisibleHeight);
        const std::int64_t bytes =
            header.CoefficientBytes(ToldRows(height, rows, HeightOffset(data, size) != 0));
        if (bytes > JPEGDecoder::MaxCoefficientBytes)
            throw Exception("JPEG error: picture of " + pictureSize + " needs " +
                            std::to_string(bytes >> 20) + " MiB to decode, more than " +
                            std::to_string(JPEGDecoder::MaxCoefficientBytes >> 20) + " MiB");
    }

    FAdobe = JPEGDecoder::HasAdobeMarker(data, size);
    FOwner = std::move(owner);
    FBytes = data;
    FSize = size;
    FWidth = width;
    FHeight = height;
    FInks = header.Inks;
    FDamaged = -1;
    FPixels.clear();
}

bool TJPEGImage::DecodeRGB32(std::uint32_t* pixels, std::size_t stride) const {
    const std::int32_t width = VisibleWidth();
    const std::int32_t height = VisibleHeight();
    if (!FPixels.empty()) {
        for (std::int32_t y = 0; y < height; ++y)
            std::copy_n(FPixels.data() + static_cast<std::size_t>(y) * width, width,
                        pixels + static_cast<std::size_t>(y) * stride);
        return FDamaged == 0;
    }
    for (std::int32_t y = 0; y < height; ++y)
        std::fill_n(pixels + static_cast<std::size_t>(y) * stride, width, 0xFF000000u);
    if (width <= 0 || height <= 0)
        return true;
    const auto columns = static_cast<std::uint32_t>(width);
    const auto rows = static_cast<std::uint32_t>(height);
    // Far taller than what is seen, the picture is told to the decoder as only a little
    // taller: the width, and with it the order of the blocks in every scan, stays, so the top
    // rows come out the same, while the rest of every scan is skipped instead of decoded. A
    // progressive picture with hundreds of scans would otherwise be decoded whole each time.
    std::vector<std::uint8_t> shortenedData;
    const std::size_t heightAt = HeightOffset(FBytes, FSize);
    const std::int32_t told = ToldRows(FHeight, height, heightAt != 0);
    const bool shortened = told != FHeight;
    if (shortened) {
        shortenedData.assign(FBytes, FBytes + FSize);
        shortenedData[heightAt] = static_cast<std::uint8_t>(told >> 8);
        shortenedData[heightAt + 1] = static_cast<std::uint8_t>(told);
    }
    const std::uint8_t* data = shortened ? shortenedData.data() : FBytes;
    JPEGDecoder::TRequest request;
    request.Data = data;
    request.Size = FSize;
    request.Columns = columns;
    request.Rows = rows;
    request.Shortened = shortened;
    if (!FInks) {
        request.Pixels = JPEGDecoder::TPixels::Words;
        request.Out = reinterpret_cast<std::uint8_t*>(pixels);
        request.Stride = stride * 4;
        const bool clean = JPEGDecoder::Decode(request);
        FDamaged = clean ? 0 : 1;
        return clean;
    }
    // Inks the decoder does not reach are 0, as they always were.
    const std::size_t count = std::size_t{columns} * rows;
    std::vector<std::uint8_t> inks(count * 4, 0);
    request.Pixels = JPEGDecoder::TPixels::Inks;
    request.Out = inks.data();
    request.Stride = std::size_t{columns} * 4;
    const bool clean = JPEGDecoder::Decode(request);
    for (std::size_t y = 0; y < rows; ++y)
        for (std::size_t x = 0; x < columns; ++x)
            pixels[y * stride + x] = JPEGDecoder::InkColour(&inks[(y * columns + x) * 4], FAdobe);
    FDamaged = clean ? 0 : 1;
    return clean;
}

std::vector<std::uint8_t> TJPEGImage::RGBPixels() const {
    const std::size_t width = static_cast<std::size_t>(VisibleWidth());
    const std::size_t count = width * static_cast<std::size_t>(VisibleHeight());
    std::vector<std::uint32_t> words(count);
    DecodeRGB32(words.data(), width);
    std::vector<std::uint8_t> rgb(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        rgb[i * 3] = static_cast<std::uint8_t>(words[i] >> 16);
        rgb[i * 3 + 1] = static_cast<std::uint8_t>(words[i] >> 8);
        rgb[i * 3 + 2] = static_cast<std::uint8_t>(words[i]);
    }
    return rgb;
}

void TJPEGImage::Compact() {
    if (!FPixels.empty() || FSize == 0)
        return;
    const std::size_t end = JPEGDecoder::EndOf(FBytes, FSize);
    const std::size_t decoded =
        std::size_t(VisibleWidth()) * std::size_t(VisibleHeight()) * sizeof(std::uint32_t);
    if (decoded > 0 && decoded < end) {
        std::vector<std::uint32_t> pixels(decoded / sizeof(std::uint32_t));
        DecodeRGB32(pixels.data(), static_cast<std::size_t>(VisibleWidth()));
        FPixels = std::move(pixels);
        FOwner.reset();
        FBytes = nullptr;
        FSize = 0;
        return;
    }
    if (end < FSize) {
        std::shared_ptr<std::uint8_t[]> bytes(new std::uint8_t[end]);
        std::copy_n(FBytes, end, bytes.get());
        FBytes = bytes.get();
        FOwner = std::move(bytes);
        FSize = end;
    }
}

std::size_t TJPEGImage::KeptBytes() const {
    return FPixels.empty() ? FSize : FPixels.size() * sizeof(std::uint32_t);
}

bool TJPEGImage::Damaged() const {
    if (FDamaged < 0)
        RGBPixels();
    return FDamaged > 0;
}

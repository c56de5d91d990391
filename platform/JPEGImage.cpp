#include "platform/JPEGImage.h"

#include "platform/Exception.h"

#include <string>
#include <turbojpeg.h>

namespace {

class TDecompressor {
public:
    TDecompressor() : FHandle(tjInitDecompress()) {
        if (FHandle == nullptr)
            throw Exception("JPEG error: cannot start the decoder");
    }
    ~TDecompressor() { tjDestroy(FHandle); }
    TDecompressor(const TDecompressor&) = delete;
    TDecompressor& operator=(const TDecompressor&) = delete;
    tjhandle Handle() const { return FHandle; }

private:
    tjhandle FHandle;
};

// Adobe's APP14 marker means CMYK is stored inverted (Photoshop's convention).
bool HasAdobeMarker(const std::vector<std::uint8_t>& d) {
    std::size_t i = 2;
    while (i + 4 <= d.size() && d[i] == 0xFF) {
        const std::uint8_t marker = d[i + 1];
        if (marker == 0xFF) {
            ++i; // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            i += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            break;
        const std::size_t length = (std::size_t{d[i + 2]} << 8) | d[i + 3];
        if (marker == 0xEE && length >= 14 && i + 9 <= d.size() && d[i + 4] == 'A' &&
            d[i + 5] == 'd' && d[i + 6] == 'o' && d[i + 7] == 'b' && d[i + 8] == 'e')
            return true;
        i += 2 + length;
    }
    return false;
}

std::uint8_t Times(unsigned a, unsigned b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

} // namespace

void TJPEGImage::LoadFromStream(TStream& stream) {
    std::vector<std::uint8_t> data(static_cast<std::size_t>(stream.Remaining()));
    stream.ReadBuffer(data.data(), static_cast<std::int64_t>(data.size()));
    if (data.size() < 4 || data[0] != 0xFF || data[1] != 0xD8)
        throw Exception("JPEG error: not a JPEG image");

    TDecompressor decoder;
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(decoder.Handle(), data.data(), data.size(), &width, &height,
                            &subsampling, &colorspace) != 0)
        throw Exception(std::string("JPEG error: ") + tjGetErrorStr2(decoder.Handle()));
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide ||
        std::int64_t{width} * height > MaxPixels)
        throw Exception("JPEG error: picture of " + std::to_string(width) + " x " +
                        std::to_string(height) + " is too large");
    if (colorspace < TJCS_RGB || colorspace > TJCS_YCCK)
        throw Exception("JPEG error: unknown colour space");

    FAdobe = HasAdobeMarker(data);
    FData = std::move(data);
    FWidth = width;
    FHeight = height;
    FColorspace = colorspace;
    FPixels.clear();
    FDecoded = false;
    FDamaged = false;
}

const std::vector<std::uint8_t>& TJPEGImage::RGBPixels() const {
    if (!FDecoded)
        Decode();
    return FPixels;
}

bool TJPEGImage::Damaged() const {
    if (!FDecoded)
        Decode();
    return FDamaged;
}

void TJPEGImage::Decode() const {
    FDecoded = true;
    const std::size_t pixels = static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight);
    FPixels.assign(pixels * 3, 0);
    if (pixels == 0)
        return;
    const bool cmyk = FColorspace == TJCS_CMYK || FColorspace == TJCS_YCCK;
    std::vector<std::uint8_t> inks(cmyk ? pixels * 4 : 0, 0);
    try {
        TDecompressor decoder;
        // LIMITSCANS stops a progressive file with an endless run of scans.
        const int result = tjDecompress2(decoder.Handle(), FData.data(), FData.size(),
                                         cmyk ? inks.data() : FPixels.data(), FWidth, 0, FHeight,
                                         cmyk ? TJPF_CMYK : TJPF_RGB, TJFLAG_LIMITSCANS);
        FDamaged = result != 0;
    } catch (const Exception&) {
        FDamaged = true;
    }
    if (!cmyk)
        return;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* s = &inks[i * 4];
        std::uint8_t* d = &FPixels[i * 3];
        if (FAdobe) {
            // Stored values are 255 - ink: they already are the light that passes.
            d[0] = Times(s[0], s[3]);
            d[1] = Times(s[1], s[3]);
            d[2] = Times(s[2], s[3]);
        } else {
            d[0] = Times(255u - s[0], 255u - s[3]);
            d[1] = Times(255u - s[1], 255u - s[3]);
            d[2] = Times(255u - s[2], 255u - s[3]);
        }
    }
}

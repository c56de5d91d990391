// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG headers and pixels through libjpeg's classic interface, with bounded memory
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// JPEG headers and pixels through libjpeg's classic interface, which takes every sampling
// factor libjpeg decodes (TurboJPEG's own calls name only the common ones), reading each
// marker once: time linear in the file.
namespace JPEGDecoder {

// A progressive or non-interleaved picture keeps all its coefficients while it decodes.
// Pictures seen in part are refused when that would take more than this.
inline constexpr std::int64_t MaxCoefficientBytes = 64LL << 20;

struct THeader {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool Inks = false;         // CMYK or YCCK
    bool KnownColours = false; // grey, RGB, YCbCr, CMYK or YCCK
    // Every coefficient is held at once while decoding.
    bool AllCoefficients = false;
    int Components = 0;
    int HSampling[4] = {};
    int VSampling[4] = {};

    // What the coefficients take when the decoder is told the picture has `rows` rows;
    // 0 when they are not held at once.
    std::int64_t CoefficientBytes(std::int32_t rows) const;
};

// Raises Exception with libjpeg's own words for data that is no JPEG or a header it refuses.
THeader ReadHeader(const std::uint8_t* data, std::size_t size);

// The EXIF orientation, 1 to 8, of the first Exif APP1 marker; 1 without one.
int Orientation(const std::uint8_t* data, std::size_t size);

enum class TPixels {
    Words, // 32-bit 0xFFRRGGBB, in this machine's byte order
    RGB,   // three bytes
    Inks,  // four bytes of CMYK as stored
};

struct TRequest {
    const std::uint8_t* Data = nullptr;
    std::size_t Size = 0;
    TPixels Pixels = TPixels::RGB;
    // The top left part wanted, of the picture reduced by the denominator (1, 2, 4 or 8).
    std::uint32_t Columns = 0;
    std::uint32_t Rows = 0;
    int Denominator = 1;
    std::uint8_t* Out = nullptr;
    std::size_t Stride = 0; // bytes from row to row
    // The height in the data was lowered on purpose: the data the decoder then leaves
    // unread is no damage.
    bool Shortened = false;
};

// Decodes the wanted part into Out; reading stops after the last row wanted, and columns
// far to the right are not reconstructed. What it does not reach stays as it was. False
// when the data was damaged, with libjpeg's words for it in problem when given.
bool Decode(const TRequest& request, std::string* problem = nullptr);

// The colour a CMYK pixel shows; Adobe's files store the inks inverted.
inline std::uint32_t InkColour(const std::uint8_t* cmyk, bool adobe) {
    const auto times = [](unsigned a, unsigned b) { return (a * b + 127) / 255; };
    unsigned r, g, b;
    if (adobe) {
        // Stored values are 255 - ink: they already are the light that passes.
        r = times(cmyk[0], cmyk[3]);
        g = times(cmyk[1], cmyk[3]);
        b = times(cmyk[2], cmyk[3]);
    } else {
        r = times(255u - cmyk[0], 255u - cmyk[3]);
        g = times(255u - cmyk[1], 255u - cmyk[3]);
        b = times(255u - cmyk[2], 255u - cmyk[3]);
    }
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// Whether Adobe's APP14 marker is there: CMYK is stored inverted then.
bool HasAdobeMarker(const std::uint8_t* data, std::size_t size);

// Where a JPEG ends, found by walking its segments and scans as its bytes arrive: an EXIF
// thumbnail inside an APP1 segment carries an end marker of its own, and the decoder reads
// nothing past the picture's own. Time linear in the bytes, however they are fed.
class TEndFinder {
public:
    // data holds every byte so far, size of them (never fewer than the call before). The
    // length up to and including the end marker, once it is there; 0 until then. Data that
    // does not start as a JPEG ends after its first two bytes.
    std::size_t Find(const std::uint8_t* data, std::size_t size);

private:
    std::size_t FAt = 0; // the first byte not yet walked
    bool FInScan = false;
};

// The length of the JPEG up to and including its end marker; size when it has none.
std::size_t EndOf(const std::uint8_t* data, std::size_t size);

} // namespace JPEGDecoder

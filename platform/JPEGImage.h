#pragma once

#include "platform/Graphic.h"
#include "platform/Stream.h"

#include <cstdint>
#include <vector>

// A JPEG picture. Loading checks the header only; the pixels are decoded at first use,
// which keeps the start-up with many photos short.
class TJPEGImage : public TGraphic {
public:
    // Larger pictures are refused before any pixel buffer exists.
    static constexpr std::int32_t MaxSide = 8192;
    static constexpr std::int64_t MaxPixels = 16'000'000;

    TJPEGImage() = default;

    // Takes the bytes from the stream's position to its end. Raises Exception for data that
    // is not a JPEG, a header the decoder refuses, or a picture beyond the limits above;
    // the image keeps its former content then.
    void LoadFromStream(TStream& stream);

    std::int32_t Width() const override { return FWidth; }
    std::int32_t Height() const override { return FHeight; }

    // Width * Height * 3 bytes of RGB, rows top to bottom. Damaged or missing scan data
    // leaves what the decoder recovered; the rest stays black. Damage raises nothing.
    const std::vector<std::uint8_t>& RGBPixels() const;
    // True when decoding met damaged or missing data (decodes first when needed).
    bool Damaged() const;
    // The JPEG bytes as loaded.
    const std::vector<std::uint8_t>& Data() const { return FData; }

private:
    void Decode() const;

    std::vector<std::uint8_t> FData;
    std::int32_t FWidth = 0;
    std::int32_t FHeight = 0;
    int FColorspace = 0;
    bool FAdobe = false;
    mutable std::vector<std::uint8_t> FPixels;
    mutable bool FDecoded = false;
    mutable bool FDamaged = false;
};

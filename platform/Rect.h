// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles of signed sides, for inclusive boxes of cells
#pragma once

#include <cstdint>

// A rectangle of four signed 32-bit sides; the game uses it for inclusive cell boxes.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    friend bool operator==(const TRect&, const TRect&) = default;
};

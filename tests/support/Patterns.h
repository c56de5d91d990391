// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Patterns for the board's tests and benchmarks. All lie in columns 1-13 and rows 1-15,
// as the set loader requires, and list their cells in reading order.

#include "model/HFigura.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace patterns {

// The cells of the 13 x 15 area for which the test holds (dx, dy measured from its centre).
inline HFigura Shape(const std::function<bool(double dx, double dy)>& inside) {
    HFigura f;
    for (std::int32_t y = 1; y <= 15; ++y)
        for (std::int32_t x = 1; x <= 13; ++x)
            if (inside((x - 7) / 6.5, (y - 8) / 7.5))
                f.Add(HPos(x, y));
    return f;
}

// The whole 13 x 15 area: 195 cells.
inline HFigura FullRectangle() {
    return Shape([](double, double) { return true; });
}

// The `cells` cells of the area nearest its centre: a round blob.
inline HFigura Blob(std::int32_t cells) {
    std::vector<HPos> all;
    for (std::int32_t y = 1; y <= 15; ++y)
        for (std::int32_t x = 1; x <= 13; ++x)
            all.emplace_back(x, y);
    const auto distance = [](const HPos& c) {
        const double dx = (c.X - 7) / 6.5;
        const double dy = (c.Y - 8) / 7.5;
        return dx * dx + dy * dy;
    };
    std::stable_sort(all.begin(), all.end(),
                     [&](const HPos& a, const HPos& b) { return distance(a) < distance(b); });
    all.resize(static_cast<std::size_t>(std::clamp<std::int32_t>(cells, 0, 195)));
    std::sort(all.begin(), all.end(),
              [](const HPos& a, const HPos& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
    HFigura f;
    for (const HPos& c : all)
        f.Add(c);
    return f;
}

inline HFigura Heart() {
    return Shape([](double dx, double dy) {
        const double x = dx * 1.3;
        const double y = -dy * 1.3 + 0.25;
        const double a = x * x + y * y - 1;
        return a * a * a - x * x * y * y * y <= 0;
    });
}

inline HFigura Ring() {
    return Shape([](double dx, double dy) { return std::max(std::abs(dx), std::abs(dy)) > 0.65; });
}

inline HFigura Diamond() {
    return Shape([](double dx, double dy) { return std::abs(dx) + std::abs(dy) <= 1.05; });
}

inline HFigura Cross() {
    return Shape([](double dx, double dy) { return std::abs(dx) < 0.35 || std::abs(dy) < 0.3; });
}

struct NamedPattern {
    std::string Name;
    HFigura Cells;
};

// Shapes like those of the picture sets.
inline std::vector<NamedPattern> ShippedLike() {
    return {{"heart", Heart()}, {"ring", Ring()}, {"diamond", Diamond()}, {"cross", Cross()}};
}

} // namespace patterns

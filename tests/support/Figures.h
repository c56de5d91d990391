// SPDX-License-Identifier: GPL-3.0-or-later
// Figures written out cell by cell for the tests
#pragma once

#include "model/HFigura.h"

#include <initializer_list>
#include <vector>

// A figure written out cell by cell, and its cells back as a vector for comparisons.
inline HFigura Fig(std::initializer_list<HPos> cells) {
    HFigura f;
    for (const auto& c : cells)
        f.Add(c);
    return f;
}

inline std::vector<HPos> Cells(const HFigura& f) {
    std::vector<HPos> out;
    for (std::int32_t i = 0; i < f.Count(); ++i)
        out.push_back(f.Items(i));
    return out;
}

// The quarter turns about its first cell (0 to 3) after which `from`, moved, is `to` cell for
// cell in the same order; -1 when no turn makes it so.
inline int TurnsBetween(const HFigura& from, const HFigura& to) {
    if (from.Count() != to.Count())
        return -1;
    if (from.Count() == 0)
        return 0;
    HFigura turned(from);
    for (int turns = 0; turns < 4; ++turns) {
        if (turns > 0)
            turned.Rotate(turned.Items(0));
        const HPos offset = to.Items(0) - turned.Items(0);
        bool same = true;
        for (std::int32_t k = 0; k < turned.Count() && same; ++k)
            same = turned.Items(k) + offset == to.Items(k);
        if (same)
            return turns;
    }
    return -1;
}

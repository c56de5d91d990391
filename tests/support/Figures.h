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

// SPDX-License-Identifier: GPL-3.0-or-later
// The board the drag benchmarks share, cut into many figures left in their solved places
#pragma once

#include "app/MainUnit.h"

#include "tests/support/Patterns.h"

#include <cstdint>

// The drag benchmarks' board: the whole 13 x 15 area cut into `figures` figures, each left in
// its solved place, so that every drop is checked against an assembled pattern.
inline void CutWholeArea(TMainForm& form, std::int32_t figures) {
    form.SampleFigures.Clear();
    form.SampleFigures.Add(patterns::FullRectangle());
    form.SeedRandom(1);
    form.EndDrag();
    form.CutPattern(figures);
    // Shown as in play: steps of play repaint only a board that shows its figures.
    form.DrawBoard(form.BoardFigures);
}

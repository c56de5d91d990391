// SPDX-License-Identifier: GPL-3.0-or-later
// A stroke of the mouse over the pattern: the cells it paints or clears, as one step
#include "editor/PatternStroke.h"

#include "editor/SetDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Turns a mouse stroke into SetCell calls between one BeginEdit and one EndEdit. Begin fixes the
// mode from the first cell before changing it, Continue applies that mode along the way from
// FLast, and End closes the edit. FMode is None while no edit is open, and then Continue and End
// do nothing.
void TPatternStroke::Begin(const HPos& cell) {
    End();
    if (!TSetState::CellAllowed(cell))
        return;
    FDocument.BeginEdit(TSetDocument::tr("рисование узора"));
    FMode = FDocument.State().Cell(cell) ? TMode::Clear : TMode::Set;
    FLast = cell;
    FDocument.SetCell(cell, FMode == TMode::Set);
}

void TPatternStroke::Continue(const HPos& cell) {
    if (FMode == TMode::None || cell == FLast)
        return;
    const int dx = cell.X - FLast.X;
    const int dy = cell.Y - FLast.Y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // From (0, 0) to (4, 2) there are 4 steps, with y at 0.5, 1, 1.5, 2 rounded to 1, 1, 2, 2. It
    // starts at 1 because FLast is painted already.
    for (int i = 1; i <= steps; ++i) {
        const HPos p(FLast.X + static_cast<int>(std::lround(double(dx) * i / steps)),
                     FLast.Y + static_cast<int>(std::lround(double(dy) * i / steps)));
        FDocument.SetCell(p, FMode == TMode::Set);
    }
    FLast = cell;
}

void TPatternStroke::End() {
    if (FMode == TMode::None)
        return;
    FMode = TMode::None;
    FDocument.EndEdit();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A stroke of the mouse over the pattern: the cells it paints or clears, as one step
#pragma once

#include "model/HFigura.h"

class TSetDocument;

// A stroke of the mouse over a document's pattern. The state of its first cell decides
// whether it sets or clears; cells between two reported cells are painted too, so that a
// quick mouse leaves no gaps. A stroke that starts on a cell not allowed paints nothing.
// The whole stroke is one step of undo.
class TPatternStroke {
public:
    explicit TPatternStroke(TSetDocument& document) : FDocument(document) {}

    void Begin(const HPos& cell);
    void Continue(const HPos& cell);
    void End();

private:
    enum class TMode { None, Set, Clear };

    TSetDocument& FDocument;
    TMode FMode = TMode::None;
    HPos FLast;
};

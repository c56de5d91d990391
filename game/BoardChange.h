// SPDX-License-Identifier: GPL-3.0-or-later
// What one step of play changed on the board, and the player's input in the board's own terms.
#pragma once

#include "model/HFigura.h"

#include <cstdint>
#include <vector>

// Mouse buttons as the drag rules see them.
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The keys of keyboard play, whatever keys a window binds to them.
enum class TBoardKey {
    Left, // the held figure one cell left (and so on)
    Right,
    Up,
    Down,
    Next,       // the next figure becomes the selection
    Previous,   // the previous one
    PickOrDrop, // picks the selection up, or drops the figure held from the keyboard
    Turn,       // a quarter turn clockwise of the held figure about its pivot
    TurnBack,   // the same counter-clockwise
    PutBack,    // the held figure goes back to where it was picked up
};

// How a figure is drawn: plainly, in the held figure's highlight, or in the lighter one of the
// keyboard's selection (also the piece a hint is about).
enum class TFigureLook { Plain, Held, Selected };

// The marks over the board, as flags.
enum TBoardMark : std::uint8_t { RefusedMark = 1, HintMark = 2 };

// One figure that is drawn otherwise than before: moved, turned, lit or no longer lit.
struct TFigureChange {
    std::int32_t Figure = -1; // its index in BoardFigures
    std::vector<HPos> Before; // the cells it was drawn on before the step
    std::vector<HPos> After;  // the cells it is drawn on now (the same when only its look changed)
};

// What a step changed: whoever shows the board repaints the cells named here and nothing else,
// and sets its commands anew when the history changed.
struct TBoardChange {
    std::vector<TFigureChange> Figures;
    std::uint8_t MarksSet = 0;     // marks that came (or came anew), as TBoardMark flags
    std::uint8_t MarksCleared = 0; // marks that went
    std::vector<HPos> MarkCells;   // every cell of the marks that came or went
    bool HistoryChanged = false;   // CanUndo or CanRedo answers otherwise now
    bool Won = false;              // the figures form the pattern: the level is won

    bool Changed() const { return !Figures.empty() || !MarkCells.empty(); }
};

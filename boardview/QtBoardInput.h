// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's input in the board's terms, and the board pixels a change of play repaints.
#pragma once

#include "game/BoardChange.h"

#include <QPoint>
#include <QRegion>

#include <optional>

class QKeyEvent;

namespace BoardInput {

// The buttons the board knows; others (side buttons) do nothing on it.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton button);

// The cell under a board pixel (negative or beyond the board while a held button keeps the
// mouse), truncating toward zero.
HPos CellOf(const QPoint& pixel);

// The board's key for a key with its modifiers: arrows, Tab and Shift+Tab (Backtab), Return
// and the keypad's Enter, R and Shift+R, Escape. None with Ctrl, Alt or Meta, or for any
// other key.
std::optional<TBoardKey> KeyOf(int key, Qt::KeyboardModifiers modifiers);
// The same for a key press; none also for Enter held down, which would pick and drop by turns.
std::optional<TBoardKey> KeyOf(const QKeyEvent& event);

// How long the marks show: a refused drop's place, and a hinted place. A window starts a
// timer when a change sets the mark (TBoardChange::MarksSet) and ends it with EndRefused or
// EndHint of the board.
constexpr int RefusedMarkMs = 200;
constexpr int HintMarkMs = 1500;

// The board pixels a change repaints: each changed figure's cells before and after, and the
// cells of the marks that came or went, cut to the board.
QRegion RepaintOf(const TBoardChange& change);

} // namespace BoardInput

// SPDX-License-Identifier: GPL-3.0-or-later
// The game's controls as a screen reader sees them: the board with a child for each figure,
// the catalogue's thumbnails as buttons, the photo by its name, and the news of each step
#pragma once

#include "game/BoardChange.h"
#include "game/FigureFacts.h"

#include <QCoreApplication>
#include <QString>

class TPlayBoard;
class TGameBoard;

// Through Qt's accessibility (AT-SPI on Linux, UI Automation on Windows). The board is a list
// named "Доска" whose items are the figures, each named by its number, size, place, turn,
// whether it lies in its place and whether it is held or selected, and described by its shape
// as rows of text; the board's description is the news of the last step (moved, turned,
// refused, in its place, the hint's place and turn, the level won), changed with an event.
class TBoardAccess {
    Q_DECLARE_TR_FUNCTIONS(TBoardAccess)

public:
    // The interfaces of the game's own controls, installed once.
    static void Install();
    // What the step changed, told: the news and the figures' names anew. Nothing is worked
    // out while no screen reader listens.
    static void Tell(TPlayBoard* board, const TBoardChange& change);
    // Tells whether or not a screen reader listens (for tests: Qt's offscreen platform has
    // no accessibility bridge to say one does).
    static inline bool AlwaysTell = false;

    // The words (cells, columns and rows counted from 1 at the top-left cell).
    static QString FigureName(std::int32_t index, const TFigureFacts& facts);
    static QString PlaceWords(const HPos& corner);
    static QString TurnWords(std::int32_t turn);
    static QString HintWords(const THintFacts& hint);
    static QString BoardName();
    static QString Labelled(const QString& label, const QString& text);
    // The news of the last step on the board; empty before the first.
    static QString News(const TPlayBoard* board);
};

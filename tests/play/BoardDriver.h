// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives the main window the way a player does: mouse events on the board, menu keys, and a
// planner that solves a level by dragging and turning the figures.

#include "app/MainUnit.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

class TBoardDriver {
public:
    explicit TBoardDriver(TMainForm& form);

    // Every message the game shows is recorded here instead of waiting for a person.
    QStringList Messages;

    static QPoint PixelOf(const HPos& cell) { return QPoint(cell.X * 25 + 12, cell.Y * 25 + 12); }

    void Press(Qt::MouseButton button, QPoint at);
    void Move(QPoint at);
    void Release(Qt::MouseButton button, QPoint at);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The vertical wheel over the board: eighths of a degree, positive away from the player.
    void Wheel(QPoint at, int delta);
    Qt::MouseButtons Held() const { return FHeld; }

    // Picks up the figure at cell index 0 of board figure i, turns it `turns` times there,
    // and drops it with that cell on `target`.
    void DragFigure(std::int32_t i, int turns, const HPos& target);

    // Solves the level on the board through mouse events only. Returns false when the
    // planner gets stuck; true once the game has answered with a new message.
    bool SolveLevel();

    // How many quarter turns bring board figure i to the orientation of its solved place.
    int TurnsToSolve(std::int32_t i) const;

private:
    bool Free(const HFigura& cells, std::int32_t except) const;
    bool Park(std::int32_t j, const std::vector<HPos>& keepClear);

    TMainForm& FForm;
    Qt::MouseButtons FHeld;
};

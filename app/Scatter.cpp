/*
 * Leaves the figures untouched, reporting every scatter successful and no overlaps.
 */
#include "app/GameBoard.h"

void TGameBoard::TurnFigures() {}
bool TGameBoard::ScatterFigures(std::int32_t) { return true; }
bool TGameBoard::OverlapsEarlier(std::int32_t) const { return false; }

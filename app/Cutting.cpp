/*
 * Gives three board operations empty bodies, so calling them changes nothing.
 */
#include "app/GameBoard.h"

void TGameBoard::CutPattern(std::int32_t) {}
void TGameBoard::GrowCutFigure(HPos) {}
void TGameBoard::FillComponent(HPos, HFigura&) {}

// SPDX-License-Identifier: GPL-3.0-or-later
// The window's board: drawing the figures and passing the mouse to the board's rules
#include "app/MainUnit.h"

// The window draws through its own operations and hands the pointer's pixel to the board,
// which turns it into a cell for the rules and shows what they changed.

void TMainForm::DrawBoard(const POrderList<HFigura>& figures) {
    AreaImage->Draw(figures);
}

void TMainForm::DrawFigure(const HFigura& figure) {
    AreaImage->PaintFigure(figure);
}

void TMainForm::AreaImageMouseDown(QObject*, TMouseButton button, int x, int y) {
    AreaImage->Press(button, QPoint(x, y));
}

void TMainForm::AreaImageMouseMove(QObject*, int x, int y) {
    AreaImage->Move(QPoint(x, y));
}

void TMainForm::AreaImageMouseUp(QObject*, TMouseButton button, int, int) {
    AreaImage->Release(button);
}

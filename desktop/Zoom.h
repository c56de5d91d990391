// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom steps of the game's and the workshop's windows, and the one that fits a screen
#pragma once

#include <QJsonValue>
#include <QSize>

#include <vector>

// The zoom of a window designed at a fixed size. Every step makes a board cell (25 pixels)
// whole pixels: 100% is the design, then 120, 140, 160, 200 and 240%. The choice is remembered
// in the player's choices under "scale": a step, or "screen" for the largest step that fits.
namespace Zoom {

const std::vector<double>& Steps();
// The next step up or down from the given zoom (itself at either end).
double Larger(double scale);
double Smaller(double scale);
// The largest step at which the designed size fits within the available one; 100% when
// none does.
double ForScreen(QSize designed, QSize available);
// The step nearest a value; 100% for anything that is not a positive number.
double Nearest(double scale);

// The remembered choice: a step, or fitting the screen.
struct TChoice {
    double Scale = 1.0;
    bool FitScreen = false;
};
TChoice Remembered();
// The zoom a window opens at for the choice: its step, or the step at which the game's window
// (718 x 456 and a menu bar) fits the primary screen.
double OpeningScale(const TChoice& choice);
void Remember(const TChoice& choice);
TChoice FromJson(const QJsonValue& value);
QJsonValue ToJson(const TChoice& choice);

} // namespace Zoom

// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom steps, the step that fits a screen and the remembered choice
#include "desktop/Zoom.h"

#include "desktop/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <cmath>

namespace Zoom {

namespace {

// Holds the zoom to a fixed list of steps and keeps the choice through Settings. Remembered reads
// it by way of FromJson, which snaps a number to a step or recognises the word for fitting the
// screen; OpeningScale then makes a scale of it, and Remember snaps again on the way back.
const QString Name = QStringLiteral("scale");
const QString Screen = QStringLiteral("screen");

} // namespace

// The steps must stay in ascending order: Larger takes the first that qualifies, Smaller and
// ForScreen the last.
const std::vector<double>& Steps() {
    static const std::vector<double> steps{1.0, 1.2, 1.4, 1.6, 2.0, 2.4};
    return steps;
}

double Nearest(double scale) {
    if (!(scale > 0) || !std::isfinite(scale))
        return 1.0;
    double best = Steps().front();
    for (const double step : Steps())
        if (std::abs(step - scale) < std::abs(best - scale))
            best = step;
    return best;
}

double Larger(double scale) {
    // Snapped first, so 1.55 counts as 1.6 and the next step up is 2.0.
    const double now = Nearest(scale);
    for (const double step : Steps())
        if (step > now + 1e-9)
            return step;
    return Steps().back();
}

double Smaller(double scale) {
    const double now = Nearest(scale);
    double below = Steps().front();
    for (const double step : Steps())
        if (step < now - 1e-9)
            below = step;
    return below;
}

double ForScreen(QSize designed, QSize available) {
    double best = Steps().front();
    // An available 1350 x 688 gives 1.4 for 718 x 456: that needs 1005 x 638, while 1.6 would need
    // a height of 730.
    for (const double step : Steps())
        if (std::lround(designed.width() * step) <= available.width() &&
            std::lround(designed.height() * step) <= available.height())
            best = step;
    return best;
}

TChoice FromJson(const QJsonValue& value) {
    if (value.isString() && value.toString() == Screen)
        return {1.0, true};
    // A value that is not a number, the undefined one of a choice never made included, becomes
    // 1.0.
    return {Nearest(value.toDouble(1.0)), false};
}

QJsonValue ToJson(const TChoice& choice) {
    if (choice.FitScreen)
        return Screen;
    return Nearest(choice.Scale);
}

double OpeningScale(const TChoice& choice) {
    if (!choice.FitScreen)
        return choice.Scale;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    // Room for a frame and the menu bar.
    return ForScreen(QSize(718, 456), screen->availableGeometry().size() - QSize(16, 80));
}

TChoice Remembered() {
    return FromJson(Settings::Value(Name));
}

void Remember(const TChoice& choice) {
    Settings::SetValue(Name, ToJson(choice));
}

} // namespace Zoom

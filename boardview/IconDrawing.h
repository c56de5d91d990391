// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon, for the window, the icon theme and the scalable file
#pragma once

#include <QByteArray>
#include <QImage>

// The game's icon: three chips joined as an L, bevelled and lit as on the board. One drawing
// in vector form gives the pictures of every size and the scalable SVG file.
namespace IconDrawing {

// The sizes the icon theme lists and the window icon carries.
inline constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};

// The icon as a square picture of `size` pixels, transparent outside the figure.
QImage Paint(int size);

// The same drawing as an SVG document.
QByteArray Svg();

} // namespace IconDrawing

// SPDX-License-Identifier: GPL-3.0-or-later
// The chip tiles that every cell of a figure is drawn with, and their colourings
#pragma once

#include "game/BoardGeometry.h"

#include <QImage>

// The chip tiles of the board: sixteen 25 x 25 tiles side by side, tile t from x = 25·t. The
// tile index is the neighbour mask of a cell within its figure (see HFigura::FishkaIndex).
namespace ChipTiles {

constexpr int TileSize = CellPixels; // a tile covers one cell
constexpr int TileCount = 16;

// Neighbour bits of the tile index.
constexpr int LeftNeighbour = 1;
constexpr int BelowNeighbour = 2;
constexpr int RightNeighbour = 4;
constexpr int AboveNeighbour = 8;

// The colours of a chip, lit from the upper left.
inline const QColor Face(0, 174, 239);
inline const QColor LightBand(146, 221, 248);
inline const QColor LightLine(74, 198, 244);
inline const QColor DarkLine(0, 138, 190);
inline const QColor DarkBand(0, 86, 119);
inline const QColor Highlight(236, 249, 255);

// One colouring of the strip's design.
struct TChipColours {
    QColor Face, LightBand, LightLine, DarkLine, DarkBand, Highlight;
};

// The board's figures in blue; the held figure in a warm amber, apart from the blue in hue
// and clearly lighter, so it stands out without colour vision too; the figure selected from
// the keyboard in a paler form of the same amber.
inline const TChipColours Blue{Face, LightBand, LightLine, DarkLine, DarkBand, Highlight};
inline const TChipColours Held{QColor(255, 190, 40), QColor(255, 228, 160), QColor(255, 211, 100),
                               QColor(214, 140, 0),  QColor(140, 88, 0),    QColor(255, 250, 236)};
inline const TChipColours Selected{QColor(255, 224, 150), QColor(255, 242, 212),
                                   QColor(255, 234, 186), QColor(222, 176, 90),
                                   QColor(158, 116, 44),  QColor(255, 252, 244)};

// The strip drawn for a screen of the given whole device pixel ratio: the same tiles in the
// same logical geometry, with every band as sharp as the screen allows.
QImage Paint(int devicePixelRatio = 1, const TChipColours& colours = Blue);
// The same with tiles of any whole number of device pixels a side (a zoomed board: 30 at
// 120%); its device pixel ratio is that size over 25.
QImage PaintSized(int tilePixels, const TChipColours& colours = Blue);

} // namespace ChipTiles

// SPDX-License-Identifier: GPL-3.0-or-later
// The board's drawing, shared by the game and the editor, at any device pixel ratio
#pragma once

#include "game/BoardGeometry.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

class HFigura;
class TGameBoard;

// The board drawing on a canvas of 16 x 18 cells of any whole number of device pixels (25 at
// 100%, 30 at 120%, 50 at 200% or on a screen of ratio 2); the geometry is in board pixels
// (cells of 25), so a larger canvas gets the same picture, only sharper.
namespace BoardDrawing {

// Clears the canvas to the button face colour and draws the grid: 15 vertical and 17
// horizontal lines one board pixel wide, on the first pixel of the cells right of or below them.
void PaintGrid(QImage& canvas);

// Copies the chip tile of every cell of the figure from the strip (same device pixel ratio
// as the canvas); what falls outside the canvas is left out.
void PaintFigure(QImage& canvas, const QImage& tiles, const HFigura& figure);

// The same, within an area of the board (in board pixels) only: the pixels inside it come out
// exactly as the whole drawing gives them, and those outside it stay as they were.
void PaintGrid(QImage& canvas, const QRect& area);
void PaintFigure(QImage& canvas, const QImage& tiles, const HFigura& figure, const QRect& area);

// The board pixels that the cells of a figure cover, on the board or off it; empty for a
// figure without cells.
QRect FigureRect(const HFigura& figure);

// Marks over the figures: a refused drop's offending cells in a red tint, and the outline of
// a hinted place along its outer edges, over whatever lies there: a band of the colour with a
// light line inside it. Cells off the board are left out.
// A light red, so that in grey too it stands apart from the dark band of the hint.
inline const QColor RefusedTint(255, 60, 60, 170);
inline const QColor HintOutline(112, 32, 168);
constexpr int HintOutlineWidth = 3;
// A light line just inside the band, so that the outline stands out on the grey of the empty
// board and on the blue of the pieces alike.
inline const QColor HintOutlineInner(255, 255, 255);
// Both paint only within `area` (board pixels), so part of the board can be drawn again.
inline const QRect BoardArea(0, 0, BoardPixelWidth, BoardPixelHeight);
void PaintTint(QImage& canvas, const std::vector<HPos>& cells, const QColor& tint,
               const QRect& area = BoardArea);
void PaintOutline(QImage& canvas, const std::vector<HPos>& cells, const QColor& colour,
                  const QRect& area = BoardArea);

// The high-contrast look (Look.h: HighContrast): a grid twice as strong and darker, and a dark
// line along every figure's outer edge, which PaintFigure draws then.
inline const QColor GridStrong(40, 40, 40);
inline const QColor FigureEdge(0, 0, 0);
void PaintEdges(QImage& canvas, const HFigura& figure, const QRect& area = BoardArea);

// The keyboard's selection (and the piece a hint is about): a dashed dark line along its outer
// edges, over its paler tiles; where the held figure's line is solid.
inline const QColor SelectionOutline(24, 24, 24);
constexpr int SelectionOutlineWidth = 2;
constexpr int SelectionDash = 4; // board pixels on, as many off
void PaintDashedEdges(QImage& canvas, const std::vector<HPos>& cells, const QColor& colour,
                      const QRect& area = BoardArea);
void PaintSelection(QImage& canvas, const TGameBoard& board, const QRect& area = BoardArea);
// A refused drop's cells: over the red tint, the arms of a white X, its middle open.
inline const QColor RefusedCross(255, 255, 255);
void PaintCrosses(QImage& canvas, const std::vector<HPos>& cells, const QColor& colour,
                  const QRect& area = BoardArea);

// The held figure seen where it lies, over every figure (it passes under those later in the
// list): its outline along its outer edges, and a hatch over each of its cells that another
// figure covers too, where a drop would be refused. Dark lines, seen without telling colours.
inline const QColor HeldOutline(24, 24, 24);
constexpr int HeldOutlineWidth = 2;
// The hatch black: the refused tint seen without red (protanopia) is a dark grey, and the
// two must stay apart.
inline const QColor HeldHatch(0, 0, 0);
// Every this many board pixels a diagonal line of the hatch, from lower left to upper right.
constexpr int HeldHatchPitch = 5;
// Both within `area` only, every pixel as the whole drawing gives it; nothing with no figure held.
void PaintHeld(QImage& canvas, const TGameBoard& board, const QRect& area = BoardArea);
// The cells of the held figure that another figure covers too, on the board or off it.
std::vector<HPos> HeldOverlap(const TGameBoard& board);

// The strips of a board in play: the plain tiles, the held figure's and the selection's (also
// the hinted piece's), all of the canvas's device pixel ratio.
struct TPlayTiles {
    QImage Plain;
    QImage Held;
    QImage Selected;
};

// A board in play within an area: the grid, each figure in its look (a refused figure where
// it was dropped), the held figure's outline and overlap, then the marks over them.
void PaintPlay(QImage& canvas, const TGameBoard& board, const TPlayTiles& tiles,
               const QRect& area = BoardArea);
// The same over the whole board, each figure painted by paintFigure with the strip of its
// look: for a window that draws its figures through an operation of its own.
using TFigurePainter = std::function<void(const HFigura& figure, const QImage& strip)>;
void PaintPlay(QImage& canvas, const TGameBoard& board, const TPlayTiles& tiles,
               const TFigurePainter& paintFigure);

// The board pixels a group of cells covers, cut to the board; empty for none on it.
QRect CellsRect(const std::vector<HPos>& cells);

} // namespace BoardDrawing

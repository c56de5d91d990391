// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the board's grid, chips and marks into a canvas, whole or within one area
#include "boardview/BoardDrawing.h"
#include "game/GameBoard.h"

#include "boardview/Look.h"
#include "model/HFigura.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace BoardDrawing {

namespace {

// The canvas always holds the whole board: its device pixels per cell follow from its width
// (25 at 100%, 30 at 120%, 50 on a screen of ratio 2...).
int TileOf(const QImage& canvas) {
    // Whole division: a canvas narrower than BoardColumns pixels gives 0, which DeviceArea turns
    // into an empty area.
    return canvas.width() / BoardColumns;
}

// Board pixels to device pixels: cell edges fall on whole device pixels at every size.
int ToDevice(qint64 boardPixel, int tile) {
    // Rounds down. With 25 board pixels to a cell and a tile of 30, board pixel 26 gives 780 / 25
    // = 31, while the cell edge at 25 gives exactly 30.
    return int(boardPixel * tile / CellPixels);
}
int ToDeviceUp(qint64 boardPixel, int tile) {
    // Rounds up: board pixel 26 at a tile of 30 gives (780 + 24) / 25 = 32. Right only for values
    // that are not negative, which DeviceArea ensures by cutting to the board first.
    return int((boardPixel * tile + CellPixels - 1) / CellPixels);
}

// The device pixels an area of the board touches, outward; empty off the board.
QRect DeviceArea(const QImage& canvas, const QRect& area) {
    const QRect part = area & BoardArea;
    const int tile = TileOf(canvas);
    if (part.isEmpty() || tile <= 0)
        return {};
    // QRect's right and bottom are inclusive, so the end is taken one further, scaled up and
    // brought back by one. Board column 26 alone, at a tile of 30, becomes device columns 31 to
    // 32. The last cut keeps the result inside the canvas, which the loops writing straight into
    // scan lines rely on.
    return QRect(QPoint(ToDevice(part.left(), tile), ToDevice(part.top(), tile)),
                 QPoint(ToDeviceUp(part.right() + 1, tile) - 1,
                        ToDeviceUp(part.bottom() + 1, tile) - 1)) &
           canvas.rect();
}

// Line widths scale with the board, a device pixel at the least.
int Thickness(int boardPixels, int tile) {
    // Rounded to the nearest: a width of 1 is 1 pixel at a tile of 30 (42 / 25) and 2 at a tile of
    // 50 (62 / 25).
    return std::max(1, (boardPixels * tile + CellPixels / 2) / CellPixels);
}

// A painter in device pixels, whatever ratio the canvas carries.
struct TDevicePainter {
    // A second image over the canvas's own pixels, with the default ratio of 1, so that the
    // painter does not scale. It must stay declared before Painter, which is built on it and has
    // to be destroyed first. The canvas must outlive both.
    QImage View;
    QPainter Painter;
    explicit TDevicePainter(QImage& canvas)
        : View(canvas.bits(), canvas.width(), canvas.height(), canvas.bytesPerLine(),
               canvas.format()),
          Painter(&View) {}
};

} // namespace

void PaintGrid(QImage& canvas) {
    PaintGrid(canvas, BoardArea);
}

void PaintFigure(QImage& canvas, const QImage& tiles, const HFigura& figure) {
    PaintFigure(canvas, tiles, figure, BoardArea);
}

void PaintGrid(QImage& canvas, const QRect& area) {
    const QRect part = DeviceArea(canvas, area);
    if (part.isEmpty())
        return;
    const int tile = TileOf(canvas);
    const bool strong = HighContrast();
    const int width = Thickness(strong ? 2 : 1, tile);
    TDevicePainter device(canvas);
    QPainter& painter = device.Painter;
    // Pixels are replaced, not blended: the fill wipes whatever the area held, so the grid has to
    // be painted before figures and marks.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(part, ClBtnFace);
    const QColor line = strong ? GridStrong : ClBtnShadow;
    // From 1, as each line takes the first pixels of the cell after it; the board's left and top
    // borders get none. Chips painted later cover the lines in their cells.
    for (int i = 1; i < BoardColumns; ++i) {
        const QRect r = QRect(tile * i, 0, width, canvas.height()) & part;
        if (!r.isEmpty())
            painter.fillRect(r, line);
    }
    for (int i = 1; i < BoardRows; ++i) {
        const QRect r = QRect(0, tile * i, canvas.width(), width) & part;
        if (!r.isEmpty())
            painter.fillRect(r, line);
    }
}

void PaintFigure(QImage& canvas, const QImage& tiles, const HFigura& figure, const QRect& area) {
    // The strip is a row of square tiles, so its height is the size of a cell. A strip made for
    // another size than the canvas paints nothing, since its chips would not meet the grid.
    const int tile = tiles.height(); // device pixels per cell
    const QRect part = DeviceArea(canvas, area);
    if (part.isEmpty() || tile <= 0 || tile != TileOf(canvas))
        return;
    const qint64 areaLeft = part.left();
    const qint64 areaTop = part.top();
    // Ends are exclusive from here on, so the widths below are plain differences.
    const qint64 areaRight = part.right() + 1;
    const qint64 areaBottom = part.bottom() + 1;
    for (std::int32_t i = 0; i < figure.Count(); ++i) {
        const HPos& cell = figure.Items(i);
        // Widened before multiplying, so a cell far off the board can't overflow; it then fails
        // the overlap test below and is skipped.
        const qint64 left = qint64(cell.X) * tile;
        const qint64 top = qint64(cell.Y) * tile;
        const qint64 x0 = std::max<qint64>(left, areaLeft);
        const qint64 x1 = std::min<qint64>(left + tile, areaRight);
        const qint64 y0 = std::max<qint64>(top, areaTop);
        const qint64 y1 = std::min<qint64>(top + tile, areaBottom);
        if (x0 >= x1 || y0 >= y1)
            continue;
        // Where the visible part starts within the strip: chip 3 at a tile of 25, with the area
        // starting 10 pixels into the cell, gives 3 * 25 + 10 = 85.
        const qint64 source = qint64(figure.FishkaIndex(i)) * tile + (x0 - left);
        const auto bytes = static_cast<std::size_t>(x1 - x0) * sizeof(QRgb);
        for (qint64 y = y0; y < y1; ++y) {
            // Rows are copied as raw QRgb, so strip and canvas must both have 32 bits per pixel in
            // the same layout. Nothing is blended, and the strip must be wide enough for every
            // index the figure gives.
            const auto* from = reinterpret_cast<const QRgb*>(tiles.constScanLine(int(y - top)));
            auto* to = reinterpret_cast<QRgb*>(canvas.scanLine(int(y)));
            std::memcpy(to + x0, from + source, bytes);
        }
    }
    // After all the chips, because copying a chip would overwrite edges painted earlier.
    if (HighContrast())
        PaintEdges(canvas, figure, area);
}

// The figure's bounding box in board pixels, not cut to the board. A figure without cells gives a
// null rectangle.
QRect FigureRect(const HFigura& figure) {
    if (figure.Count() == 0)
        return {};
    // Starts from a real cell: starting from zeros would stretch the box to the board's corner.
    const HPos& first = figure.Items(0);
    qint64 left = first.X, top = first.Y, right = first.X, bottom = first.Y;
    for (std::int32_t i = 1; i < figure.Count(); ++i) {
        const HPos& c = figure.Items(i);
        left = std::min<qint64>(left, c.X);
        top = std::min<qint64>(top, c.Y);
        right = std::max<qint64>(right, c.X);
        bottom = std::max<qint64>(bottom, c.Y);
    }
    // Far off the board a figure covers nothing that is shown: kept within reach of int.
    static constexpr qint64 reach = 1 << 20;
    const auto clamp = [](qint64 v) { return std::clamp<qint64>(v, -reach, reach); };
    // Inclusive ends again: a single cell at (2, 3) with 25 pixels to a cell gives 50 to 74 across
    // and 75 to 99 down.
    return QRect(QPoint(int(clamp(left * CellPixels)), int(clamp(top * CellPixels))),
                 QPoint(int(clamp((right + 1) * CellPixels - 1)),
                        int(clamp((bottom + 1) * CellPixels - 1))));
}

void PaintTint(QImage& canvas, const std::vector<HPos>& cells, const QColor& tint,
               const QRect& area) {
    const QRect part = DeviceArea(canvas, area);
    if (part.isEmpty())
        return;
    const int tile = TileOf(canvas);
    TDevicePainter device(canvas);
    // The painter blends here, so a translucent tint lets the chips show through. Painting it
    // twice over the same pixels would deepen it; a repaint has to start from the grid.
    device.Painter.setClipRect(part);
    for (const HPos& c : cells)
        if (!HFigura::CellOutOfBoard(c))
            device.Painter.fillRect(QRect(c.X * tile, c.Y * tile, tile, tile), tint);
}

namespace {

// Bands of the given depth (board pixels) inside the cells along every side that borders a
// cell outside them, in device pixels within the area.
void PaintBands(QImage& canvas, const std::vector<HPos>& cells, const QColor& colour,
                int depthInBoardPixels, const QRect& area) {
    const QRect part = DeviceArea(canvas, area);
    if (part.isEmpty())
        return;
    auto in = [&](const HPos& c) {
        // A linear search, made up to four times for each cell, so the cost grows with the square
        // of the number of cells.
        return std::find(cells.begin(), cells.end(), c) != cells.end();
    };
    const int tile = TileOf(canvas);
    const int depth = Thickness(depthInBoardPixels, tile);
    TDevicePainter device(canvas);
    QPainter& painter = device.Painter;
    painter.setClipRect(part);
    for (const HPos& c : cells) {
        // A cell off the board is not painted but still counts as a neighbour: a figure reaching
        // over the border gets no band along that side.
        if (HFigura::CellOutOfBoard(c))
            continue;
        const int x = c.X * tile;
        const int y = c.Y * tile;
        if (!in(c + HPos(0, -1)))
            painter.fillRect(QRect(x, y, tile, depth), colour);
        // The lower and right bands start depth pixels before the cell's end, so they stay inside
        // it: with a tile of 25 and a depth of 2, rows 23 and 24.
        if (!in(c + HPos(0, 1)))
            painter.fillRect(QRect(x, y + tile - depth, tile, depth), colour);
        if (!in(c + HPos(-1, 0)))
            painter.fillRect(QRect(x, y, depth, tile), colour);
        if (!in(c + HPos(1, 0)))
            painter.fillRect(QRect(x + tile - depth, y, depth, tile), colour);
    }
}

} // namespace

void PaintOutline(QImage& canvas, const std::vector<HPos>& cells, const QColor& colour,
                  const QRect& area) {
    // The light lines first, then the bands over them, so that at a corner the band is whole.
    PaintBands(canvas, cells, HintOutlineInner, HintOutlineWidth + 1, area);
    // This covers the outer part of the first pass and leaves about one board pixel of the inner
    // colour showing along the inside.
    PaintBands(canvas, cells, colour, HintOutlineWidth, area);
}

void PaintEdges(QImage& canvas, const HFigura& figure, const QRect& area) {
    std::vector<HPos> cells;
    for (std::int32_t i = 0; i < figure.Count(); ++i)
        cells.push_back(figure.Items(i));
    // Only sides facing a cell outside the figure get an edge, so its own chips are not parted
    // from each other.
    PaintBands(canvas, cells, FigureEdge, 1, area);
}

void PaintDashedEdges(QImage& canvas, const std::vector<HPos>& cells, const QColor& colour,
                      const QRect& area) {
    const QRect part = DeviceArea(canvas, area);
    if (part.isEmpty())
        return;
    auto in = [&](const HPos& c) {
        return std::find(cells.begin(), cells.end(), c) != cells.end();
    };
    const int tile = TileOf(canvas);
    const int depth = Thickness(SelectionOutlineWidth, tile);
    const int dash = Thickness(SelectionDash, tile);
    // rgb() is always opaque, and the pixels are written directly: the dashes replace what is
    // there and the gaps leave it alone. The canvas must have 32 bits per pixel.
    const QRgb paint = colour.rgb();
    // Dashes counted from the board's corner, so any part drawn again matches the whole.
    const auto band = [&](const QRect& r, bool across) {
        // A band outside the area gives an empty rectangle, whose loops do not run.
        const QRect clipped = r & part;
        for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
            // Horizontal bands count along x, vertical ones along y. With a dash of 3, pixels 0 to
            // 2 are painted, 3 to 5 left, 6 to 8 painted.
            for (int x = clipped.left(); x <= clipped.right(); ++x)
                if (((across ? x : y) / dash) % 2 == 0)
                    row[x] = paint;
        }
    };
    for (const HPos& c : cells) {
        if (HFigura::CellOutOfBoard(c))
            continue;
        const int x = c.X * tile;
        const int y = c.Y * tile;
        if (!in(c + HPos(0, -1)))
            band(QRect(x, y, tile, depth), true);
        if (!in(c + HPos(0, 1)))
            band(QRect(x, y + tile - depth, tile, depth), true);
        if (!in(c + HPos(-1, 0)))
            band(QRect(x, y, depth, tile), false);
        if (!in(c + HPos(1, 0)))
            band(QRect(x + tile - depth, y, depth, tile), false);
    }
}

void PaintSelection(QImage& canvas, const TGameBoard& board, const QRect& area) {
    for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i) {
        // The refused figure is shown where it was dropped, while its cells on the board are
        // already elsewhere; an outline around those would stand apart from the chips.
        if (board.LookOf(i) != TFigureLook::Selected || i == board.Refused().Figure)
            continue;
        const HFigura& figure = board.BoardFigures.Items(i);
        std::vector<HPos> cells;
        for (std::int32_t k = 0; k < figure.Count(); ++k)
            cells.push_back(figure.Items(k));
        // One call for each figure, so two selected figures that touch keep the dashes between
        // them.
        PaintDashedEdges(canvas, cells, SelectionOutline, area);
    }
}

void PaintCrosses(QImage& canvas, const std::vector<HPos>& cells, const QColor& colour,
                  const QRect& area) {
    const QRect part = DeviceArea(canvas, area);
    if (part.isEmpty())
        return;
    const int tile = TileOf(canvas);
    // At a tile of 25 the width is 2 and the inset 4, so the X spans pixels 4 to 20 of the cell
    // both ways, with a gap in the middle over pixels 9 to 16.
    const int width = Thickness(2, tile);
    const int inset = Thickness(4, tile);
    const QRgb paint = colour.rgb();
    for (const HPos& c : cells) {
        if (HFigura::CellOutOfBoard(c))
            continue;
        const QRect cell = QRect(c.X * tile, c.Y * tile, tile, tile) & part;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
            // Measured from the cell's own corner, not the clipped one, so that a part painted
            // again matches the whole X.
            const int v = y - c.Y * tile;
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const int u = x - c.X * tile;
                // The arms of an X, its middle left open so the tint shows there.
                const bool inside =
                    u >= inset && v >= inset && u < tile - inset && v < tile - inset;
                const bool middle =
                    std::abs(2 * u - tile) < tile / 3 && std::abs(2 * v - tile) < tile / 3;
                // The first test is the falling diagonal, the second the rising one, where u + v
                // equals tile - 1. A width of 2 takes differences of -1, 0 and 1, three pixels in
                // each row.
                const bool arm = std::abs(u - v) < width || std::abs(u + v - (tile - 1)) < width;
                if (inside && arm && !middle)
                    row[x] = paint;
            }
        }
    }
}

// The cells of the held figure that also belong to another figure; empty when nothing is held.
// Cells off the board may be among them, so a caller that paints must skip those.
std::vector<HPos> HeldOverlap(const TGameBoard& board) {
    std::vector<HPos> cells;
    if (!board.Holding())
        return cells;
    const HFigura& held = board.HeldFigure();
    for (std::int32_t k = 0; k < held.Count(); ++k) {
        const HPos& c = held.Items(k);
        for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i)
            if (board.BoardFigures.ItemPtr(i) != board.DraggedFigure &&
                board.BoardFigures.Items(i).Contains(c)) {
                cells.push_back(c);
                // One other figure is enough; going on could list the same cell twice.
                break;
            }
    }
    return cells;
}

void PaintHeld(QImage& canvas, const TGameBoard& board, const QRect& area) {
    if (!board.Holding())
        return;
    const QRect part = DeviceArea(canvas, area);
    if (part.isEmpty())
        return;
    // The hatch by whole device pixels, counted from the board's corner: a part of the board
    // drawn again gets the very pixels of the whole. Pitch and line grow with the cells.
    const int tile = TileOf(canvas);
    const int pitch = Thickness(HeldHatchPitch, tile);
    const int line = Thickness(1, tile);
    const QRgb hatch = HeldHatch.rgb();
    for (const HPos& c : HeldOverlap(board)) {
        if (HFigura::CellOutOfBoard(c))
            continue;
        const QRect cell = QRect(c.X * tile, c.Y * tile, tile, tile) & part;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
            for (int x = cell.left(); x <= cell.right(); ++x)
                if ((x + y) % pitch < line)
                    row[x] = hatch;
        }
    }
    // Inside the figure, along every side that borders a cell not of it.
    const HFigura& held = board.HeldFigure();
    std::vector<HPos> cells;
    for (std::int32_t k = 0; k < held.Count(); ++k)
        cells.push_back(held.Items(k));
    // After the hatch, so that the outline stays unbroken where both fall on the same pixels.
    PaintBands(canvas, cells, HeldOutline, HeldOutlineWidth, area);
}

namespace {

void PaintPlayWith(QImage& canvas, const TGameBoard& board, const TPlayTiles& tiles,
                   const QRect& area, const TFigurePainter& paintFigure) {
    // A given painter replaces PaintFigure entirely, the edges of high contrast included, and is
    // not told the area. Grid and marks are still painted here.
    const auto paint = [&](const HFigura& figure, const QImage& strip) {
        if (paintFigure)
            paintFigure(figure, strip);
        else
            PaintFigure(canvas, strip, figure, area);
    };
    // The order from here on matters: the grid wipes the area, the chips are copied over it, and
    // the marks come last because a later chip would erase them.
    PaintGrid(canvas, area);
    const TRefusedMark& refused = board.Refused();
    // In index order, so where two figures share a cell the later one shows.
    for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i) {
        const TFigureLook look = board.LookOf(i);
        const QImage& strip = look == TFigureLook::Held       ? tiles.Held
                              : look == TFigureLook::Selected ? tiles.Selected
                                                              : tiles.Plain;
        if (i == refused.Figure) {
            // Shown where it was dropped, while the rules have it back already.
            HFigura place;
            // A temporary figure made of the drop cells; the board's own figure is not touched.
            for (const HPos& c : refused.Place)
                place.Add(c);
            paint(place, strip);
        } else {
            paint(board.BoardFigures.Items(i), strip);
        }
    }
    PaintSelection(canvas, board, area);
    PaintHeld(canvas, board, area);
    // The tint goes first, so the crosses over it keep their full colour.
    if (board.RefusedMarkShown()) {
        PaintTint(canvas, refused.Cells, RefusedTint, area);
        PaintCrosses(canvas, refused.Cells, RefusedCross, area);
    }
    // Last of all, so no other mark hides the hint.
    if (board.HintShown())
        PaintOutline(canvas, board.ShownHint().Place, HintOutline, area);
}

} // namespace

void PaintPlay(QImage& canvas, const TGameBoard& board, const TPlayTiles& tiles,
               const QRect& area) {
    // The empty painter makes PaintPlayWith use PaintFigure, which keeps to the area.
    PaintPlayWith(canvas, board, tiles, area, {});
}

void PaintPlay(QImage& canvas, const TGameBoard& board, const TPlayTiles& tiles,
               const TFigurePainter& paintFigure) {
    // No area is taken here: grid and marks are painted for the whole board, whatever the given
    // painter covers.
    PaintPlayWith(canvas, board, tiles, BoardArea, paintFigure);
}

QRect CellsRect(const std::vector<HPos>& cells) {
    QRect box;
    // Uniting with the null box just gives the other rectangle, so the first cell needs no special
    // case and an empty list gives an empty result. Cells (1, 1) and (3, 1) at 25 pixels give 25
    // to 99 across and 25 to 49 down, the cell between them included.
    for (const HPos& c : cells)
        box |= QRect(c.X * CellPixels, c.Y * CellPixels, CellPixels, CellPixels);
    return box & BoardArea;
}

} // namespace BoardDrawing

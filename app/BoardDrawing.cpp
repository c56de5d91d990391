/*
 * Paints the board into an image held in memory: the grid, the figures' tiles, and tints or
 * outlines over chosen cells. The grid, tints and outlines go through QPainter in board pixels,
 * while tiles are copied row by row in device pixels. Grid and tiles overwrite what was there, so
 * marks must be painted after them. No state is kept between calls.
 */
#include "app/BoardDrawing.h"

#include "app/Look.h"
#include "model/HFigura.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace BoardDrawing {

void PaintGrid(QImage& canvas) {
    const QSizeF size = canvas.deviceIndependentSize();
    const int width = int(size.width());
    const int height = int(size.height());
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, width, height), ClBtnFace);
    // Starts at 1, so the board's left and top edges get no line.
    for (int i = 1; i < BoardColumns; ++i)
        painter.fillRect(QRect(CellPixels * i, 0, 1, height), ClBtnShadow);
    for (int i = 1; i < BoardRows; ++i)
        painter.fillRect(QRect(0, CellPixels * i, width, 1), ClBtnShadow);
}

// Copies raw 32-bit pixels, so both images need four bytes per pixel and the same device pixel
// ratio; nothing is blended.
void PaintFigure(QImage& canvas, const QImage& tiles, const HFigura& figure) {
    const int tile = tiles.height(); // device pixels per cell
    const qint64 canvasWidth = canvas.width();
    const qint64 canvasHeight = canvas.height();
    for (std::int32_t i = 0; i < figure.Count(); ++i) {
        const HPos& cell = figure.Items(i);
        // 64-bit, so that a far-off cell cannot overflow the product. Column -1 gives left = -tile
        // and x1 = 0, and the cell is skipped below.
        const qint64 left = qint64(cell.X) * tile;
        const qint64 top = qint64(cell.Y) * tile;
        const qint64 x0 = std::max<qint64>(left, 0);
        const qint64 x1 = std::min<qint64>(left + tile, canvasWidth);
        const qint64 y0 = std::max<qint64>(top, 0);
        const qint64 y1 = std::min<qint64>(top + tile, canvasHeight);
        if (x0 >= x1 || y0 >= y1)
            continue;
        // The tiles lie side by side in one row: with 40-pixel tiles, index 3 starts at 120.
        const qint64 source = qint64(figure.FishkaIndex(i)) * tile + (x0 - left);
        const auto bytes = static_cast<std::size_t>(x1 - x0) * sizeof(QRgb);
        for (qint64 y = y0; y < y1; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(tiles.constScanLine(int(y - top)));
            auto* to = reinterpret_cast<QRgb*>(canvas.scanLine(int(y)));
            std::memcpy(to + x0, from + source, bytes);
        }
    }
}

// A translucent tint blends with what is beneath, so a cell listed twice is tinted twice.
void PaintTint(QImage& canvas, const std::vector<HPos>& cells, const QColor& tint,
               const QRect& area) {
    QPainter painter(&canvas);
    painter.setClipRect(area);
    for (const HPos& c : cells)
        if (!HFigura::CellOutOfBoard(c))
            painter.fillRect(QRect(c.X * CellPixels, c.Y * CellPixels, CellPixels, CellPixels),
                             tint);
}

void PaintOutline(QImage& canvas, const std::vector<HPos>& cells, const QColor& colour,
                  const QRect& area) {
    // Looks through the whole list, cells off the board included: a listed neighbour beyond the
    // edge still suppresses the line on that side.
    auto in = [&](const HPos& c) {
        return std::find(cells.begin(), cells.end(), c) != cells.end();
    };
    constexpr int w = HintOutlineWidth;
    QPainter painter(&canvas);
    painter.setClipRect(area);
    for (const HPos& c : cells) {
        if (HFigura::CellOutOfBoard(c))
            continue;
        const int x = c.X * CellPixels;
        const int y = c.Y * CellPixels;
        // Inside the place, along every side that borders a cell outside it.
        if (!in(c + HPos(0, -1)))
            painter.fillRect(QRect(x, y, CellPixels, w), colour);
        if (!in(c + HPos(0, 1)))
            painter.fillRect(QRect(x, y + CellPixels - w, CellPixels, w), colour);
        if (!in(c + HPos(-1, 0)))
            painter.fillRect(QRect(x, y, w, CellPixels), colour);
        if (!in(c + HPos(1, 0)))
            painter.fillRect(QRect(x + CellPixels - w, y, w, CellPixels), colour);
    }
}

// The bounding box in board pixels, cut to the board; empty for no cells. It also covers unlisted
// cells in between.
QRect CellsRect(const std::vector<HPos>& cells) {
    QRect box;
    for (const HPos& c : cells)
        box |= QRect(c.X * CellPixels, c.Y * CellPixels, CellPixels, CellPixels);
    return box & BoardArea;
}

} // namespace BoardDrawing

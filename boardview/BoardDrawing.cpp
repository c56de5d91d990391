// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the board's grid, chips and marks into a canvas, whole or within one area
#include "boardview/BoardDrawing.h"
#include "game/GameBoard.h"

#include "boardview/Look.h"
#include "model/HFigura.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace BoardDrawing {

namespace {

QRect WholeBoard(const QImage& canvas) {
    const QSizeF size = canvas.deviceIndependentSize();
    return {0, 0, int(size.width()), int(size.height())};
}

} // namespace

void PaintGrid(QImage& canvas) {
    PaintGrid(canvas, WholeBoard(canvas));
}

void PaintFigure(QImage& canvas, const QImage& tiles, const HFigura& figure) {
    PaintFigure(canvas, tiles, figure, WholeBoard(canvas));
}

void PaintGrid(QImage& canvas, const QRect& area) {
    const QRect board = WholeBoard(canvas);
    const QRect part = area & board;
    if (part.isEmpty())
        return;
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(part, ClBtnFace);
    for (int i = 1; i < BoardColumns; ++i) {
        const QRect line = QRect(CellPixels * i, 0, 1, board.height()) & part;
        if (!line.isEmpty())
            painter.fillRect(line, ClBtnShadow);
    }
    for (int i = 1; i < BoardRows; ++i) {
        const QRect line = QRect(0, CellPixels * i, board.width(), 1) & part;
        if (!line.isEmpty())
            painter.fillRect(line, ClBtnShadow);
    }
}

void PaintFigure(QImage& canvas, const QImage& tiles, const HFigura& figure, const QRect& area) {
    const int tile = tiles.height(); // device pixels per cell
    const QRect part = area & WholeBoard(canvas);
    if (part.isEmpty() || tile <= 0)
        return;
    // The area in device pixels: a whole ratio, so board pixels map onto whole device pixels.
    const qint64 ratio = tile / CellPixels;
    const qint64 areaLeft = qint64(part.left()) * ratio;
    const qint64 areaTop = qint64(part.top()) * ratio;
    const qint64 areaRight = std::min<qint64>(qint64(part.right() + 1) * ratio, canvas.width());
    const qint64 areaBottom = std::min<qint64>(qint64(part.bottom() + 1) * ratio, canvas.height());
    for (std::int32_t i = 0; i < figure.Count(); ++i) {
        const HPos& cell = figure.Items(i);
        const qint64 left = qint64(cell.X) * tile;
        const qint64 top = qint64(cell.Y) * tile;
        const qint64 x0 = std::max<qint64>(left, areaLeft);
        const qint64 x1 = std::min<qint64>(left + tile, areaRight);
        const qint64 y0 = std::max<qint64>(top, areaTop);
        const qint64 y1 = std::min<qint64>(top + tile, areaBottom);
        if (x0 >= x1 || y0 >= y1)
            continue;
        const qint64 source = qint64(figure.FishkaIndex(i)) * tile + (x0 - left);
        const auto bytes = static_cast<std::size_t>(x1 - x0) * sizeof(QRgb);
        for (qint64 y = y0; y < y1; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(tiles.constScanLine(int(y - top)));
            auto* to = reinterpret_cast<QRgb*>(canvas.scanLine(int(y)));
            std::memcpy(to + x0, from + source, bytes);
        }
    }
}

QRect FigureRect(const HFigura& figure) {
    if (figure.Count() == 0)
        return {};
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
    return QRect(QPoint(int(clamp(left * CellPixels)), int(clamp(top * CellPixels))),
                 QPoint(int(clamp((right + 1) * CellPixels - 1)),
                        int(clamp((bottom + 1) * CellPixels - 1))));
}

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
    auto in = [&](const HPos& c) {
        return std::find(cells.begin(), cells.end(), c) != cells.end();
    };
    constexpr int w = HintOutlineWidth;
    QPainter painter(&canvas);
    painter.setClipRect(area);
    // The light lines first, then the bands over them, so that at a corner the band is whole.
    for (const bool band : {false, true}) {
        const int depth = band ? w : w + 1;
        const QColor& paint = band ? colour : HintOutlineInner;
        for (const HPos& c : cells) {
            if (HFigura::CellOutOfBoard(c))
                continue;
            const int x = c.X * CellPixels;
            const int y = c.Y * CellPixels;
            // Inside the place, along every side that borders a cell outside it.
            if (!in(c + HPos(0, -1)))
                painter.fillRect(QRect(x, y, CellPixels, depth), paint);
            if (!in(c + HPos(0, 1)))
                painter.fillRect(QRect(x, y + CellPixels - depth, CellPixels, depth), paint);
            if (!in(c + HPos(-1, 0)))
                painter.fillRect(QRect(x, y, depth, CellPixels), paint);
            if (!in(c + HPos(1, 0)))
                painter.fillRect(QRect(x + CellPixels - depth, y, depth, CellPixels), paint);
        }
    }
}

namespace {

void PaintPlayWith(QImage& canvas, const TGameBoard& board, const TPlayTiles& tiles,
                   const QRect& area, const TFigurePainter& paintFigure) {
    const auto paint = [&](const HFigura& figure, const QImage& strip) {
        if (paintFigure)
            paintFigure(figure, strip);
        else
            PaintFigure(canvas, strip, figure, area);
    };
    PaintGrid(canvas, area);
    const TRefusedMark& refused = board.Refused();
    for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i) {
        const TFigureLook look = board.LookOf(i);
        const QImage& strip = look == TFigureLook::Held       ? tiles.Held
                              : look == TFigureLook::Selected ? tiles.Selected
                                                              : tiles.Plain;
        if (i == refused.Figure) {
            // Shown where it was dropped, while the rules have it back already.
            HFigura place;
            for (const HPos& c : refused.Place)
                place.Add(c);
            paint(place, strip);
        } else {
            paint(board.BoardFigures.Items(i), strip);
        }
    }
    if (board.RefusedMarkShown())
        PaintTint(canvas, refused.Cells, RefusedTint, area);
    if (board.HintShown())
        PaintOutline(canvas, board.ShownHint().Place, HintOutline, area);
}

} // namespace

void PaintPlay(QImage& canvas, const TGameBoard& board, const TPlayTiles& tiles,
               const QRect& area) {
    PaintPlayWith(canvas, board, tiles, area, {});
}

void PaintPlay(QImage& canvas, const TGameBoard& board, const TPlayTiles& tiles,
               const TFigurePainter& paintFigure) {
    PaintPlayWith(canvas, board, tiles, BoardArea, paintFigure);
}

QRect CellsRect(const std::vector<HPos>& cells) {
    QRect box;
    for (const HPos& c : cells)
        box |= QRect(c.X * CellPixels, c.Y * CellPixels, CellPixels, CellPixels);
    return box & BoardArea;
}

} // namespace BoardDrawing

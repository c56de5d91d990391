// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the editor's icon from the game's chip tiles and a pencil
#include "editor/EditorLook.h"

#include "boardview/ChipTiles.h"
#include "boardview/IconDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

QImage EditorIconImage(int size) {
    // Drawn with tiles at least as sharp as the size needs, then scaled down to it.
    const int ratio = std::max(1, (size + 2 * ChipTiles::TileSize - 1) / (2 * ChipTiles::TileSize));
    const int tile = ChipTiles::TileSize * ratio;
    QImage strip = ChipTiles::Paint(ratio);
    strip.setDevicePixelRatio(1); // copied pixel for pixel
    QImage picture(2 * tile, 2 * tile, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Three cells of a square, the fourth left open for the pencil's point.
    const struct { int X, Y, Tile; } cells[] = {{0, 0, 6}, {1, 0, 3}, {0, 1, 12}};
    for (const auto& c : cells)
        painter.drawImage(QPoint(c.X * tile, c.Y * tile), strip,
                          QRect(c.Tile * tile, 0, tile, tile));
    // A pencil from the upper right corner, its point in the open cell.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(tile * 1.2, tile * 1.2);
    painter.rotate(-45);
    const double w = tile * 0.3;
    const double line = std::max(1.0, tile / 25.0);
    const double body = tile * 0.55;
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(w * 0.9, -w / 2);
    point.lineTo(w * 0.9, w / 2);
    point.closeSubpath();
    painter.setPen(QPen(QColor(60, 40, 20), line));
    painter.setBrush(QColor(240, 200, 150));
    painter.drawPath(point);
    painter.setBrush(QColor(60, 40, 20));
    painter.drawEllipse(QPointF(w * 0.18, 0), w * 0.12, w * 0.12);
    painter.setBrush(QColor(250, 190, 30));
    painter.drawRect(QRectF(w * 0.9, -w / 2, body, w));
    painter.setBrush(QColor(230, 90, 90));
    painter.drawRoundedRect(QRectF(w * 0.9 + body, -w / 2, w * 0.6, w), w / 6, w / 6);
    painter.end();
    if (picture.width() == size)
        return picture;
    return picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon EditorIcon() {
    QIcon icon;
    for (const int size : IconDrawing::Sizes)
        icon.addPixmap(QPixmap::fromImage(EditorIconImage(size)));
    return icon;
}

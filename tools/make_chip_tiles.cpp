// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the chip tile strip as the board draws it, and enlarged previews to judge it by:
//   make-chip-tiles [folder]   (default: assets)
// chip-tiles.png         the strip, 400 x 25
// chip-tiles-x8.png      the strip enlarged eight times, tiles set apart by a gap
// chip-tiles-board.png   a few figures on a piece of board, enlarged four times

#include "boardview/BoardDrawing.h"
#include "boardview/ChipTiles.h"
#include "model/HFigura.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

// Paints the strip of chip tiles once and saves three PNG files from that one image: the strip
// itself, its tiles spread out and magnified, and sample figures drawn on a board grid. Because
// both previews are cut or drawn from the strip that is saved, they show the very tiles in it.
// Enlarging uses the fast transformation, which repeats pixels instead of blending them, so each
// source pixel becomes a sharp square. The first file that cannot be written stops the rest and
// makes the exit status 1.
QImage Enlarged(const QImage& image, int factor) {
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage StripPreview(const QImage& strip, int factor) {
    // With factor 8 the gap is 16 pixels, so tile t starts at x = 16 + t * (tile + 16). The extra
    // gap in the width closes the row on the right, and the two in the height leave a margin above
    // and below.
    const int tile = ChipTiles::TileSize * factor;
    const int gap = factor * 2;
    QImage preview(ChipTiles::TileCount * (tile + gap) + gap, tile + 2 * gap, QImage::Format_RGB32);
    preview.fill(QColor(212, 208, 200));
    QPainter painter(&preview);
    for (int t = 0; t < ChipTiles::TileCount; ++t) {
        const QImage one =
            strip.copy(t * ChipTiles::TileSize, 0, ChipTiles::TileSize, ChipTiles::TileSize);
        painter.drawImage(gap + t * (tile + gap), gap, Enlarged(one, factor));
    }
    return preview;
}

HFigura Figure(std::initializer_list<std::pair<int, int>> cells) {
    HFigura figure;
    for (const auto& [x, y] : cells)
        figure.Add(HPos(x, y));
    return figure;
}

QImage BoardPreview(const QImage& strip) {
    QImage canvas(BoardPixelWidth, BoardPixelHeight, QImage::Format_RGB32);
    BoardDrawing::PaintGrid(canvas);
    const HFigura figures[] = {
        Figure({{1, 1}}),
        Figure({{3, 1}, {4, 1}, {5, 1}}),
        Figure({{7, 1}, {8, 1}, {7, 2}, {8, 2}}),
        Figure({{10, 1}, {10, 2}, {10, 3}, {11, 3}, {12, 3}}),
        Figure({{1, 3}, {2, 3}, {3, 3}, {2, 4}, {2, 5}}),
        Figure({{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}),
        Figure({{8, 5}, {9, 5}, {10, 5}, {8, 6}, {9, 6}, {10, 6}, {8, 7}, {9, 7}, {10, 7}}),
        Figure({{12, 5}, {12, 6}}),
        Figure({{13, 5}, {13, 6}, {14, 6}}),
    };
    for (const HFigura& figure : figures)
        BoardDrawing::PaintFigure(canvas, strip, figure);
    // Only the top left 16 by 9 cells are kept: 400 x 225 pixels, enlarged to 1600 x 900. A figure
    // added beyond column 15 or row 8 would be cut off.
    return Enlarged(canvas.copy(0, 0, 16 * 25, 9 * 25), 4);
}

bool Save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "make-chip-tiles: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets"));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make-chip-tiles: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    QImage strip = ChipTiles::Paint(1);
    // The previews are laid out in image pixels. QPainter draws an image with another ratio at a
    // different size, which would break the spacing of the tiles.
    strip.setDevicePixelRatio(1);
    const bool ok =
        Save(strip.convertToFormat(QImage::Format_RGB888),
             folder.filePath(QStringLiteral("chip-tiles.png"))) &&
        Save(StripPreview(strip, 8), folder.filePath(QStringLiteral("chip-tiles-x8.png"))) &&
        Save(BoardPreview(strip), folder.filePath(QStringLiteral("chip-tiles-board.png")));
    return ok ? 0 : 1;
}

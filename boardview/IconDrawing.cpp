// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the game's icon as pixels and as SVG from one outline
#include "boardview/IconDrawing.h"

#include "boardview/ChipTiles.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace IconDrawing {
namespace {

// Drawn on a square of two cells: the figure covers the upper left cell and the lower row.
constexpr double Extent = 2 * ChipTiles::TileSize;
// A bevel is a band 3 deep and its inner line 1 deeper, as on the chip tiles.
constexpr double BandDepth = 3;
constexpr double BevelDepth = 4;
// The gleam on the upper left corner fades out between these sums of x and y.
constexpr double GleamFull = 1.5;
constexpr double GleamNone = 4;

// The outline clockwise on screen (y grows downward); the light falls from the upper left,
// so edges whose inside lies below or to the right are lit.
const std::array<QPointF, 6> Outline = {QPointF(0, 0),
                                        QPointF(Extent / 2, 0),
                                        QPointF(Extent / 2, Extent / 2),
                                        QPointF(Extent, Extent / 2),
                                        QPointF(Extent, Extent),
                                        QPointF(0, Extent)};

QPointF Direction(int edge) {
    const QPointF d = Outline[(edge + 1) % Outline.size()] - Outline[edge];
    const double length = std::max(std::abs(d.x()), std::abs(d.y()));
    return d / length;
}

// The inward normal of an edge of the clockwise outline.
QPointF Inward(int edge) {
    const QPointF d = Direction(edge);
    return {-d.y(), d.x()};
}

bool Lit(int edge) {
    const QPointF n = Inward(edge);
    return n.y() > 0 || n.x() > 0;
}

// A corner of the outline moved `depth` inward along both of its edges: the bands of two
// edges meet on the 45° line through the corner, at outer and inner corners alike.
QPointF Inset(int corner, double depth) {
    const int count = static_cast<int>(Outline.size());
    const int before = (corner + count - 1) % count;
    return Outline[corner] + (Inward(before) + Inward(corner)) * depth;
}

QPolygonF Ring(double depth) {
    QPolygonF polygon;
    for (int c = 0; c < static_cast<int>(Outline.size()); ++c)
        polygon << Inset(c, depth);
    return polygon;
}

// The strip of one edge between two depths.
QPolygonF Strip(int edge, double from, double to) {
    const int next = (edge + 1) % static_cast<int>(Outline.size());
    return QPolygonF({Inset(edge, from), Inset(next, from), Inset(next, to), Inset(edge, to)});
}

struct Shape {
    QPolygonF Polygon;
    QColor Colour;
};

// Back to front: the bands, their inner lines, the face.
std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    for (int e = 0; e < static_cast<int>(Outline.size()); ++e)
        shapes.push_back(
            {Strip(e, 0, BevelDepth), Lit(e) ? ChipTiles::LightBand : ChipTiles::DarkBand});
    for (int e = 0; e < static_cast<int>(Outline.size()); ++e)
        shapes.push_back(
            {Strip(e, BandDepth, BevelDepth), Lit(e) ? ChipTiles::LightLine : ChipTiles::DarkLine});
    shapes.push_back({Ring(BevelDepth), ChipTiles::Face});
    return shapes;
}

// The gleam lies on the band of the first corner, whose both edges are lit.
QPolygonF GleamArea() {
    return QPolygonF({QPointF(0, 0), QPointF(GleamNone, 0), QPointF(0, GleamNone)});
}

QLinearGradient Gleam() {
    QLinearGradient gradient(QPointF(GleamFull / 2, GleamFull / 2),
                             QPointF(GleamNone / 2, GleamNone / 2));
    QColor none = ChipTiles::Highlight;
    none.setAlpha(0);
    gradient.setColorAt(0, ChipTiles::Highlight);
    gradient.setColorAt(1, none);
    return gradient;
}

QByteArray Number(double value) {
    return QByteArray::number(value, 'g', 6);
}

QByteArray Points(const QPolygonF& polygon) {
    QByteArray text;
    for (const QPointF& p : polygon) {
        if (!text.isEmpty())
            text += ' ';
        text += Number(p.x()) + ',' + Number(p.y());
    }
    return text;
}

} // namespace

QImage Paint(int size) {
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / Extent, size / Extent);
    painter.setPen(Qt::NoPen);
    for (const Shape& shape : Shapes()) {
        painter.setBrush(shape.Colour);
        painter.drawPolygon(shape.Polygon);
    }
    painter.setBrush(Gleam());
    painter.drawPolygon(GleamArea());
    painter.end();
    return picture;
}

QByteArray Svg() {
    const QByteArray extent = Number(Extent);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                     "viewBox=\"0 0 " +
                     extent + ' ' + extent + "\">\n";
    const QLinearGradient gleam = Gleam();
    svg += "  <defs>\n    <linearGradient id=\"gleam\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
           Number(gleam.start().x()) + "\" y1=\"" + Number(gleam.start().y()) + "\" x2=\"" +
           Number(gleam.finalStop().x()) + "\" y2=\"" + Number(gleam.finalStop().y()) + "\">\n";
    for (const auto& [at, colour] : gleam.stops())
        svg += "      <stop offset=\"" + Number(at) + "\" stop-color=\"" +
               colour.name(QColor::HexRgb).toLatin1() + "\" stop-opacity=\"" +
               Number(colour.alphaF()) + "\"/>\n";
    svg += "    </linearGradient>\n  </defs>\n";
    for (const Shape& shape : Shapes())
        svg += "  <polygon points=\"" + Points(shape.Polygon) + "\" fill=\"" +
               shape.Colour.name(QColor::HexRgb).toLatin1() + "\"/>\n";
    svg += "  <polygon points=\"" + Points(GleamArea()) + "\" fill=\"url(#gleam)\"/>\n";
    svg += "</svg>\n";
    return svg;
}

} // namespace IconDrawing

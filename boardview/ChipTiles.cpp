// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the sixteen bevelled chip tiles pixel by pixel at any device pixel ratio
#include "boardview/ChipTiles.h"

#include <algorithm>

namespace ChipTiles {
namespace {

// Logical geometry: a band is 3 pixels deep and its inner line 1 pixel, so a bevel ends 4
// pixels from the edge; the inner-corner notches are 4 x 4.
constexpr double BandDepth = 3;
constexpr double BevelDepth = 4;
constexpr double Far = TileSize;

struct Rgb {
    double R, G, B;
};

Rgb Of(const QColor& c) {
    return {double(c.red()), double(c.green()), double(c.blue())};
}

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

enum class Tone { Light, Dark };

// A bevel pixel at the given depth from the outside of its band.
Rgb Bevel(const TChipColours& c, Tone tone, double depth) {
    if (tone == Tone::Light)
        return Of(depth < BandDepth ? c.LightBand : c.LightLine);
    return Of(depth < BandDepth ? c.DarkBand : c.DarkLine);
}

// Two bands meeting along a 45° line: side < 0 takes the first, side > 0 the second, and a
// pixel centred on the line takes half of each, which smooths the mitre.
Rgb Mitre(double side, const Rgb& first, const Rgb& second) {
    if (side < 0)
        return first;
    if (side > 0)
        return second;
    return Mix(first, second, 0.5);
}

// The colour at a point (u, v) of the tile with neighbour mask `mask`, 0 <= u, v < 25.
Rgb Sample(const TChipColours& colours, double u, double v, int mask) {
    const bool left = mask & LeftNeighbour;
    const bool below = mask & BelowNeighbour;
    const bool right = mask & RightNeighbour;
    const bool above = mask & AboveNeighbour;
    const double near = BevelDepth;
    const double farEdge = Far - BevelDepth;

    // Inner corners: the bands of the two neighbours go on as if the diagonal cell were
    // empty; the depth is measured from that cell's corner.
    if (above && left && u < near && v < near)
        return Bevel(colours, Tone::Light, std::max(u, v));
    if (below && right && u > farEdge && v > farEdge)
        return Bevel(colours, Tone::Dark, std::max(Far - u, Far - v));
    if (above && right && u > farEdge && v < near) {
        const double depth = std::max(Far - u, v);
        return Mitre(u + v - Far, Bevel(colours, Tone::Dark, depth),
                     Bevel(colours, Tone::Light, depth));
    }
    if (below && left && u < near && v > farEdge) {
        const double depth = std::max(u, Far - v);
        return Mitre(u + v - Far, Bevel(colours, Tone::Dark, depth),
                     Bevel(colours, Tone::Light, depth));
    }

    // Sides without a neighbour: the nearest edge's band wins, so bands meet in mitres.
    struct Edge {
        bool Open;
        double Depth;
        Tone Shade;
    };
    const Edge edges[4] = {{!above, v, Tone::Light},
                           {!left, u, Tone::Light},
                           {!below, Far - v, Tone::Dark},
                           {!right, Far - u, Tone::Dark}};
    const Edge* nearest = nullptr;
    const Edge* tie = nullptr;
    for (const Edge& e : edges) {
        if (!e.Open)
            continue;
        if (!nearest || e.Depth < nearest->Depth) {
            nearest = &e;
            tie = nullptr;
        } else if (e.Depth == nearest->Depth) {
            tie = &e;
        }
    }
    if (!nearest || nearest->Depth >= BevelDepth)
        return Of(colours.Face);

    Rgb colour = Bevel(colours, nearest->Shade, nearest->Depth);
    if (tie && tie->Shade != nearest->Shade)
        colour = Mix(colour, Bevel(colours, tie->Shade, tie->Depth), 0.5);

    // The light falls on the upper left corner of a chip: a near-white gleam there.
    if (!above && !left && nearest->Depth < BandDepth) {
        const double gleam = std::clamp((4.0 - (u + v)) / 2.5, 0.0, 1.0);
        colour = Mix(colour, Of(colours.Highlight), gleam);
    }
    return colour;
}

} // namespace

QImage Paint(int devicePixelRatio, const TChipColours& colours) {
    return PaintSized(TileSize * std::max(1, devicePixelRatio), colours);
}

QImage PaintSized(int tilePixels, const TChipColours& colours) {
    const int tile = std::max(1, tilePixels);
    // Device pixels per board pixel: each device pixel samples the design at its centre.
    const double ratio = double(tile) / TileSize;
    QImage strip(tile * TileCount, tile, QImage::Format_RGB32);
    for (int t = 0; t < TileCount; ++t) {
        for (int y = 0; y < tile; ++y) {
            auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y)) + t * tile;
            const double v = (y + 0.5) / ratio;
            for (int x = 0; x < tile; ++x) {
                const Rgb c = Sample(colours, (x + 0.5) / ratio, v, t);
                row[x] = qRgb(int(c.R + 0.5), int(c.G + 0.5), int(c.B + 0.5));
            }
        }
    }
    strip.setDevicePixelRatio(ratio);
    return strip;
}

} // namespace ChipTiles

// SPDX-License-Identifier: GPL-3.0-or-later
// Marks that need no colour: the held piece, its overlap hatch, the keyboard's selection, a
// refused drop and the hint differ pairwise in shape (seen in grey) and in colour (CIE76 ΔE of
// at least 20), measured on pictures of the board seen normally and under simulated
// deuteranopia, protanopia and tritanopia (ImageMagick colour matrices); in grey, where no
// colour is left, by their shapes. The pictures stay beside the test, to look at.

#include "AppTestMain.h"

#include "boardview/BoardDrawing.h"
#include "boardview/ChipTiles.h"
#include "boardview/Look.h"
#include "game/GameBoard.h"
#include "tests/support/Figures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

struct TLab {
    double L, A, B;
};

// sRGB (D65) to CIE L*a*b*.
TLab Lab(const QColor& c) {
    auto linear = [](double v) {
        v /= 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = linear(c.red()), g = linear(c.green()), b = linear(c.blue());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const QColor& a, const QColor& b) {
    const TLab p = Lab(a), q = Lab(b);
    return std::sqrt((p.L - q.L) * (p.L - q.L) + (p.A - q.A) * (p.A - q.A) +
                     (p.B - q.B) * (p.B - q.B));
}

constexpr int Tile = 50; // the board at 200%

QImage Canvas() {
    QImage canvas(BoardColumns * Tile, BoardRows * Tile, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(Tile / 25.0);
    return canvas;
}

// A bar of three pieces' cells at (2..4, 2), drawn with one mark, or none.
const std::vector<HPos> Bar = {{2, 2}, {3, 2}, {4, 2}};

HFigura BarFigure() {
    return Fig({{2, 2}, {3, 2}, {4, 2}});
}

enum class TMark { None, Held, Hatch, Selection, Refused, Hint };

QImage Marked(TMark mark) {
    TGameBoard board;
    board.SampleFigures.Add(Fig({{0, 0}}));
    board.BoardFigures.Add(BarFigure());
    // Another piece under the bar, for the hatch.
    board.BoardFigures.Add(Fig({{2, 3}, {3, 3}, {4, 3}}));
    if (mark == TMark::Hatch)
        board.BoardFigures.Items(1).Assign(BarFigure());
    if (mark == TMark::Held || mark == TMark::Hatch) {
        board.PickAt(HPos(2, 2));
        if (mark == TMark::Hatch) // the later one held, so it lies over the other
            board.DraggedFigure = board.BoardFigures.ItemPtr(1);
    }
    if (mark == TMark::Selection)
        board.Selected = 0;
    BoardDrawing::TPlayTiles tiles{ChipTiles::PaintSized(Tile),
                                   ChipTiles::PaintSized(Tile, ChipTiles::Held),
                                   ChipTiles::PaintSized(Tile, ChipTiles::Selected)};
    QImage canvas = Canvas();
    BoardDrawing::PaintPlay(canvas, board, tiles);
    if (mark == TMark::Refused) {
        BoardDrawing::PaintTint(canvas, Bar, BoardDrawing::RefusedTint);
        BoardDrawing::PaintCrosses(canvas, Bar, BoardDrawing::RefusedCross);
    }
    if (mark == TMark::Hint)
        BoardDrawing::PaintOutline(canvas, Bar, BoardDrawing::HintOutline);
    return canvas.copy(2 * Tile, 2 * Tile, 3 * Tile, Tile);
}

const char* Name(TMark m) {
    switch (m) {
    case TMark::Held:
        return "held";
    case TMark::Hatch:
        return "hatch";
    case TMark::Selection:
        return "selection";
    case TMark::Refused:
        return "refused";
    case TMark::Hint:
        return "hint";
    default:
        return "none";
    }
}

const TMark Marks[] = {TMark::Held, TMark::Hatch, TMark::Selection, TMark::Refused, TMark::Hint};

// The picture a mark changes: the hatch lies over the held piece, every other mark over the
// plain board.
TMark GroundOf(TMark m) {
    return m == TMark::Hatch ? TMark::Held : TMark::None;
}

// The sheet: the bar with no mark, then with each mark, a row each.
const TMark Rows[] = {TMark::None,      TMark::Held,    TMark::Hatch,
                      TMark::Selection, TMark::Refused, TMark::Hint};

int RowTop(TMark m) {
    const auto at = std::find(std::begin(Rows), std::end(Rows), m) - std::begin(Rows);
    return 10 + int(at) * (Tile + 10);
}

QImage Sheet() {
    QImage sheet(3 * Tile + 20, int(std::size(Rows)) * (Tile + 10) + 10, QImage::Format_RGB32);
    sheet.fill(ClBtnFace);
    for (const TMark m : Rows) {
        const QImage mark = Marked(m);
        for (int y = 0; y < mark.height(); ++y)
            for (int x = 0; x < mark.width(); ++x)
                sheet.setPixel(10 + x, RowTop(m) + y, mark.pixel(x, y));
    }
    return sheet;
}

QImage RowOf(const QImage& sheet, TMark m) {
    return sheet.copy(10, RowTop(m), 3 * Tile, Tile);
}

// The mark's own colour in a picture: the colour most of the pixels have where the mark
// changed its ground.
QColor ColourIn(const QImage& marked, const QImage& ground) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != ground.pixel(x, y))
                ++counts[marked.pixel(x, y)];
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& p, const auto& q) { return p.second < q.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

// The share of the bar's pixels where two marked bars lie far apart in lightness (L* by more
// than 15): the mask of their difference in shape, whatever their colours.
double ShapeApart(const QImage& p, const QImage& q) {
    int apart = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            apart += std::abs(Lab(p.pixel(x, y)).L - Lab(q.pixel(x, y)).L) > 15;
    return double(apart) / (p.width() * p.height());
}

// The views of the board: ImageMagick colour matrices, row by row (dichromacy at full severity,
// from the physiological model of cone responses; grey by the luminance of sRGB).
struct TView {
    const char* Name;
    const char* Matrix;
    bool Colour; // whether any colour is left to tell marks apart
};
const TView Views[] = {
    {"normal", "1 0 0 0 1 0 0 0 1", true},
    {"deuteranopia",
     "0.367322 0.860646 -0.227968 0.280085 0.672501 0.047413 -0.011820 0.042940 0.968881", true},
    {"protanopia",
     "0.152286 1.052583 -0.204868 0.114503 0.786281 0.099216 -0.003882 -0.048116 1.051998", true},
    {"tritanopia",
     "1.255528 -0.076749 -0.178779 -0.078411 0.930809 0.147602 0.004733 0.691367 0.303900", true},
    {"grey", "0.2126 0.7152 0.0722 0.2126 0.7152 0.0722 0.2126 0.7152 0.0722", false},
};

int Grey(QRgb p) {
    return qGray(p);
}

} // namespace

class TestMarks : public QObject {
    Q_OBJECT

private slots:
    // The sheet seen in each view, through ImageMagick as a player's eyes would see the
    // screen: in every view each pair of marks differs in shape (a tenth of the bar at least
    // far apart in lightness), and where colour is left, their own colours by ΔE 20 at least.
    // Every view's ΔE of each pair is written to marks-deltas.txt beside the pictures.
    void everyPairDiffersInEveryView() {
        const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
        QVERIFY2(!convert.isEmpty(), "ImageMagick's convert is missing (scripts/bootstrap)");
        QVERIFY(Sheet().save(QStringLiteral("marks.png")));
        QStringList deltas;
        QStringList views;
        for (const TView& view : Views) {
            const QString out = QStringLiteral("marks-%1.png").arg(QLatin1String(view.Name));
            QCOMPARE(QProcess::execute(
                         convert, {QStringLiteral("marks.png"), QStringLiteral("-color-matrix"),
                                   QStringLiteral("3x3: ") + QLatin1String(view.Matrix), out}),
                     0);
            views << out;
            const QImage seen = QImage(out).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(seen.size(), Sheet().size());
            QString line = QLatin1String(view.Name) + QLatin1Char(':');
            for (const TMark a : Marks)
                for (const TMark b : Marks) {
                    if (a >= b)
                        continue;
                    const QImage p = RowOf(seen, a), q = RowOf(seen, b);
                    const double d = DeltaE(ColourIn(p, RowOf(seen, GroundOf(a))),
                                            ColourIn(q, RowOf(seen, GroundOf(b))));
                    const double shape = ShapeApart(p, q);
                    const QString pair =
                        QStringLiteral("%1/%2").arg(QLatin1String(Name(a)), QLatin1String(Name(b)));
                    line += QStringLiteral(" %1 %2").arg(pair).arg(d, 0, 'f', 1);
                    const QString what = QStringLiteral("%1, %2: ΔE %3, %4% apart in shape")
                                             .arg(QLatin1String(view.Name), pair)
                                             .arg(d, 0, 'f', 1)
                                             .arg(shape * 100, 0, 'f', 1);
                    QVERIFY2(shape >= 0.10, qPrintable(what));
                    if (view.Colour)
                        QVERIFY2(d >= 20, qPrintable(what));
                }
            deltas << line;
        }
        QFile file(QStringLiteral("marks-deltas.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write((deltas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        // All views side by side, the one picture to show.
        QCOMPARE(QProcess::execute(convert, views + QStringList{QStringLiteral("+append"),
                                                                QStringLiteral("marks-views.png")}),
                 0);
        QCOMPARE(QImage(QStringLiteral("marks-views.png")).width(),
                 int(std::size(Views)) * Sheet().width());
    }

    // In grey, with no colour to tell them apart, each pair of marks still differs in the
    // pixels it draws: at least a tenth of the bar's pixels are far apart in lightness.
    void everyPairDiffersInShapeSeenInGrey() {
        for (const TMark a : Marks)
            for (const TMark b : Marks) {
                if (a >= b)
                    continue;
                const QImage p = Marked(a), q = Marked(b);
                int differ = 0;
                for (int y = 0; y < p.height(); ++y)
                    for (int x = 0; x < p.width(); ++x)
                        differ += std::abs(Grey(p.pixel(x, y)) - Grey(q.pixel(x, y))) > 40;
                const double share = double(differ) / (p.width() * p.height());
                QVERIFY2(share >= 0.10,
                         qPrintable(QStringLiteral("%1 and %2: %3% apart")
                                        .arg(QLatin1String(Name(a)), QLatin1String(Name(b)))
                                        .arg(share * 100, 0, 'f', 1)));
            }
    }

    // The high-contrast look: a grid twice as strong and darker, a black line round every
    // piece; the plain look comes back as it was.
    void theHighContrastLookStrengthensGridAndEdges() {
        const QImage tiles = ChipTiles::PaintSized(25);
        const auto draw = [&] {
            QImage canvas(400, 450, QImage::Format_RGB32);
            BoardDrawing::PaintGrid(canvas);
            BoardDrawing::PaintFigure(canvas, tiles, BarFigure());
            return canvas;
        };
        const QImage plain = draw();
        SetHighContrast(true);
        const QImage strong = draw();
        SetHighContrast(false);
        QCOMPARE(draw(), plain);
        // Column 6's line at x = 150 and the pixel right of it, in an empty row.
        QCOMPARE(plain.pixelColor(150, 212), ClBtnShadow);
        QCOMPARE(plain.pixelColor(151, 212), ClBtnFace);
        QCOMPARE(strong.pixelColor(150, 212), BoardDrawing::GridStrong);
        QCOMPARE(strong.pixelColor(151, 212), BoardDrawing::GridStrong);
        // The bar's outer edge, and its cells' shared edge left alone.
        QCOMPARE(strong.pixelColor(62, 50), BoardDrawing::FigureEdge);
        QCOMPARE(strong.pixelColor(50, 62), BoardDrawing::FigureEdge);
        QCOMPARE(strong.pixelColor(75, 62), plain.pixelColor(75, 62));
    }
};

TESSARIN_TEST_MAIN(TestMarks)
#include "test_marks.moc"

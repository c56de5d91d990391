// SPDX-License-Identifier: GPL-3.0-or-later
// Marks that need no colour: the held piece, its overlap hatch, the keyboard's selection, a
// refused drop and the hint differ pairwise in shape (seen in grey) and in colour (CIE76 ΔE of
// at least 20); the board with every mark is written out as seen normally, under simulated
// deuteranopia, protanopia and tritanopia and in grey (ImageMagick colour matrices), to look at.

#include "AppTestMain.h"

#include "boardview/BoardDrawing.h"
#include "boardview/ChipTiles.h"
#include "boardview/Look.h"
#include "game/GameBoard.h"
#include "tests/support/Figures.h"

#include <QFileInfo>
#include <QProcess>

#include <cmath>
#include <functional>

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

// A colour with alpha laid over a ground.
QColor Over(const QColor& top, const QColor& ground) {
    const double a = top.alphaF();
    return QColor(int(top.red() * a + ground.red() * (1 - a) + 0.5),
                  int(top.green() * a + ground.green() * (1 - a) + 0.5),
                  int(top.blue() * a + ground.blue() * (1 - a) + 0.5));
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
        if (mark == TMark::Hatch) // held is the first: the one picked lies over the other
            board.DraggedFigure = board.BoardFigures.ItemPtr(0);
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

// The mark's own colour: what tells it apart where colour is seen.
QColor ColourOf(TMark m) {
    switch (m) {
    case TMark::Held:
        return ChipTiles::Held.Face;
    case TMark::Hatch:
        return BoardDrawing::HeldHatch;
    case TMark::Selection:
        return ChipTiles::Selected.Face;
    case TMark::Refused:
        return Over(BoardDrawing::RefusedTint, ChipTiles::Face);
    default:
        return BoardDrawing::HintOutline;
    }
}

int Grey(QRgb p) {
    return qGray(p);
}

} // namespace

class TestMarks : public QObject {
    Q_OBJECT

private slots:
    void everyPairDiffersInColour() {
        for (const TMark a : Marks)
            for (const TMark b : Marks) {
                if (a >= b)
                    continue;
                const double d = DeltaE(ColourOf(a), ColourOf(b));
                QVERIFY2(d >= 20,
                         qPrintable(QStringLiteral("%1 and %2: ΔE %3")
                                        .arg(QLatin1String(Name(a)), QLatin1String(Name(b)))
                                        .arg(d, 0, 'f', 1)));
            }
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

    // Every mark on one sheet, as seen and under the simulations, written beside the test.
    void theSheetUnderColourBlindnessAndInGrey() {
        QImage sheet(3 * Tile + 20, int(std::size(Marks)) * (Tile + 10) + 10, QImage::Format_RGB32);
        sheet.fill(ClBtnFace);
        for (std::size_t i = 0; i < std::size(Marks); ++i) {
            const QImage mark = Marked(Marks[i]);
            for (int y = 0; y < mark.height(); ++y)
                for (int x = 0; x < mark.width(); ++x)
                    sheet.setPixel(10 + x, 10 + int(i) * (Tile + 10) + y, mark.pixel(x, y));
        }
        QVERIFY(sheet.save(QStringLiteral("marks.png")));
        if (!QFileInfo::exists(QStringLiteral("/usr/bin/convert")))
            QSKIP("ImageMagick is not installed");
        // Machado, Oliveira and Fernandes (2009), full severity.
        const struct {
            const char* Name;
            const char* Matrix;
        } views[] = {
            {"deuteranopia", "0.367322 0.860646 -0.227968 0.280085 0.672501 0.047413 -0.011820 "
                             "0.042940 0.968881"},
            {"protanopia", "0.152286 1.052583 -0.204868 0.114503 0.786281 0.099216 -0.003882 "
                           "-0.048116 1.051998"},
            {"tritanopia", "1.255528 -0.076749 -0.178779 -0.078411 0.930809 0.147602 0.004733 "
                           "0.691367 0.303900"},
        };
        QStringList all{QStringLiteral("marks.png")};
        for (const auto& view : views) {
            const QString out = QStringLiteral("marks-%1.png").arg(QLatin1String(view.Name));
            QCOMPARE(
                QProcess::execute(QStringLiteral("/usr/bin/convert"),
                                  {QStringLiteral("marks.png"), QStringLiteral("-color-matrix"),
                                   QStringLiteral("3x3: ") + QLatin1String(view.Matrix), out}),
                0);
            all << out;
        }
        QCOMPARE(QProcess::execute(QStringLiteral("/usr/bin/convert"),
                                   {QStringLiteral("marks.png"), QStringLiteral("-colorspace"),
                                    QStringLiteral("Gray"), QStringLiteral("marks-grey.png")}),
                 0);
        all << QStringLiteral("marks-grey.png");
        QCOMPARE(QProcess::execute(QStringLiteral("/usr/bin/convert"),
                                   all + QStringList{QStringLiteral("+append"),
                                                     QStringLiteral("marks-views.png")}),
                 0);
        QVERIFY(QImage(QStringLiteral("marks-views.png")).width() >= 5 * sheet.width());
    }
};

TESSARIN_TEST_MAIN(TestMarks)
#include "test_marks.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The board drawing: background, grid and the chip tile of every cell, and the tile strip.

#include "AppTestMain.h"

#include "app/Controls.h"
#include "boardview/BoardDrawing.h"
#include "boardview/ChipTiles.h"
#include "boardview/Look.h"

#include <QPainter>

namespace {

using Cells = QList<QPoint>;
using Figures = QList<Cells>;
struct Expected {
    QPoint Cell;
    // The index in the strip, 0 to 15, is a sum over the neighbours in the same figure: 1 for
    // left, 2 for below, 4 for right, 8 for above. The middle of a horizontal bar has left and
    // right, so 1 + 4 = 5.
    int Tile;
};
using Tiles = QList<Expected>;

POrderList<HFigura> ListOf(const Figures& figures) {
    POrderList<HFigura> list(100);
    for (const Cells& cells : figures) {
        HFigura figure;
        for (const QPoint& c : cells)
            figure.Add(HPos(c.x(), c.y()));
        list.Add(figure);
    }
    return list;
}

// The empty board, worked out pixel by pixel.
QImage EmptyBoard() {
    QImage board(400, 450, QImage::Format_RGB32);
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 400; ++x) {
            // A grid line is the first pixel row or column of a cell: x = 25, 50 and so on to 375.
            // Zero is left out, as the board has no line along its top or left edge.
            const bool line = (x % 25 == 0 && x > 0) || (y % 25 == 0 && y > 0);
            board.setPixel(x, y, (line ? ClBtnShadow : ClBtnFace).rgb());
        }
    return board;
}

// Copies each expected tile from the strip to 25 times its cell: tile 6 for cell (5, 5) comes from
// x = 150 and lands at (125, 125), over the grid lines there. The tiles come from ChipTiles
// itself, so a comparison with this checks which tile goes where, not how a tile looks.
QImage WithTiles(QImage board, const Tiles& tiles) {
    const QImage strip = ChipTiles::Paint(1);
    QPainter painter(&board);
    for (const Expected& e : tiles)
        painter.drawImage(QPoint(e.Cell.x() * 25, e.Cell.y() * 25), strip,
                          QRect(e.Tile * 25, 0, 25, 25));
    return board;
}

// QCOMPARE on images also compares the device pixel ratio and format, so both are made equal first
// and only size and pixels decide. The image is taken by value, which leaves the caller's ratio
// alone.
QImage Plain(QImage image) {
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// addColumn and QFETCH pass these lists through Qt's meta-type system. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Figures)
Q_DECLARE_METATYPE(Tiles)

class TestBoardDrawing : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;

private slots:
    // Qt Test calls this before every test and every data row, so no row starts from a board drawn
    // by another.
    void init() { Form = std::make_unique<TMainForm>(); }
    void cleanup() { Form.reset(); }

    void theHiddenImageHoldsTheStrip() {
        QVERIFY(Form->FishkaImage->isHidden());
        QCOMPARE(Plain(Form->FishkaImage->Image()), Plain(ChipTiles::Paint(1)));
    }

    void emptyBoardIsFaceAndGridOnly() {
        Form->DrawBoard(POrderList<HFigura>(100));
        const QImage& canvas = Form->AreaImage->Canvas();
        // EmptyBoard has one device pixel per board pixel, so the comparison below holds only for
        // a canvas of this size.
        QCOMPARE(canvas.size(), QSize(400, 450));
        QCOMPARE(Plain(canvas), EmptyBoard());
    }

    void figuresShowTheirTiles_data() {
        QTest::addColumn<Figures>("figures");
        QTest::addColumn<Tiles>("tiles");
        QTest::newRow("one cell") << Figures{{{3, 4}}} << Tiles{{{3, 4}, 0}};
        QTest::newRow("bar of three")
            << Figures{{{2, 2}, {3, 2}, {4, 2}}} << Tiles{{{2, 2}, 4}, {{3, 2}, 5}, {{4, 2}, 1}};
        QTest::newRow("column of three")
            << Figures{{{1, 1}, {1, 2}, {1, 3}}} << Tiles{{{1, 1}, 2}, {{1, 2}, 10}, {{1, 3}, 8}};
        QTest::newRow("square") << Figures{{{5, 5}, {6, 5}, {5, 6}, {6, 6}}}
                                << Tiles{{{5, 5}, 6}, {{6, 5}, 3}, {{5, 6}, 12}, {{6, 6}, 9}};
        QTest::newRow("cross")
            << Figures{{{7, 7}, {6, 7}, {7, 6}, {8, 7}, {7, 8}}}
            << Tiles{{{7, 7}, 15}, {{6, 7}, 4}, {{7, 6}, 2}, {{8, 7}, 1}, {{7, 8}, 8}};
        // Neighbours count within one figure only: the cells touch, yet both keep tile 0.
        QTest::newRow("two figures side by side")
            << Figures{{{2, 2}}, {{3, 2}}} << Tiles{{{2, 2}, 0}, {{3, 2}, 0}};
        // Both figures hold (2, 2). Tile 4 of the second must hide tile 0 of the first completely.
        QTest::newRow("later figure on top")
            << Figures{{{2, 2}}, {{2, 2}, {3, 2}}} << Tiles{{{2, 2}, 4}, {{3, 2}, 1}};
        // Cells outside the 16 by 18 board are not drawn but still count as neighbours: (0, 0)
        // gets 1 for the cell at x = -1, and (15, 17) gets 4 + 2 = 6 for those to its right and
        // below. The far cells must leave no mark at all.
        QTest::newRow("cells off the board")
            << Figures{{{-1, 0}, {0, 0}, {15, 17}, {16, 17}, {15, 18}}, {{-400, 9}}, {{3, 1000000}}}
            << Tiles{{{0, 0}, 1}, {{15, 17}, 6}};
    }
    void figuresShowTheirTiles() {
        QFETCH(Figures, figures);
        QFETCH(Tiles, tiles);
        Form->DrawBoard(ListOf(figures));
        QCOMPARE(Plain(Form->AreaImage->Canvas()), WithTiles(EmptyBoard(), tiles));
    }

    void theBoardShowsItsCanvas() {
        Form->DrawBoard(ListOf({{{0, 0}, {1, 0}}, {{15, 17}}}));
        const QImage shown = Plain(Form->AreaImage->grab().toImage());
        QCOMPARE(shown, Plain(Form->AreaImage->Canvas()));
    }

    void stripHasTheBandsAndNotches_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        using namespace ChipTiles;
        // A lone chip: light bands above and left, dark below and right, each 3 + 1 deep.
        QTest::newRow("0 top band") << 0 << QPoint(12, 2) << LightBand;
        QTest::newRow("0 top line") << 0 << QPoint(12, 3) << LightLine;
        QTest::newRow("0 face") << 0 << QPoint(12, 4) << Face;
        QTest::newRow("0 left band") << 0 << QPoint(0, 12) << LightBand;
        QTest::newRow("0 left line") << 0 << QPoint(3, 12) << LightLine;
        // The dark edges mirror the light ones: 25 - 4 = 21 is the line, and 22 to 24 are the
        // band.
        QTest::newRow("0 bottom line") << 0 << QPoint(12, 21) << DarkLine;
        QTest::newRow("0 bottom band") << 0 << QPoint(12, 24) << DarkBand;
        QTest::newRow("0 right line") << 0 << QPoint(21, 12) << DarkLine;
        QTest::newRow("0 right band") << 0 << QPoint(24, 12) << DarkBand;
        QTest::newRow("0 bottom right") << 0 << QPoint(23, 23) << DarkBand;
        // Neighbours left and right: the face reaches both edges, the bands run on.
        QTest::newRow("5 left edge") << 5 << QPoint(0, 12) << Face;
        QTest::newRow("5 right edge") << 5 << QPoint(24, 12) << Face;
        QTest::newRow("5 top band at edge") << 5 << QPoint(0, 1) << LightBand;
        QTest::newRow("5 top line at edge") << 5 << QPoint(24, 3) << LightLine;
        QTest::newRow("5 bottom band at edge") << 5 << QPoint(0, 23) << DarkBand;
        // All four neighbours: only the inner-corner notches.
        QTest::newRow("15 face at top") << 15 << QPoint(12, 0) << Face;
        QTest::newRow("15 face at left") << 15 << QPoint(0, 12) << Face;
        QTest::newRow("15 top left band") << 15 << QPoint(1, 1) << LightBand;
        QTest::newRow("15 top left line right") << 15 << QPoint(3, 0) << LightLine;
        QTest::newRow("15 top left line below") << 15 << QPoint(0, 3) << LightLine;
        // A notch continues the edges of the two chips beside it, so this corner mixes shades: the
        // chip above ends in a dark right edge, the chip on the right starts with a light top
        // edge. The bottom left corner mixes them the same way.
        QTest::newRow("15 top right dark") << 15 << QPoint(21, 0) << DarkLine;
        QTest::newRow("15 top right light") << 15 << QPoint(24, 3) << LightLine;
        QTest::newRow("15 bottom left dark") << 15 << QPoint(0, 21) << DarkLine;
        QTest::newRow("15 bottom left light") << 15 << QPoint(3, 24) << LightLine;
        QTest::newRow("15 bottom right band") << 15 << QPoint(23, 23) << DarkBand;
        QTest::newRow("15 bottom right line") << 15 << QPoint(21, 23) << DarkLine;
        // The notches are 4 pixels deep, so (4, 4) is the first face pixel on the diagonal.
        QTest::newRow("15 inner face") << 15 << QPoint(4, 4) << Face;
    }
    void stripHasTheBandsAndNotches() {
        QFETCH(int, tile);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        const QImage strip = ChipTiles::Paint(1);
        QCOMPARE(strip.size(), QSize(400, 25));
        // Tiles lie side by side, so pixel (21, 23) of tile 15 is read at x = 15 * 25 + 21 = 396.
        QCOMPARE(QColor(strip.pixel(tile * 25 + pixel.x(), pixel.y())), colour);
    }

    void onlyChipsOpenAboveAndLeftCarryTheHighlight() {
        const QImage strip = ChipTiles::Paint(1);
        for (int t = 0; t < 16; ++t) {
            const QColor corner(strip.pixel(t * 25, 0));
            const bool nearWhite =
                corner.red() > 220 && corner.green() > 220 && corner.blue() > 220;
            // These are the indices with neither 1 (left) nor 8 (above) in their sum: 6 = 4 + 2
            // qualifies, 7 = 4 + 2 + 1 does not.
            QCOMPARE(nearWhite, t == 0 || t == 2 || t == 4 || t == 6);
        }
    }

    void highDensityBoardIsDrawnAtItsOwnResolution() {
        const QImage strip1 = ChipTiles::Paint(1);
        const QImage strip2 = ChipTiles::Paint(2);
        QCOMPARE(strip2.size(), QSize(800, 50));
        QCOMPARE(strip2.devicePixelRatio(), 2.0);
        // Away from the mitres every board pixel becomes 2 x 2 device pixels.
        for (int t = 0; t < 16; ++t)
            for (int d = 0; d < 50; ++d) {
                // Compares one row and one column through the middle of each tile, where the bands
                // are crossed at right angles. Device row 25 belongs to board row 12, and d / 2
                // maps device pixels 48 and 49 both to 24.
                QCOMPARE(strip2.pixel(t * 50 + d, 25), strip1.pixel(t * 25 + d / 2, 12));
                QCOMPARE(strip2.pixel(t * 50 + 25, d), strip1.pixel(t * 25 + 12, d / 2));
            }

        QImage canvas(800, 900, QImage::Format_RGB32);
        // Set before painting, so that a QPainter on the canvas works in board units and scales by
        // two.
        canvas.setDevicePixelRatio(2);
        BoardDrawing::PaintGrid(canvas);
        HFigura chip;
        chip.Add(HPos(1, 1));
        BoardDrawing::PaintFigure(canvas, strip2, chip);
        // Grid lines one board pixel wide: two device pixels.
        QCOMPARE(QColor(canvas.pixel(49, 10)), ClBtnFace);
        // Board column 25 covers device columns 50 and 51. Row 10 lies above the chip, which
        // starts at row 50, so the line shows here.
        QCOMPARE(QColor(canvas.pixel(50, 10)), ClBtnShadow);
        QCOMPARE(QColor(canvas.pixel(51, 10)), ClBtnShadow);
        QCOMPARE(QColor(canvas.pixel(52, 10)), ClBtnFace);
        QCOMPARE(QColor(canvas.pixel(10, 899)), ClBtnFace);
        // The last horizontal line is at board row 17 * 25 = 425, device row 850; the bottom row,
        // 899, stays face.
        QCOMPARE(QColor(canvas.pixel(10, 850)), ClBtnShadow);
        // Cell (1, 1) starts at device pixel (50, 50). A lone chip is tile 0, the first 50 x 50 of
        // the strip, and must cover the grid lines under it.
        QCOMPARE(Plain(canvas.copy(50, 50, 50, 50)), Plain(strip2.copy(0, 0, 50, 50)));
    }

    void committedStripIsTheDrawnOne() {
        const QImage asset(QStringLiteral(TESSARIN_SOURCE_DIR "/assets/chip-tiles.png"));
        // A file that cannot be loaded gives a null image, reported here rather than as a
        // difference in pixels. Any change to what Paint(1) draws needs the same change in the
        // asset.
        QVERIFY(!asset.isNull());
        QCOMPARE(Plain(asset), Plain(ChipTiles::Paint(1)));
    }
};

// The macro creates the application object before the suite runs, as the widgets made in init()
// need one.
TESSARIN_TEST_MAIN(TestBoardDrawing)
#include "test_board_drawing.moc"

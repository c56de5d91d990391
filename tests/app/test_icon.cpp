// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon: the pictures of every size, the SVG document and the window icon come from
// one drawing that looks like three chips of the board.
#include "AppTestMain.h"
#include "boardview/ChipTiles.h"
#include "boardview/IconDrawing.h"

#include <QColor>
#include <QPainter>
#include <QXmlStreamReader>

#include <cstdlib>

namespace {

QColor At(const QImage& image, double x, double y) {
    return image.pixelColor(int(x * image.width()), int(y * image.height()));
}

bool Near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance &&
           std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// The L of three cells put together from the board's own chip tiles, twice enlarged.
QImage FromChipTiles() {
    constexpr int tile = 2 * ChipTiles::TileSize;
    QImage strip = ChipTiles::Paint(2);
    strip.setDevicePixelRatio(1);
    QImage picture(2 * tile, 2 * tile, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const struct { int X, Y, Tile; } cells[] = {{0, 0, 2}, {0, 1, 12}, {1, 1, 1}};
    for (const auto& c : cells)
        painter.drawImage(QPoint(c.X * tile, c.Y * tile), strip,
                          QRect(c.Tile * tile, 0, tile, tile));
    return picture;
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void everySizeShowsTheFigure_data() {
        QTest::addColumn<int>("size");
        for (const int size : IconDrawing::Sizes)
            QTest::addRow("%d", size) << size;
    }
    void everySizeShowsTheFigure() {
        QFETCH(int, size);
        const QImage icon = IconDrawing::Paint(size);
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(At(icon, 0.75, 0.25).alpha(), 0); // the cell the L leaves out
        for (const auto& [x, y] : {std::pair{0.25, 0.25}, {0.25, 0.75}, {0.75, 0.75}})
            QVERIFY2(Near(At(icon, x, y), ChipTiles::Face, 0), qPrintable(QString::number(x)));
        // Lit from the upper left: the top and left edges light, the bottom and right dark.
        QVERIFY(At(icon, 0.25, 0.01).lightness() > ChipTiles::Face.lightness());
        QVERIFY(At(icon, 0.01, 0.5).lightness() > ChipTiles::Face.lightness());
        QVERIFY(At(icon, 0.75, 0.99).lightness() < ChipTiles::Face.lightness());
        QVERIFY(At(icon, 0.99, 0.75).lightness() < ChipTiles::Face.lightness());
    }

    void looksLikeTheBoardsChips() {
        const QImage chips = FromChipTiles();
        const QImage icon =
            IconDrawing::Paint(chips.width()).convertToFormat(QImage::Format_ARGB32);
        int differing = 0;
        for (int y = 0; y < chips.height(); ++y)
            for (int x = 0; x < chips.width(); ++x)
                differing += !Near(chips.pixelColor(x, y), icon.pixelColor(x, y), 40);
        // Only the smoothed mitres and the gleam may differ.
        QVERIFY2(differing < chips.width() * chips.height() / 50,
                 qPrintable(QString::number(differing)));
    }

    void svgIsTheSameDrawing() {
        const QByteArray svg = IconDrawing::Svg();
        QXmlStreamReader xml(svg);
        int polygons = 0;
        QStringList fills;
        QString viewBox;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("svg"))
                viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
            if (xml.name() == QLatin1String("polygon")) {
                ++polygons;
                fills << xml.attributes().value(QLatin1String("fill")).toString();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(viewBox, QStringLiteral("0 0 50 50"));
        QCOMPARE(polygons, 6 + 6 + 1 + 1); // bands, inner lines, face, gleam
        QVERIFY(fills.contains(ChipTiles::Face.name()));
        QVERIFY(fills.contains(QStringLiteral("url(#gleam)")));
    }

    void windowIconCarriesEverySize() {
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        for (const int size : IconDrawing::Sizes)
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
};

TESSARIN_TEST_MAIN(IconTest)
#include "test_icon.moc"

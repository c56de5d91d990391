// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's document and the photo fitting, without a window.
#include "desktop/FileNames.h"
#include "editor/PatternStroke.h"
#include "editor/SetDocument.h"
#include "platform/JPEGImage.h"
#include "setfile/SetWriter.h"
#include "tests/editor/Pictures.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <vector>

namespace {

// The vector keeps the order in which the pattern lists its cells, so comparing it with a literal
// list checks the order as well as the membership.
std::vector<HPos> CellsOf(const TSetDocument& d) {
    std::vector<HPos> cells;
    const HFigura p = d.State().Pattern();
    for (std::int32_t i = 0; i < p.Count(); ++i)
        cells.push_back(p.Items(i));
    return cells;
}

TBytes BytesOf(const QByteArray& a) {
    return TBytes(a.begin(), a.end());
}

// Writing leaves the position behind the last byte, so the stream is rewound before it is handed
// out. Without that a reader would start at the end and find nothing.
TMemoryStream StreamOf(const QByteArray& bytes) {
    TMemoryStream s;
    s.WriteBuffer(bytes.constData(), bytes.size());
    s.SetPosition(0);
    return s;
}

// ---- Painting the pattern ----

TEST(Pattern, StrokeFromAnEmptyCellSetsEveryCellOnItsWay) {
    // The stroke keeps working on this document, so the document is declared first and is
    // destroyed last. The path gives seven cells: five in row 2 from x = 2 to 6, then (6, 3) and
    // (6, 4), with the corner (6, 2) counted once.
    TSetDocument d;
    TPatternStroke stroke(d);
    stroke.Begin({2, 2});
    stroke.Continue({6, 2}); // a quick mouse: the cells between are painted too
    stroke.Continue({6, 4});
    stroke.End();
    EXPECT_EQ(CellsOf(d),
              (std::vector<HPos>{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {6, 3}, {6, 4}}));
    EXPECT_TRUE(d.Modified());
    EXPECT_TRUE(d.State().PatternConnected());
}

// The first cell decides what the whole stroke does. Here (2, 3) is set, so the stroke clears: the
// way through rows 4 and 5 crosses empty cells and leaves them so, and the last leg clears (4, 3).
// Cell (3, 3) is never crossed, which leaves 1, 3 and 5 of the row standing apart.
TEST(Pattern, StrokeFromASetCellClearsAndLeavesEmptyCellsEmpty) {
    TSetDocument d;
    TPatternStroke stroke(d);
    for (int x = 1; x <= 5; ++x)
        d.SetCell({x, 3}, true);
    stroke.Begin({2, 3}); // set: the stroke clears
    stroke.Continue({2, 5});
    stroke.Continue({4, 5});
    stroke.Continue({4, 3});
    stroke.End();
    EXPECT_EQ(CellsOf(d), (std::vector<HPos>{{1, 3}, {3, 3}, {5, 3}}));
    EXPECT_FALSE(d.State().PatternConnected());
}

TEST(Pattern, CellsOutsideTheAreaAreNeverPainted) {
    TSetDocument d;
    TPatternStroke stroke(d);
    // Starting outside paints nothing, not even on the way in.
    stroke.Begin({0, 5});
    // Cells 1 to 4 of row 5 lie inside the area and on this path, yet stay empty, because the
    // stroke took its mode outside, at column 0.
    stroke.Continue({4, 5});
    stroke.End();
    EXPECT_EQ(d.State().CellCount(), 0);
    // A stroke that runs over the edge keeps to the area.
    stroke.Begin({12, 15});
    // The columns end at 13 and the rows at 15, so of x = 12 to 15 only 12 and 13 are painted. The
    // turn down to row 17 happens wholly outside and adds nothing.
    stroke.Continue({15, 15});
    stroke.Continue({15, 17});
    stroke.End();
    EXPECT_EQ(CellsOf(d), (std::vector<HPos>{{12, 15}, {13, 15}}));
    // One position just beyond each of the four edges, and one with a negative column. SetCell
    // reports a refusal by returning false.
    for (const HPos c : {HPos(0, 1), HPos(14, 1), HPos(1, 0), HPos(1, 16), HPos(-1, 3)})
        EXPECT_FALSE(d.SetCell(c, true)) << c.X << "," << c.Y;
}

TEST(Pattern, ShiftMovesEveryCellOrNone) {
    TSetDocument d;
    d.SetCell({1, 5}, true);
    d.SetCell({2, 5}, true);
    d.SetCell({2, 6}, true);
    // Only (1, 5) would land in column 0, but the other two cells have to stay as well. Moving
    // part of the pattern would change its shape.
    EXPECT_FALSE(d.ShiftPattern(-1, 0)); // column 0 is not allowed
    EXPECT_EQ(CellsOf(d), (std::vector<HPos>{{1, 5}, {2, 5}, {2, 6}}));
    EXPECT_TRUE(d.ShiftPattern(1, 0));
    EXPECT_TRUE(d.ShiftPattern(0, 1));
    EXPECT_EQ(CellsOf(d), (std::vector<HPos>{{2, 6}, {3, 6}, {3, 7}}));
    // The loop ends only because ShiftPattern returns false once the lowest cell has reached row
    // 15. From (3, 7) that takes eight shifts, and the ninth is refused.
    while (d.ShiftPattern(0, 1)) {
    }
    EXPECT_EQ(CellsOf(d).back(), HPos(3, 15));
    d.ClearPattern();
    EXPECT_EQ(d.State().CellCount(), 0);
}

TEST(Pattern, CornerTouchIsNotConnected) {
    // Connection runs through sides, not corners. (3, 3) and (4, 4) meet at a corner only, while
    // (4, 3) shares a side with both and joins them.
    TSetDocument d;
    d.SetCell({3, 3}, true);
    d.SetCell({4, 4}, true);
    EXPECT_FALSE(d.State().PatternConnected());
    d.SetCell({4, 3}, true);
    EXPECT_TRUE(d.State().PatternConnected());
}

// ---- Crop arithmetic ----

TEST(Crop, LargestFrameIsCentredAndOfTheAspect) {
    // Sizes are rounded down and so are the margins. For 1600 x 1000 the width is 1000 * 301 / 450
    // = 668 and the left edge (1600 - 668) / 2 = 466. For 100 x 1000 the height is 100 * 450 / 301
    // = 149 and the top (1000 - 149) / 2 = 425. A picture of one pixel still gets a frame of one
    // pixel, although 301 / 450 rounds down to 0, and a picture without width gets an empty frame.
    struct Case {
        QSize Picture, Aspect;
        QRect Frame;
    } const cases[] = {
        {{1600, 1000}, {301, 450}, {466, 0, 668, 1000}}, // wide: full height
        {{3000, 4000}, {301, 450}, {162, 0, 2675, 4000}},
        {{100, 1000}, {301, 450}, {0, 425, 100, 149}}, // narrow: full width
        {{301, 450}, {301, 450}, {0, 0, 301, 450}},
        {{6000, 4000}, {143, 143}, {1000, 0, 4000, 4000}},
        {{1, 1}, {301, 450}, {0, 0, 1, 1}},
        {{0, 10}, {301, 450}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PhotoFit::LargestFrame(c.Picture, c.Aspect), c.Frame)
            << c.Picture.width() << "x" << c.Picture.height();
}

TEST(Crop, ConstrainKeepsTheFrameInsideAndInProportion) {
    const QSize picture(1600, 1000);
    const QSize aspect(301, 450);
    // The width leads: the height is derived from it, and then the frame is moved inside. With 301
    // x 450 in a picture of 1600 x 1000, the furthest corner is 1600 - 301 = 1299 and 1000 - 450 =
    // 550. A frame without size grows to one pixel rather than staying empty.
    struct Case {
        QRect In, Out;
    } const cases[] = {
        {{100, 100, 301, 450}, {100, 100, 301, 450}},
        {{-50, -20, 301, 999}, {0, 0, 301, 450}},       // height follows the width
        {{1500, 800, 301, 450}, {1299, 550, 301, 450}}, // pushed back from the far edges
        {{0, 0, 5000, 5000}, {0, 0, 668, 1000}},        // no larger than the largest frame
        {{10, 10, 0, 0}, {10, 10, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PhotoFit::ConstrainFrame(c.In, picture, aspect), c.Out) << c.In.x();
}

TEST(Crop, FramesOfPhotosAndThumbnailFollowTheDocument) {
    TSetDocument d;
    QImage preview;
    const auto source = PhotoFit::ReadSource(PNGOf(MarkedPicture(1600, 1000)), &preview);
    d.AddPhoto("a.png", source, preview);
    EXPECT_EQ(d.State().Photo(0).Frame, QRect(466, 0, 668, 1000));
    // The document constrains what it is given instead of refusing it: x = 2000 comes back to 1600
    // - 301 = 1299, and y = -5 becomes 0.
    d.SetPhotoFrame(0, QRect(2000, -5, 301, 450));
    EXPECT_EQ(d.State().Photo(0).Frame, QRect(1299, 0, 301, 450));
    // The thumbnail is the first photo's largest centred square until chosen otherwise.
    EXPECT_EQ(d.State().ThumbnailPhotoIndex(), 0);
    EXPECT_EQ(d.State().ThumbnailFrame(), QRect(300, 0, 1000, 1000));
    // A thumbnail frame is square, so the width of 800 decides and the height of 10 is ignored.
    // The left edge then moves from 1000 to 1600 - 800 = 800 to keep the square inside the
    // picture.
    d.SetThumbnailFrame(QRect(1000, 0, 800, 10));
    EXPECT_EQ(d.State().ThumbnailFrame(), QRect(800, 0, 800, 800));
}

// ---- Reading sources: EXIF turns, formats, damage ----

TEST(Source, ExifOrientationTurnsThePicture) {
    const QByteArray plain = JPEGOf(MarkedPicture(40, 20));
    // Orientations 5 to 8 include a quarter turn, so 40 x 20 becomes 20 x 40. RedCorner holds
    // flags, not coordinates: {1, 0} means that the marked corner ends up at the right and at the
    // top.
    struct Case {
        int Orientation;
        QSize Size;
        QPoint RedCorner; // 0 left/top, 1 right/bottom
    } const cases[] = {
        {1, {40, 20}, {0, 0}}, {2, {40, 20}, {1, 0}}, {3, {40, 20}, {1, 1}}, {4, {40, 20}, {0, 1}},
        {5, {20, 40}, {0, 0}}, {6, {20, 40}, {1, 0}}, {7, {20, 40}, {1, 1}}, {8, {20, 40}, {0, 1}},
    };
    for (const Case& c : cases) {
        const QByteArray jpeg = WithOrientation(plain, c.Orientation);
        const PhotoFit::TSource source = PhotoFit::ReadSource(jpeg);
        EXPECT_EQ(source.Size, c.Size) << c.Orientation;
        // A JPEG that still has to be turned does not count as plain, because its stored pixels
        // are not yet the picture that is to be seen. PhotoOfTheSetSizeIsStoredByteForByte depends
        // on the same distinction.
        EXPECT_EQ(source.PlainJPEG, c.Orientation == 1) << c.Orientation;
        const QImage image = PhotoFit::Decode(source);
        // The sample is taken one pixel in from the edges, so that it lies within the marked
        // corner whichever way the picture was turned. At a width of 40 that is x = 1 or x = 38.
        const int x = c.RedCorner.x() ? image.width() - 2 : 1;
        const int y = c.RedCorner.y() ? image.height() - 2 : 1;
        EXPECT_TRUE(IsRed(image.pixel(x, y))) << c.Orientation;
        // Qt's own reader turns it the same way.
        QBuffer buffer;
        buffer.setData(jpeg);
        QImageReader reader(&buffer);
        // QImageReader ignores the EXIF orientation unless told otherwise, so without this call
        // its sizes would be those before the turn, and the comparison would fail from orientation
        // 5 on.
        reader.setAutoTransform(true);
        EXPECT_EQ(reader.read().size(), image.size()) << c.Orientation;
    }
}

TEST(Source, EveryCommonFormatReads) {
    const QImage picture = MarkedPicture(64, 48);
    for (const char* format : {"PNG", "BMP", "TIFF", "WEBP"}) {
        // Qt lists its formats in lower case, hence toLower. A missing plugin counts as a failure,
        // not as a skip, but the loop goes on so that the remaining formats are still tried.
        if (!QImageReader::supportedImageFormats().contains(QByteArray(format).toLower())) {
            ADD_FAILURE() << "no Qt image plugin for " << format;
            continue;
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, format, 100)) << format;
        const PhotoFit::TSource source = PhotoFit::ReadSource(bytes);
        EXPECT_EQ(source.Size, QSize(64, 48)) << format;
        EXPECT_FALSE(source.PlainJPEG) << format;
        EXPECT_TRUE(IsRed(PhotoFit::Decode(source).pixel(2, 2))) << format;
    }
}

TEST(Source, PaletteAndOneBitPicturesKeepTheirColours) {
    const QImage picture = MarkedPicture(400, 300);
    // Three kinds of pixel storage that cannot be blended directly: palette indices, grey levels
    // and single bits. Qt::ThresholdDither matters for the last one, since a diffusing dither
    // would already scatter dots in the source and leave no even colour to compare with.
    const QImage kinds[] = {picture.convertToFormat(QImage::Format_Indexed8),
                            picture.convertToFormat(QImage::Format_Grayscale8),
                            picture.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)};
    for (const QImage& kind : kinds) {
        // The centred frame of a 400 x 300 picture is 300 * 301 / 450 = 200 wide and starts at x =
        // 100. Output pixel (150, 225) therefore comes from about x = 100 + 150 * 200 / 301, or
        // 200, and y = 150, which is where the expected colour is read below.
        const QImage fitted = QImage::fromData(
            PhotoFit::FitCentred(PhotoFit::ReadSource(PNGOf(kind)), PhotoFit::PhotoSize));
        ASSERT_EQ(fitted.size(), QSize(301, 450));
        // The middle has the picture's own colour, undithered.
        const QColor expected = kind.pixelColor(200, 150);
        // Neighbouring pixels are compared, because a dithered result could match at one of them
        // by chance. The tolerance of 12 leaves room for what the JPEG encoding loses.
        for (const QPoint p : {QPoint(150, 225), QPoint(151, 225), QPoint(150, 226)}) {
            EXPECT_NEAR(fitted.pixelColor(p).red(), expected.red(), 12) << kind.format();
            EXPECT_NEAR(fitted.pixelColor(p).blue(), expected.blue(), 12) << kind.format();
        }
    }
}

TEST(Source, DamagedAndForeignBytesAreRefused) {
    const QByteArray jpeg = JPEGOf(MarkedPicture(200, 300));
    const QByteArray png = PNGOf(MarkedPicture(200, 300));
    QByteArray flipped = jpeg;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5A);
    // The two reasons differ in whether a picture format was recognised. Bytes that begin as a
    // JPEG or PNG but stop early are Damaged, while text and an empty array are Unreadable.
    struct Case {
        const char* Name;
        QByteArray Bytes;
        PhotoFit::TRefusal Reason;
    } const cases[] = {
        {"truncated JPEG", jpeg.left(jpeg.size() * 2 / 3), PhotoFit::TRefusal::Damaged},
        {"JPEG header only", jpeg.left(200), PhotoFit::TRefusal::Damaged},
        {"truncated PNG", png.left(png.size() / 2), PhotoFit::TRefusal::Damaged},
        {"text", QByteArray("this is no picture at all"), PhotoFit::TRefusal::Unreadable},
        {"empty", QByteArray(), PhotoFit::TRefusal::Unreadable},
    };
    for (const Case& c : cases) {
        try {
            // ReadSource has to throw here, so reaching the next line is itself the failure. An
            // exception of another type is not caught below, and the test framework reports it.
            PhotoFit::ReadSource(c.Bytes);
            ADD_FAILURE() << c.Name << " was accepted";
        } catch (const PhotoFit::EPhotoError& e) {
            EXPECT_EQ(e.Reason(), c.Reason) << c.Name << ": " << e.Message();
            EXPECT_FALSE(e.Message().empty());
        }
    }
}

// ---- Fitting ----

TEST(Fit, LargePhotoBecomesABaselineJPEGOfTheSetSize) {
    const QByteArray big = JPEGOf(MarkedPicture(6000, 4000));
    const PhotoFit::TSource source = PhotoFit::ReadSource(big);
    const QByteArray fitted = PhotoFit::FitCentred(source, PhotoFit::PhotoSize);
    EXPECT_TRUE(IsBaselineJPEG(fitted));
    // The fitted bytes are read again with TJPEGImage rather than with Qt, so that the size and
    // the soundness of the data are confirmed by a second reader.
    TMemoryStream s = StreamOf(fitted);
    TJPEGImage image;
    image.LoadFromStream(s);
    EXPECT_EQ(image.Width(), 301);
    EXPECT_EQ(image.Height(), 450);
    EXPECT_FALSE(image.Damaged());
    // A frame over the red corner comes out red, one from the middle does not.
    const QImage decoded = PhotoFit::Decode(source);
    // This frame has exactly the output size, so nothing is scaled and the output pixel (150, 225)
    // is the source pixel at the same place, well within the marked corner. The centred frame used
    // for the other picture lies far from it.
    const QImage corner =
        QImage::fromData(PhotoFit::Fit(source, QRect(0, 0, 301, 450), PhotoFit::PhotoSize));
    EXPECT_TRUE(IsRed(corner.pixel(150, 225)));
    const QImage middle = QImage::fromData(fitted);
    EXPECT_FALSE(IsRed(middle.pixel(150, 225)));
    EXPECT_EQ(decoded.size(), QSize(6000, 4000));
}

TEST(Fit, ReducedDecodingOfALargePhotoLooksLikeTheFullOne) {
    // Stripes and a gradient: detail that a careless reduction would lose or shift.
    QImage picture(4800, 3200, QImage::Format_RGB32);
    // The stripes are 40 pixels wide and alternate between two gradients, one running across in
    // red and one running down in green. A wrong offset in either direction therefore changes
    // colours and not only edges.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(
                x, y, (x / 40) % 2 ? qRgb(x * 255 / 4800, 40, 200) : qRgb(250, y * 255 / 3200, 30));
    const PhotoFit::TSource source = PhotoFit::ReadSource(JPEGOf(picture));
    // The frames ask for different reductions. The largest is 3200 * 301 / 450 = 2140 wide, about
    // seven times the output, the second is exactly five times (1505 x 2250) and the third exactly
    // twice (602 x 900). The last two start at odd coordinates, so a frame mapped into a reduced
    // picture does not fall on whole pixels.
    const QRect frames[] = {PhotoFit::LargestFrame(source.Size, PhotoFit::PhotoSize),
                            QRect(1003, 517, 1505, 2250), QRect(4001, 1999, 602, 900)};
    for (const QRect& frame : frames) {
        // The reference is decoded in full, then fitted and encoded with the same functions. Both
        // sides thus carry the loss of one JPEG encoding, and the difference that remains comes
        // from the way the source was decoded.
        const QImage full =
            QImage::fromData(PhotoFit::EncodeJPEG(PhotoFit::FitImage(PhotoFit::Decode(source),
                                                                     frame, PhotoFit::PhotoSize)))
                .convertToFormat(QImage::Format_RGB32);
        const QImage reduced = QImage::fromData(PhotoFit::Fit(source, frame, PhotoFit::PhotoSize))
                                   .convertToFormat(QImage::Format_RGB32);
        // This has to stop the test, because the loops below read both pictures with the
        // dimensions of the first.
        ASSERT_EQ(reduced.size(), full.size());
        double difference = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x) {
                const QRgb a = full.pixel(x, y), b = reduced.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b));
            }
        // The sum runs over three channels of 301 x 450 pixels, 406350 values. The bound is thus
        // an average of 6 steps out of 255 per channel, which allows small differences at the
        // stripe edges but no shifted picture.
        EXPECT_LT(difference / (3.0 * full.width() * full.height()), 6.0) << frame.x();
    }
}

TEST(Fit, PhotoOfTheSetSizeIsStoredByteForByte) {
    const QByteArray exact = JPEGOf(MarkedPicture(301, 450));
    const PhotoFit::TSource source = PhotoFit::ReadSource(exact);
    // A plain JPEG of the output size, framed whole, is passed through without being encoded
    // again. This is what lets a set be loaded and saved repeatedly without its pictures losing
    // quality.
    EXPECT_EQ(PhotoFit::FitCentred(source, PhotoFit::PhotoSize), exact);
    // Not when framed otherwise, nor when its EXIF block turns it.
    EXPECT_NE(PhotoFit::Fit(source, QRect(10, 15, 200, 299), PhotoFit::PhotoSize), exact);
    // Orientation 3 is a half turn, so the size stays 301 x 450 and the size alone would not
    // reveal that the picture must be encoded anew.
    const QByteArray turned = WithOrientation(exact, 3);
    EXPECT_NE(PhotoFit::FitCentred(PhotoFit::ReadSource(turned), PhotoFit::PhotoSize), turned);
    // A PNG of the size is encoded.
    const QByteArray png = PNGOf(MarkedPicture(301, 450));
    EXPECT_TRUE(
        IsBaselineJPEG(PhotoFit::FitCentred(PhotoFit::ReadSource(png), PhotoFit::PhotoSize)));
}

// ---- Figure counts ----

TEST(Counts, DefaultsRiseFromAboutThreeToAboutASeventhOfTheCells) {
    // The last level gets a seventh of the cells, 140 / 7 = 20 or 70 / 7 = 10, but not less than
    // the first level: for 10 cells a seventh is 1, and the count stays at 3. The number of cells
    // caps everything, so 2 cells give 2 and 1 cell gives 1. A single level is first and last at
    // once and takes 3.
    struct Case {
        int Levels, Cells, First, Last;
    } const cases[] = {
        {10, 140, 3, 20}, {5, 70, 3, 10}, {1, 100, 3, 3}, {4, 10, 3, 3}, {3, 2, 2, 2}, {2, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // Starting from 0, each level is compared with the one before it, so the counts may stay
        // equal but must not fall on the way from First to Last.
        int before = 0;
        for (int level = 0; level < c.Levels; ++level) {
            const int n = TSetState::DefaultFigureCount(level, c.Levels, c.Cells);
            EXPECT_GE(n, before) << c.Cells;
            EXPECT_GE(n, 1);
            EXPECT_LE(n, c.Cells);
            before = n;
        }
        EXPECT_EQ(TSetState::DefaultFigureCount(0, c.Levels, c.Cells), c.First) << c.Cells;
        EXPECT_EQ(TSetState::DefaultFigureCount(c.Levels - 1, c.Levels, c.Cells), c.Last)
            << c.Cells;
    }
}

TEST(Counts, ProblemsNameWhatStopsASave) {
    TSetDocument d;
    EXPECT_EQ(d.State().Problems().size(), 3); // no cell, no photo, no thumbnail picture
    for (int x = 1; x <= 6; ++x)
        d.SetCell({x, 2}, true);
    QImage preview;
    const auto source = PhotoFit::ReadSource(PNGOf(MarkedPicture(300, 300)), &preview);
    d.AddPhoto("a", source, preview);
    d.AddPhoto("b", source, preview);
    EXPECT_TRUE(d.State().Problems().isEmpty()) << d.State().Problems().join('\n').toStdString();
    // The level index starts at 0, while the message counts from 1, so index 1 is reported as
    // level 2. With six cells a count of 6 is still allowed.
    d.SetFigureCount(1, 6);
    EXPECT_TRUE(d.State().Problems().isEmpty());
    // The document takes the value even though it cannot be met, and Problems reports it. That way
    // a count can be entered before the cells for it are painted.
    d.SetFigureCount(1, 7);
    ASSERT_EQ(d.State().Problems().size(), 1);
    EXPECT_TRUE(d.State().Problems()[0].contains(QStringLiteral("Уровень 2")));
    // Removing a cell makes a set count too large as well; defaults follow the cells.
    d.SetFigureCount(1, 6);
    // Five cells are left, so the chosen 6 is now too many, and it is kept rather than lowered
    // quietly. Level 0 has no chosen count and takes its default of 3.
    d.SetCell({6, 2}, false);
    EXPECT_EQ(d.State().Problems().size(), 1);
    EXPECT_EQ(d.State().FigureCount(0), 3);
    d.ResetFigureCounts();
    EXPECT_TRUE(d.State().Problems().isEmpty());
    EXPECT_FALSE(d.State().FigureCountSet(1));
}

// Many photos at once are one step, told of once: whoever shows them rebuilds once.
TEST(Photos, ManyAreAddedAsOneStepToldOfOnce) {
    TSetDocument d;
    QImage preview;
    const PhotoFit::TSource source =
        PhotoFit::ReadSource(JPEGOf(MarkedPicture(320, 480)), &preview);
    int photosChanged = 0, countsChanged = 0, thumbnailChanged = 0;
    QObject::connect(&d, &TSetDocument::PhotosChanged, [&] { ++photosChanged; });
    QObject::connect(&d, &TSetDocument::CountsChanged, [&] { ++countsChanged; });
    QObject::connect(&d, &TSetDocument::ThumbnailChanged, [&] { ++thumbnailChanged; });
    // The first batch starts from an empty document and the second one adds to existing photos.
    // Both must tell of the change once, whatever their size.
    for (const int batch : {200, 3}) {
        std::vector<TSetDocument::TNewPhoto> photos(static_cast<std::size_t>(batch));
        for (int i = 0; i < batch; ++i) {
            photos[std::size_t(i)].Name = QString::number(i) + ".jpg";
            photos[std::size_t(i)].Source = source;
            photos[std::size_t(i)].Preview = preview;
        }
        const int before = d.State().PhotoCount();
        // The thumbnail counter is left out of this reset on purpose of the check after the loop:
        // it must reach 1 with the first batch and stay there through the second.
        photosChanged = countsChanged = 0;
        // AddPhotos returns the index of the first new photo, which is the number of photos before
        // the call: 0, then 200. With nothing to add it returns -1, as checked at the end.
        EXPECT_EQ(d.AddPhotos(std::move(photos)), before);
        EXPECT_EQ(photosChanged, 1);
        EXPECT_EQ(countsChanged, 1);
    }
    EXPECT_EQ(thumbnailChanged, 1); // the first photo gave the thumbnail
    EXPECT_EQ(d.State().PhotoCount(), 203);
    EXPECT_EQ(d.State().LevelCount(), 203);
    // Index 202 is the third photo of the second batch, 200 + 2, whose names start again at 0.
    EXPECT_EQ(d.State().Photo(202).Name, "2.jpg");
    EXPECT_EQ(d.State().Photo(202).Frame,
              PhotoFit::LargestFrame(QSize(320, 480), PhotoFit::PhotoSize));
    EXPECT_EQ(d.UndoStack()->count(), 2);
    // One undo takes back the whole batch of three. The undone step still belongs to the stack, so
    // the count stays at 2.
    d.UndoStack()->undo();
    EXPECT_EQ(d.State().PhotoCount(), 200);
    EXPECT_EQ(d.AddPhotos({}), -1);
    EXPECT_EQ(d.UndoStack()->count(), 2);
}

// ---- Files ----

class Files : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so each one gets an empty directory of its
    // own, which QTemporaryDir deletes at the end.
    QTemporaryDir Dir;
    // Passed wherever no alternate key is available. It is enough for sets whose key selector is
    // 0; RefusalsLeaveTheDocumentAndTheTargetAsTheyWere shows what happens with selector 1.
    HScrambleKey NoKey;
    QString Path(const QString& name) const { return Dir.filePath(name); }
};

TEST_F(Files, SaveThenLoadGivesBackPatternCountsAndPictures) {
    TSetDocument d;
    // The cells include two opposite corners of the area, (1, 1) and (13, 15). They are not
    // connected either, and Save still accepts them.
    for (const HPos c : {HPos(1, 1), HPos(2, 1), HPos(2, 2), HPos(5, 9), HPos(13, 15)})
        d.SetCell(c, true);
    QImage preview;
    const QByteArray exact = JPEGOf(MarkedPicture(301, 450));
    d.AddPhoto("exact.jpg", PhotoFit::ReadSource(exact, &preview), preview);
    d.AddPhoto("wide.png", PhotoFit::ReadSource(PNGOf(MarkedPicture(900, 400)), &preview), preview);
    d.AddPhoto("tall.jpg", PhotoFit::ReadSource(JPEGOf(MarkedPicture(500, 2000)), &preview),
               preview);
    d.SetPhotoFrame(2, QRect(0, 0, 100, 149)); // inside the red corner
    d.SetFigureCount(2, 5);
    // The order becomes wide, exact, tall, so the photo that must be stored unchanged is at index
    // 1 from here on. The counts below are read after the move, because they belong to the levels
    // as they will be saved.
    d.MovePhoto(0, 1); // the thumbnail stays with the exact photo
    const std::vector<HPos> cells = CellsOf(d);
    const std::vector<std::int32_t> counts = {d.State().FigureCount(0), d.State().FigureCount(1),
                                              5};

    // Save and Load return a message for the user, and an empty string means success.
    ASSERT_EQ(d.Save(Path("mine.p_g"), NoKey), QString());
    EXPECT_FALSE(d.Modified());
    EXPECT_EQ(d.FileName(), Path("mine.p_g"));
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden) ==
                QStringList{"mine.p_g"}); // no temporary file left

    HData set;
    ASSERT_TRUE(set.LoadFromFile(Path("mine.p_g").toStdString(), NoKey));
    EXPECT_EQ(set.KeySelector, 0);
    ASSERT_EQ(set.Photos.Count(), 3);
    // The length is passed explicitly because JPEG data contains zero bytes, at which a conversion
    // from a plain C string would stop.
    const auto jpegOf = [](const HPicture& g) {
        const auto& data = g->Data();
        return QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    };
    EXPECT_EQ(jpegOf(set.Photos.Items(1)), exact);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(set.Photos.Items(i)->Width(), 301);
        EXPECT_EQ(set.Photos.Items(i)->Height(), 450);
    }
    EXPECT_EQ(set.Thumbnail->Width(), 143);
    EXPECT_EQ(set.Thumbnail->Height(), 143);
    EXPECT_TRUE(IsRed(QImage::fromData(jpegOf(set.Photos.Items(2))).pixel(150, 225)));
    // These copies are the reference for the second half of the test, where the loaded document
    // has to give back the very same bytes.
    const QByteArray savedPhotos[] = {jpegOf(set.Photos.Items(0)), jpegOf(set.Photos.Items(1)),
                                      jpegOf(set.Photos.Items(2))};
    const QByteArray savedThumbnail = jpegOf(set.Thumbnail);

    TSetDocument back;
    ASSERT_EQ(back.Load(Path("mine.p_g"), NoKey), QString());
    EXPECT_EQ(CellsOf(back), cells);
    ASSERT_EQ(back.State().LevelCount(), 3);
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(back.State().FigureCount(level), counts[std::size_t(level)]);
        // Stored pictures are of the set's size and go back unchanged.
        EXPECT_EQ(PhotoFit::FitCentred(back.State().Photo(level).Source, PhotoFit::PhotoSize),
                  savedPhotos[level]);
    }
    // The file holds the finished thumbnail and not which photo it was cut from. After loading it
    // is therefore a picture of its own, framed whole at 143 x 143.
    EXPECT_TRUE(back.State().ThumbnailOwnPicture());
    EXPECT_EQ(back.State().ThumbnailFrame(), QRect(0, 0, 143, 143));
    EXPECT_FALSE(back.Modified());

    // Saved again unchanged, the file is the same byte for byte.
    ASSERT_EQ(back.Save(Path("again.p_g"), NoKey), QString());
    EXPECT_EQ(ReadWholeFile(Path("again.p_g").toStdString()),
              ReadWholeFile(Path("mine.p_g").toStdString()));
    (void)savedThumbnail;
}

// File names are bytes: those that are not text go back to the very same bytes.
TEST(FileNames, BytesThatAreNoTextSurviveTheWayThroughText) {
    const QByteArray names[] = {
        "plain.p_g",
        "\xD0\xBD\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x80.p_g", // набор
        "\xFF\xFE.p_g",                                 // no UTF-8 at all
        "a\xC3(.p_g",                                   // a sequence cut short
        "\xED\xA0\x80.p_g",                             // an encoded surrogate
        "\xC0\xAF.p_g",                                 // an overlong slash
        "\xD0\xBD\xFF\xD0\xB0",                         // text around a byte
    };
    for (const QByteArray& bytes : names) {
        // The names are traced in hexadecimal, since some of them cannot be printed as text.
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QString name = FileNames::Decode(bytes);
        EXPECT_EQ(FileNames::Encode(name), bytes);
        // fromUtf8 puts U+FFFD in place of what it cannot decode, so the way there and back gives
        // the same bytes only for valid UTF-8. For such names Decode must agree with plain UTF-8,
        // for the others it must differ, and Shown has to display the replacement character.
        const bool text = QString::fromUtf8(bytes).toUtf8() == bytes;
        EXPECT_EQ(name == QString::fromUtf8(bytes), text);
        EXPECT_EQ(FileNames::Shown(name).contains(QChar(0xFFFD)), !text);
        // The argument Qt's parser made of the bytes leads back to them.
        QByteArray arg = bytes;
        char program[] = "tessarin-editor";
        char* argv[] = {program, arg.data(), nullptr};
        EXPECT_EQ(FileNames::Encode(FileNames::Argument(QFile::decodeName(bytes), 2, argv)), bytes);
    }
}

// The workshop opens and saves a set under such a name, as the game plays it.
TEST_F(Files, ASetWhoseNameIsNoTextOpensAndSavesUnderItsOwnName) {
    HScrambleKey key;
    key.SetKeyFromDigits(ContentKey());
    HFigura pattern;
    for (int x = 1; x <= 4; ++x)
        pattern.Add(HPos(x, 4));
    const QByteArray photo = JPEGOf(MarkedPicture(301, 450));
    const TBytes bytes(photo.begin(), photo.end());
    // The path is put together as bytes, because a QString made in the usual way would already
    // have lost the 0xFF and 0xFE.
    const QByteArray file = QFile::encodeName(Dir.path()) + "/\xFF\xFE-\xD0\xBD.p_g";
    WriteFile(file.toStdString(), MakeSetFile(0, bytes, {2}, pattern, {bytes}, key));
    TSetDocument d;
    const QString name = FileNames::Decode(file);
    ASSERT_EQ(d.Load(name, NoKey), QString());
    EXPECT_EQ(d.State().PhotoCount(), 1);
    // The count goes from 2 to 3 so that the check below can tell a file that was really written
    // from the one the test started with. Four cells leave room for it.
    d.SetFigureCount(0, 3);
    ASSERT_EQ(d.Save(d.FileName(), NoKey), QString());
    HData set;
    ASSERT_TRUE(set.LoadFromFile(file.toStdString(), NoKey));
    EXPECT_EQ(set.FigureCounts.Items(0), 3);
    // Nothing beside it (Qt's own listing cannot show such a name).
    std::size_t files = 0;
    // The directory is counted by its entries, not by names, so a temporary file left behind or a
    // second file under a changed name would both show up as 2.
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(Dir.path().toStdString()))
        ++files;
    EXPECT_EQ(files, 1u);
    ::unlink(file.constData());
}

TEST_F(Files, SetsWithTooFewOrTooManyCountsOpenWithOneLevelPerPhoto) {
    HScrambleKey key;
    key.SetKeyFromDigits(ContentKey());
    HFigura pattern;
    for (int x = 1; x <= 10; ++x)
        pattern.Add(HPos(x, 4));
    const QByteArray photo = JPEGOf(MarkedPicture(301, 450));
    const TBytes bytes(photo.begin(), photo.end());
    const TBytes thumbnail = bytes;
    // Levels holds the effective counts and Set says which of them were chosen. With ten cells the
    // default is 3 on all three levels, so {2} opens as 2, 3, 3 with only the first one chosen. Of
    // five counts the last two, 7 and 8, have no photo and are dropped.
    struct Case {
        std::vector<std::int32_t> Counts;
        std::vector<std::int32_t> Levels;
        std::vector<bool> Set;
    } const cases[] = {
        {{2}, {2, 3, 3}, {true, false, false}},           // the missing ones follow the default
        {{4, 5, 6, 7, 8}, {4, 5, 6}, {true, true, true}}, // a count without a photo goes
    };
    for (const Case& c : cases) {
        WriteFile(Path("c.p_g").toStdString(),
                  MakeSetFile(0, thumbnail, c.Counts, pattern, {bytes, bytes, bytes}, key));
        TSetDocument d;
        ASSERT_EQ(d.Load(Path("c.p_g"), NoKey), QString());
        ASSERT_EQ(d.State().LevelCount(), 3);
        for (int level = 0; level < 3; ++level) {
            EXPECT_EQ(d.State().FigureCount(level), c.Levels[std::size_t(level)]) << level;
            EXPECT_EQ(d.State().FigureCountSet(level), c.Set[std::size_t(level)]) << level;
        }
    }
}

TEST_F(Files, RefusalsLeaveTheDocumentAndTheTargetAsTheyWere) {
    TSetDocument d;
    // A document without cells and photos has problems that stop the save before anything is
    // created, hence the check that no file appeared.
    EXPECT_FALSE(d.Save(Path("empty.p_g"), NoKey).isEmpty());
    EXPECT_FALSE(QFile::exists(Path("empty.p_g")));

    d.SetCell({3, 3}, true);
    QImage preview;
    d.AddPhoto("a", PhotoFit::ReadSource(PNGOf(MarkedPicture(30, 30)), &preview), preview);
    EXPECT_TRUE(d.Save(Dir.filePath("no/such/folder/x.p_g"), NoKey).contains("не сохранён"));
    // The alternate key must exist to save with it.
    d.SetKeySelector(1);
    EXPECT_TRUE(d.Save(Path("alt.p_g"), NoKey).contains("TESSARIN_ALTERNATE_KEY"));
    HScrambleKey alternate;
    alternate.SetKeyFromDigits("1234567890"
                               "0987654321"
                               "1111111111"
                               "4000000000");
    ASSERT_EQ(d.Save(Path("alt.p_g"), alternate), QString());

    WriteBytes(Path("junk.p_g"), QByteArray("not a set"));
    TSetDocument other;
    // This cell stands for the previous contents. It must survive three failed loads in a row:
    // bytes that are no set, a set whose key is not available, and a file that does not exist.
    other.SetCell({7, 7}, true);
    EXPECT_TRUE(other.Load(Path("junk.p_g"), NoKey).contains("junk.p_g"));
    EXPECT_TRUE(other.Load(Path("alt.p_g"), NoKey).contains("запасным ключом"));
    EXPECT_TRUE(other.Load(Path("missing.p_g"), NoKey).contains("missing.p_g"));
    EXPECT_EQ(CellsOf(other), (std::vector<HPos>{{7, 7}}));
    // Only a load that succeeds replaces the contents: the cell (7, 7) is gone, and the selector
    // comes from the file.
    ASSERT_EQ(other.Load(Path("alt.p_g"), alternate), QString());
    EXPECT_EQ(other.State().KeySelector(), 1);
    EXPECT_EQ(CellsOf(other), (std::vector<HPos>{{3, 3}}));
}

TEST_F(Files, SavingNeverReplacesAPictureOfTheSetAFolderOrASpecialFile) {
    const QByteArray photoBytes = PNGOf(MarkedPicture(400, 600));
    const QByteArray ownBytes = PNGOf(MarkedPicture(300, 300));
    WriteBytes(Path("photo.png"), photoBytes);
    WriteBytes(Path("own.png"), ownBytes);
    TSetDocument d;
    d.SetCell({3, 3}, true);
    QImage preview;
    const PhotoFit::TSource photo = PhotoFit::ReadSourceFile(Path("photo.png"), &preview);
    // The last argument is the path the picture was read from. It is what lets a later save
    // recognise that its target is one of the set's own pictures.
    d.AddPhoto("photo.png", photo, preview, Path("photo.png"));
    const PhotoFit::TSource own = PhotoFit::ReadSourceFile(Path("own.png"), &preview);
    d.SetThumbnailPicture("own.png", own, preview, Path("own.png"));
    // QFile::link makes a symbolic link, whereas ::link below makes a hard link, a second name for
    // the same file. Neither can be recognised by comparing paths as text, only by finding out
    // which file they lead to.
    ASSERT_EQ(QFile::link(Path("photo.png"), Path("link-to-photo.p_g")), true);
    ASSERT_EQ(::link(QFile::encodeName(Path("own.png")).constData(),
                     QFile::encodeName(Path("own-again.p_g")).constData()),
              0);
    QDir(Dir.path()).mkdir("folder.p_g");
    // Opening a FIFO for writing waits for a reader, so the save has to look at the kind of the
    // target before it opens it. Otherwise this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.p_g")).constData(), 0600), 0);

    const struct {
        const char* Target;
        const char* Says;
    } refusals[] = {
        {"photo.png", "«photo.png» — файл картинки этого набора"},
        {"link-to-photo.p_g", "«photo.png» — файл картинки этого набора"}, // through a link
        {"own-again.p_g", "«own.png» — файл картинки этого набора"},       // another name
        {"folder.p_g", "«folder.p_g» — это папка"},
        {"fifo.p_g", "«fifo.p_g» — не обычный файл"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.Target);
        const QString problem = d.Save(Path(r.Target), NoKey);
        EXPECT_TRUE(problem.contains(QString::fromUtf8(r.Says))) << problem.toStdString();
        // A refused save must not look like a finished one: the document stays modified and does
        // not take over the name of the target.
        EXPECT_TRUE(d.Modified());
        EXPECT_EQ(d.FileName(), QString());
    }
    EXPECT_EQ(ReadWholeFile(Path("photo.png").toStdString()), BytesOf(photoBytes));
    EXPECT_EQ(ReadWholeFile(Path("own.png").toStdString()), BytesOf(ownBytes));
    EXPECT_TRUE(QFileInfo(Path("folder.p_g")).isDir());
    // lstat examines the node itself and does not open it, so the check cannot block on the FIFO
    // and would notice if a regular file had taken its place.
    struct stat fifo {};
    ASSERT_EQ(::lstat(QFile::encodeName(Path("fifo.p_g")).constData(), &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));

    // A link to a set stays a link; its target is replaced and keeps its permissions.
    WriteBytes(Path("old.p_g"), QByteArray("old"));
    // Permissions for the owner alone differ from what a new file usually gets, so the check at
    // the end shows that they were carried over and did not arise by default.
    QFile::setPermissions(Path("old.p_g"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(QFile::link(Path("old.p_g"), Path("mine.p_g")));
    ASSERT_EQ(d.Save(Path("mine.p_g"), NoKey), QString());
    EXPECT_TRUE(QFileInfo(Path("mine.p_g")).isSymLink());
    HData set;
    EXPECT_TRUE(set.LoadFromFile(Path("old.p_g").toStdString(), NoKey));
    // Qt reports the rights of the owner and those of the current user separately. The test owns
    // the file, so the two flags set above come back as four.
    EXPECT_EQ(QFile::permissions(Path("old.p_g")),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
}

// ---- Undo and redo ----

// Everything a step may change, in words, so that states can be compared.
std::string Fingerprint(const TSetDocument& d) {
    // The string covers cells, photo names and frames, counts, thumbnail and key selector, but no
    // pixels. A new property that a step can change has to be added here, or the undo tests will
    // not notice when it is not restored.
    QString f;
    for (const HPos c : CellsOf(d))
        f += QStringLiteral("%1,%2 ").arg(c.X).arg(c.Y);
    for (int i = 0; i < d.State().PhotoCount(); ++i) {
        const QRect r = d.State().Photo(i).Frame;
        f += QStringLiteral("| %1 %2,%3 %4x%5 ")
                 .arg(d.State().Photo(i).Name)
                 .arg(r.x())
                 .arg(r.y())
                 .arg(r.width())
                 .arg(r.height());
        // The exclamation mark tells a chosen count from a default of the same value: 3 and 3! are
        // different states, because only the default follows the cells.
        f += QStringLiteral("n%1%2 ")
                 .arg(d.State().FigureCount(i))
                 .arg(d.State().FigureCountSet(i) ? "!" : "");
    }
    // The thumbnail frame is square, so its width stands for the height as well.
    const QRect t = d.State().ThumbnailFrame();
    f += QStringLiteral("| thumbnail %1 %2 %3,%4 %5 | key %6")
             .arg(d.State().ThumbnailName())
             .arg(d.State().ThumbnailOwnPicture())
             .arg(t.x())
             .arg(t.y())
             .arg(t.width())
             .arg(d.State().KeySelector());
    return f.toStdString();
}

void AddPicture(TSetDocument& d, const char* name, int width, int height) {
    QImage preview;
    d.AddPhoto(name, PhotoFit::ReadSource(PNGOf(MarkedPicture(width, height)), &preview), preview);
}

TEST(Undo, EveryChangeIsOneStepThatUndoesAndRedoes) {
    // Each entry is applied to the document prepared in the loop below: cells 2 to 6 of row 3,
    // three photos and a chosen count on level 0. An entry must really change that state, and in
    // exactly one step.
    const struct {
        const char* Name;
        std::function<void(TSetDocument&)> Change;
    } changes[] = {
        {"a stroke",
         [](TSetDocument& d) {
             TPatternStroke stroke(d);
             stroke.Begin({1, 8});
             stroke.Continue({9, 8});
             stroke.Continue({9, 12});
             stroke.End();
         }},
        {"a clearing stroke",
         [](TSetDocument& d) {
             TPatternStroke stroke(d);
             stroke.Begin({3, 3});
             stroke.Continue({5, 3});
             stroke.End();
         }},
        {"a shift", [](TSetDocument& d) { d.ShiftPattern(1, 2); }},
        {"clearing", [](TSetDocument& d) { d.ClearPattern(); }},
        {"photos added at once",
         [](TSetDocument& d) {
             // Each AddPhoto would be a step of its own. The pair BeginEdit and EndEdit joins the
             // two into one, and both calls are needed for the step to be complete.
             d.BeginEdit("adding");
             AddPicture(d, "d.png", 400, 600);
             AddPicture(d, "e.png", 600, 400);
             d.EndEdit();
         }},
        {"the thumbnail's photo removed", [](TSetDocument& d) { d.RemovePhoto(0); }},
        {"a photo moved", [](TSetDocument& d) { d.MovePhoto(0, 2); }},
        {"a crop frame", [](TSetDocument& d) { d.SetPhotoFrame(1, QRect(0, 0, 100, 149)); }},
        {"the thumbnail's photo", [](TSetDocument& d) { d.SetThumbnailPhoto(2); }},
        {"a thumbnail picture",
         [](TSetDocument& d) {
             QImage preview;
             d.SetThumbnailPicture("own.png",
                                   PhotoFit::ReadSource(PNGOf(MarkedPicture(300, 300)), &preview),
                                   preview);
         }},
        {"the thumbnail's frame",
         [](TSetDocument& d) { d.SetThumbnailFrame(QRect(0, 0, 50, 50)); }},
        {"a count", [](TSetDocument& d) { d.SetFigureCount(2, 4); }},
        {"the default counts", [](TSetDocument& d) { d.ResetFigureCounts(); }},
        {"the key", [](TSetDocument& d) { d.SetKeySelector(1); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Name);
        TSetDocument d;
        for (int x = 2; x <= 6; ++x)
            d.SetCell({x, 3}, true);
        AddPicture(d, "a.png", 800, 600);
        AddPicture(d, "b.png", 301, 450);
        AddPicture(d, "c.png", 500, 900);
        // Without a chosen count the entry that resets the counts would have nothing to change.
        d.SetFigureCount(0, 2);
        // The prepared state is marked as clean, so that undoing the change has to bring Modified
        // back to false as well.
        d.SetModified(false);
        const int steps = d.UndoStack()->count();
        const std::string before = Fingerprint(d);

        c.Change(d);
        const std::string after = Fingerprint(d);
        // This stops the test when a change has no effect, since the comparisons after undo and
        // redo would then hold without proving anything.
        ASSERT_NE(after, before);
        EXPECT_EQ(d.UndoStack()->count(), steps + 1);
        EXPECT_TRUE(d.Modified());
        d.UndoStack()->undo();
        EXPECT_EQ(Fingerprint(d), before);
        EXPECT_FALSE(d.Modified());
        d.UndoStack()->redo();
        EXPECT_EQ(Fingerprint(d), after);
        EXPECT_TRUE(d.Modified());
        // Once more from the start: what a step restores is the state, not a replay.
        d.UndoStack()->undo();
        // The second undo goes past the tested change and takes back the last step of the
        // preparation, the count on level 0. The two redos then have to restore both in order.
        d.UndoStack()->undo();
        d.UndoStack()->redo();
        d.UndoStack()->redo();
        EXPECT_EQ(Fingerprint(d), after);
    }
}

TEST(Undo, UndoingTellsWhatChanged) {
    TSetDocument d;
    AddPicture(d, "a.png", 800, 600);
    AddPicture(d, "b.png", 800, 600);
    d.SetPhotoFrame(1, QRect(0, 0, 100, 149));
    int frames = 0;
    int photos = 0;
    int pattern = 0;
    // The signals are connected after the preparation, so the counters see only what the undos
    // cause.
    QObject::connect(&d, &TSetDocument::PhotoFrameChanged, [&](int index) {
        EXPECT_EQ(index, 1);
        ++frames;
    });
    QObject::connect(&d, &TSetDocument::PhotosChanged, [&] { ++photos; });
    QObject::connect(&d, &TSetDocument::PatternChanged, [&] { ++pattern; });
    // Undoing a frame reports just the one photo. Reporting the whole list would make whoever
    // shows the photos rebuild all of them.
    d.UndoStack()->undo(); // the frame only
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(photos, 0);
    d.UndoStack()->undo(); // the second photo
    EXPECT_EQ(photos, 1);
    EXPECT_EQ(d.State().PhotoCount(), 1);
    EXPECT_EQ(pattern, 0);
}

TEST(Undo, ModifiedFollowsTheCleanStateAndNothingIsAStepThatChangesNothing) {
    TSetDocument d;
    TPatternStroke stroke(d);
    bool modified = false;
    QObject::connect(&d, &TSetDocument::ModifiedChanged, [&](bool m) { modified = m; });
    d.SetCell({2, 2}, true);
    EXPECT_TRUE(modified);
    d.SetModified(false); // as a save does
    EXPECT_FALSE(modified);
    // The clean state is the one after the first step, not the empty document. Undoing past it
    // therefore makes the document modified, and redoing back to it makes it clean again.
    d.UndoStack()->undo();
    EXPECT_TRUE(modified);
    EXPECT_TRUE(d.Modified());
    d.UndoStack()->redo();
    EXPECT_FALSE(d.Modified());

    // No step for what changes nothing: a stroke off the area, a shift that cannot go, a
    // clear of nothing, the same count again.
    const int steps = d.UndoStack()->count();
    stroke.Begin({0, 0});
    stroke.Continue({0, 5});
    stroke.End();
    // The cell at column 2 would go to column -3, so the shift is refused and leaves no step.
    d.ShiftPattern(-5, 0);
    d.SetCell({2, 2}, true);
    d.ResetFigureCounts();
    EXPECT_EQ(d.UndoStack()->count(), steps);

    // The digits typed into one count are one step; another level's count is a step of its own.
    AddPicture(d, "a.png", 800, 600);
    AddPicture(d, "b.png", 800, 600);
    const int typed = d.UndoStack()->count();
    d.SetFigureCount(0, 1);
    // This replaces the previous step because it is for the same level, as when 1 and then 2 are
    // typed. The next call is for level 1 and starts a new step, so three calls add two steps.
    d.SetFigureCount(0, 12);
    d.SetFigureCount(1, 3);
    EXPECT_EQ(d.UndoStack()->count(), typed + 2);
    // The first undo takes back the count of level 1. The second goes from 12 straight to the
    // state before any typing, without stopping at 1.
    d.UndoStack()->undo();
    d.UndoStack()->undo();
    EXPECT_FALSE(d.State().FigureCountSet(0));

    // Loading or a new set forgets the steps.
    d.Reset();
    // The added pictures had left the document modified, so Reset also has to send ModifiedChanged
    // with false, which the last check reads from the variable.
    EXPECT_FALSE(d.UndoStack()->canUndo());
    EXPECT_FALSE(d.Modified());
    EXPECT_FALSE(modified);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The tests use Qt's image classes and plugins, so the application object is created before
    // they run and lives until they are finished. Google Test comes first because it removes its
    // own options from argc and argv, and Qt then sees only the rest.
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

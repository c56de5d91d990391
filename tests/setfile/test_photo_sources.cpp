// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG sources of the set maker and the editor, read through the game's own decoder.
#include "setfile/PhotoFit.h"
#include "tests/editor/Pictures.h"
#include "tests/platform/JPEGMaker.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

QByteArray Q(const TBytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

TBytes B(const QByteArray& bytes) {
    return TBytes(bytes.begin(), bytes.end());
}

// The picture as RGB bytes, row after row.
std::vector<std::uint8_t> RGBOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < rgb.height(); ++y)
        bytes.insert(bytes.end(), rgb.constScanLine(y), rgb.constScanLine(y) + rgb.width() * 3);
    return bytes;
}

// Empty comment markers by the hundred thousand, with the EXIF orientation after them: the
// size, the turn and the pixels are all found, each marker read once.
TEST(PhotoSources, ManyMarkersAreReadInOneGo) {
    const QByteArray picture = JPEGOf(MarkedPicture(16, 24));
    const QByteArray turned = Q(WithMarkers(B(WithOrientation(picture, 6)), 100'000));
    ASSERT_GT(turned.size(), 400'000);
    QImage preview;
    const PhotoFit::TSource source = PhotoFit::ReadSource(turned, &preview);
    EXPECT_EQ(source.Size, QSize(24, 16));
    EXPECT_FALSE(source.PlainJPEG);
    const QImage image = PhotoFit::Decode(source);
    ASSERT_EQ(image.size(), QSize(24, 16));
    // The red corner, upper left before the quarter turn to the right, is upper right.
    EXPECT_TRUE(IsRed(image.pixel(22, 1)));
    EXPECT_FALSE(IsRed(image.pixel(1, 1)));
    EXPECT_EQ(preview.size(), QSize(24, 16));

    const PhotoFit::TSource plain = PhotoFit::ReadSource(Q(WithMarkers(B(picture), 100'000)));
    EXPECT_EQ(plain.Size, QSize(16, 24));
    EXPECT_TRUE(plain.PlainJPEG);
    EXPECT_TRUE(IsRed(PhotoFit::Decode(plain).pixel(1, 1)));
}

// Every EXIF orientation turns as Qt's readers turn it.
TEST(PhotoSources, OrientationsTurnAsQtTurnsThem) {
    const QByteArray picture = JPEGOf(MarkedPicture(40, 24));
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QByteArray bytes = WithOrientation(picture, orientation);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        const QImage expected = reader.read();
        const QImage image = PhotoFit::Decode(PhotoFit::ReadSource(bytes));
        ASSERT_EQ(image.size(), expected.size());
        for (const QPoint p :
             {QPoint(1, 1), QPoint(image.width() - 2, 1), QPoint(1, image.height() - 2),
              QPoint(image.width() - 2, image.height() - 2)})
            EXPECT_EQ(IsRed(image.pixel(p)), IsRed(expected.pixel(p))) << p.x() << "," << p.y();
    }
}

// Sampling factors TurboJPEG cannot name are read and decoded as libjpeg decodes them; the
// decoder's reduction keeps to them too.
TEST(PhotoSources, UnusualSamplingFactorsDecode) {
    const std::array<std::pair<int, int>, 3> samplings[] = {
        {{{4, 2}, {1, 1}, {1, 1}}},
        {{{3, 1}, {1, 1}, {1, 1}}},
        {{{1, 4}, {1, 1}, {1, 1}}},
        {{{2, 1}, {1, 2}, {1, 1}}},
    };
    for (const auto& sampling : samplings)
        for (const bool progressive : {false, true}) {
            SCOPED_TRACE(std::to_string(sampling[0].first) + "x" +
                         std::to_string(sampling[0].second) + " " +
                         std::to_string(sampling[1].first) + "x" +
                         std::to_string(sampling[1].second) + (progressive ? " progressive" : ""));
            const TBytes bytes = SampledJPEG(301, 450, sampling, progressive);
            const PhotoFit::TSource source = PhotoFit::ReadSource(Q(bytes));
            EXPECT_EQ(source.Size, QSize(301, 450));
            EXPECT_TRUE(source.PlainJPEG);
            EXPECT_EQ(RGBOf(PhotoFit::Decode(source)), ClassicRGB(bytes));
            EXPECT_EQ(PhotoFit::FitCentred(source, PhotoFit::PhotoSize), Q(bytes));
            const QImage thumbnail =
                QImage::fromData(PhotoFit::FitCentred(source, PhotoFit::ThumbnailSize));
            EXPECT_EQ(thumbnail.size(), PhotoFit::ThumbnailSize);

            // Cut short, it is damaged, not refused as another format.
            const QByteArray cut = Q(bytes).left(qsizetype(bytes.size() / 2));
            try {
                PhotoFit::ReadSource(cut);
                ADD_FAILURE() << "a cut picture was read";
            } catch (const PhotoFit::EPhotoError& e) {
                EXPECT_EQ(e.Reason(), PhotoFit::TRefusal::Damaged) << e.Message();
            }
        }
}

} // namespace

// Every format a file dialog offers reads back with its size and pixels, from a file whose
// name a code page cannot spell; JPEG, PNG and BMP are offered by every build.
TEST(PhotoSources, EveryOfferedFormatReadsBack) {
    const QStringList suffixes = PhotoFit::ReadableSuffixes();
    for (const char* always : {"jpg", "jpeg", "png", "bmp"})
        EXPECT_TRUE(suffixes.contains(QLatin1String(always))) << always;
    EXPECT_GE(PhotoFit::ReadableFormats().size(), 3);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage picture = MarkedPicture(16, 24);
    for (const QString& suffix : suffixes) {
        SCOPED_TRACE(suffix.toStdString());
        QByteArray bytes;
        if (suffix == QLatin1String("gif")) {
            // Qt writes no GIF: a red one of 1 x 1 pixel.
            static const unsigned char gif[] = {
                'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0,  0,
                0,   ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 1, 0, ';'};
            bytes = QByteArray(reinterpret_cast<const char*>(gif), sizeof gif);
        } else if (suffix.startsWith(QLatin1String("jp"))) {
            bytes = JPEGOf(picture);
        } else {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            ASSERT_TRUE(picture.save(&buffer, suffix.toLatin1().constData()));
        }
        const QString name = folder.filePath(QStringLiteral("Фото ü 漢 😀.") + suffix);
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const PhotoFit::TSource source = PhotoFit::ReadSourceFile(name);
        const QImage image = PhotoFit::Decode(source);
        if (suffix == QLatin1String("gif")) {
            EXPECT_EQ(source.Size, QSize(1, 1));
            EXPECT_TRUE(IsRed(image.pixel(0, 0)));
            continue;
        }
        EXPECT_EQ(source.Size, QSize(16, 24));
        ASSERT_EQ(image.size(), QSize(16, 24));
        EXPECT_TRUE(IsRed(image.pixel(1, 1)));
        EXPECT_FALSE(IsRed(image.pixel(14, 22)));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and picture files made by the tests of the editor and the set maker
#pragma once

#include "setfile/PhotoFit.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

// Pictures made by the tests: a colour with a red block in the upper left corner, so that
// turns and crops can be told apart.
inline QImage MarkedPicture(int width, int height, QColor colour = QColor(40, 60, 200)) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(0, 0, std::max(1, width / 4), std::max(1, height / 4), QColor(230, 20, 20));
    return image;
}

inline QByteArray JPEGOf(const QImage& image) {
    return PhotoFit::EncodeJPEG(image, 92);
}

inline QByteArray PNGOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The JPEG with an EXIF block that gives the orientation (1 to 8), right after its start.
inline QByteArray WithOrientation(const QByteArray& jpeg, int orientation) {
    const unsigned char tiff[] = {'M',  'M',
                                  0,    0x2A,
                                  0,    0,
                                  0,    8, // header
                                  0,    1, // one entry
                                  0x01, 0x12,
                                  0,    3,
                                  0,    0,
                                  0,    1, // orientation
                                  0,    static_cast<unsigned char>(orientation),
                                  0,    0, // its value
                                  0,    0,
                                  0,    0}; // no next IFD
    QByteArray app1("\xFF\xE1", 2);
    const int length = 2 + 6 + int(sizeof tiff);
    app1.append(char(length >> 8)).append(char(length & 0xFF));
    app1.append("Exif\0\0", 6);
    app1.append(reinterpret_cast<const char*>(tiff), sizeof tiff);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

inline bool IsRed(QRgb c) {
    return qRed(c) > 170 && qGreen(c) < 90 && qBlue(c) < 90;
}

inline void WriteBytes(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(fileName));
}

// True when the JPEG is baseline: its frame marker is SOF0.
inline bool IsBaselineJPEG(const QByteArray& jpeg) {
    qsizetype i = 2;
    while (i + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[i]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (marker == 0xC0)
            return true;
        if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return false;
        const int length = (static_cast<unsigned char>(jpeg[i + 2]) << 8) |
                           static_cast<unsigned char>(jpeg[i + 3]);
        i += 2 + length;
    }
    return false;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting photos of any size and format into a set's photos and thumbnail
#pragma once

#include "platform/Exception.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// Fitting a photo of any size and format that Qt reads into a set: the author's crop frame,
// scaled with a smooth filter and stored as a baseline JPEG the game decodes.
namespace PhotoFit {

// The sizes a set stores.
inline constexpr QSize PhotoSize(301, 450);
inline constexpr QSize ThumbnailSize(143, 143);
inline constexpr int JPEGQuality = 90;

// Sources larger than this are refused before their pixels are decoded.
inline constexpr qint64 MaxSourcePixels = 100'000'000;
// Source files larger than this cannot hold a picture within that limit anyway; they are
// refused before they are read, and no read goes further.
inline constexpr qint64 MaxSourceFileBytes = qint64{1} << 30;
// The side of the picture the editor keeps for showing a source.
inline constexpr int PreviewSide = 1200;

// Why a source was refused; the callers word the message for their users.
// NotAFile: a FIFO, device, socket or folder; FileTooLarge: over MaxSourceFileBytes.
enum class TRefusal { Unreadable, Damaged, TooLarge, NotAFile, FileTooLarge };

class EPhotoError : public Exception {
public:
    EPhotoError(TRefusal reason, const std::string& message)
        : Exception(message), FReason(reason) {}
    TRefusal Reason() const { return FReason; }

private:
    TRefusal FReason;
};

// A source picture, checked: its file bytes, its size once turned as its EXIF orientation
// says, and whether its bytes can go into a set unchanged where the size fits.
struct TSource {
    QByteArray Bytes;
    QSize Size;
    // A JPEG the game's decoder reads as it is: no orientation turn, not CMYK, undamaged.
    bool PlainJPEG = false;
};

// Reads the whole source and checks it decodes cleanly; the preview, when asked for, is the
// picture scaled down to at most PreviewSide on its longer side. Raises EPhotoError.
TSource ReadSource(const QByteArray& bytes, QImage* preview = nullptr);
// Only a regular file is read: a FIFO, device, socket or folder is refused without waiting.
TSource ReadSourceFile(const QString& fileName, QImage* preview = nullptr);
// The formats a source may have, by the file name suffixes a file dialog offers, in the order
// JPEG, PNG, WebP, BMP, TIFF, GIF: JPEG always (the set's own decoder), the others where a
// Qt reader for them is present (the Windows build carries none for WebP and TIFF).
QStringList ReadableSuffixes();
// The names of those formats, as a player knows them ("JPEG", "PNG"...).
QStringList ReadableFormats();

// The same by the name's bytes as the system has them, which need not be text.
TSource ReadSourceFile(const std::string& fileName, QImage* preview = nullptr);
// The oriented pixels at full size. Raises EPhotoError.
QImage Decode(const TSource& source);

// The largest frame of the aspect's proportions centred in a picture of the size.
QRect LargestFrame(QSize picture, QSize aspect);
// The frame made valid: the aspect's proportions (its width decides), at least one pixel,
// no larger than the largest frame, and moved wholly inside the picture.
QRect ConstrainFrame(QRect frame, QSize picture, QSize aspect);

// The frame of the picture scaled to the size with a smooth filter.
QImage FitImage(const QImage& picture, QRect frame, QSize size);
// A baseline JPEG of the image, 4:2:0, by libjpeg-turbo.
QByteArray EncodeJPEG(const QImage& image, int quality = JPEGQuality);

// The bytes a set stores for the frame of the source at the size: the source's own bytes
// when it is a plain JPEG of that size framed whole, otherwise the fitted picture encoded.
QByteArray Fit(const TSource& source, QRect frame, QSize size);
// The same with the largest centred frame.
QByteArray FitCentred(const TSource& source, QSize size);

} // namespace PhotoFit

// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding, turning, cropping and scaling photos to a set's sizes, stored as JPEG
#include "setfile/PhotoFit.h"

#include "platform/JPEGDecoder.h"
#include "platform/Stream.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <memory>
#include <turbojpeg.h>
#include <vector>

namespace PhotoFit {

namespace {

// Turns picture bytes into checked sources, and checked sources into JPEGs of a wanted size.
// ReadSource decodes the bytes once to find damage and keeps the bytes and the turned size, not
// the pixels, so Decode and Fit decode again. DecodeBytes is the common path: JPEGs go through
// JPEGDecoder, other formats through QImageReader, and both come out turned. Frames are in turned,
// full-size coordinates, which Fit divides by the decoder's reduction before it crops. Problems
// with a source leave through Refuse as EPhotoError, encoder failures as a plain Exception.
struct TTurboHandle {
    explicit TTurboHandle(tjhandle handle) : Handle(handle) {}
    ~TTurboHandle() {
        if (Handle != nullptr)
            tjDestroy(Handle);
    }
    TTurboHandle(const TTurboHandle&) = delete;
    TTurboHandle& operator=(const TTurboHandle&) = delete;
    tjhandle Handle;
};

// The content picks the decoder, never the file name. The length is tested first because the two
// start bytes are then read by index.
bool IsJPEG(const QByteArray& bytes) {
    return bytes.size() >= 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8;
}

[[noreturn]] void Refuse(TRefusal reason, const std::string& message) {
    throw EPhotoError(reason, message);
}

// The product is taken in 64 bits: 50000 x 50000 would overflow an int. An invalid size passes,
// since a Qt reader may not know the size before decoding; the allocation limit in DecodeBytes
// bounds that case.
void CheckSize(QSize size) {
    if (size.isValid() && qint64{size.width()} * size.height() > MaxSourcePixels)
        Refuse(TRefusal::TooLarge, "the picture of " + std::to_string(size.width()) + " x " +
                                       std::to_string(size.height()) + " is too large");
}

// Mirror and flip first, then the quarter turn: the order in which the EXIF orientations
// are defined.
QImage Oriented(QImage image, QImageIOHandler::Transformations turn) {
    if (turn == QImageIOHandler::TransformationNone)
        return image;
    // Qt builds the other turns from these three flags. Rotate270 is mirror, flip and Rotate90
    // together, a half turn and then a quarter turn, so it needs no branch of its own.
    image = image.mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                           turn.testFlag(QImageIOHandler::TransformationFlip));
    if (turn.testFlag(QImageIOHandler::TransformationRotate90))
        image = image.transformed(QTransform().rotate(90));
    return image;
}

// The decoder's own reduction: 1/8, 1/4, 1/2 or 1, the smallest that keeps at least the share
// of the full size asked for. It reads every scan all the same, so damage is still found.
int ReductionFor(double share) {
    // For a share of 0.3, 1/2 is enough and 1/4 is not, so the result is 2. For 0.1 even 1/8 is
    // enough, and the loop ends at 8.
    int denominator = 1;
    while (denominator < 8 && 1.0 / (denominator * 2) >= share)
        denominator *= 2;
    return denominator;
}

// The turn an EXIF orientation asks for.
QImageIOHandler::Transformations TurnOf(int orientation) {
    using T = QImageIOHandler;
    switch (orientation) {
    case 2:
        return T::TransformationMirror;
    case 3:
        return T::TransformationRotate180;
    case 4:
        return T::TransformationFlip;
    case 5:
        return T::TransformationFlipAndRotate90;
    case 6:
        return T::TransformationRotate90;
    case 7:
        return T::TransformationMirrorAndRotate90;
    case 8:
        return T::TransformationRotate270;
    // Orientation 1 and values outside the EXIF range leave the picture as stored.
    default:
        return T::TransformationNone;
    }
}

// The pointer borrows from the array and holds only while the array lives unchanged.
const std::uint8_t* DataOf(const QByteArray& bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.constData());
}

JPEGDecoder::THeader JPEGHeader(const QByteArray& bytes) {
    // Callers handle EPhotoError, so the decoder's own exception is reworded here. Refuse does not
    // return, which is why nothing follows the handler.
    try {
        return JPEGDecoder::ReadHeader(DataOf(bytes), static_cast<std::size_t>(bytes.size()));
    } catch (const Exception& e) {
        Refuse(TRefusal::Damaged, "the JPEG header is damaged: " + e.Message());
    }
}

// A JPEG through the game's own decoder, which reports every damage, even the slightest, and
// reads every marker once. The picture comes reduced by the denominator, not yet turned.
QImage DecodeJPEG(const QByteArray& bytes, const JPEGDecoder::THeader& header, double share,
                  int* denominator) {
    *denominator = ReductionFor(share);
    const int d = *denominator;
    // Rounded up, so that a partial block at the edge keeps its pixel: 1001 columns at 1/8 give
    // 126, not 125. The request below must name the same size as the image.
    const int w = (header.Width + d - 1) / d;
    const int h = (header.Height + d - 1) / d;
    QImage image(w, h, QImage::Format_RGB888);
    // QImage reports a failed allocation as a null image, not as an exception.
    if (image.isNull())
        Refuse(TRefusal::TooLarge, "not enough memory for the picture");
    JPEGDecoder::TRequest request;
    request.Data = DataOf(bytes);
    request.Size = static_cast<std::size_t>(bytes.size());
    request.Columns = static_cast<std::uint32_t>(w);
    request.Rows = static_cast<std::uint32_t>(h);
    request.Denominator = d;
    std::string problem;
    bool clean = false;
    if (!header.Inks) {
        request.Pixels = JPEGDecoder::TPixels::RGB;
        request.Out = image.bits();
        // QImage pads its rows to four bytes: 301 RGB pixels take 903 bytes but the row 904. A
        // stride of 3 * w would slant the picture.
        request.Stride = static_cast<std::size_t>(image.bytesPerLine());
        clean = JPEGDecoder::Decode(request, &problem);
    } else {
        // CMYK needs four bytes a pixel, which the RGB image cannot hold, so it is decoded into a
        // buffer with unpadded rows and converted afterwards.
        std::vector<std::uint8_t> inks(std::size_t(w) * std::size_t(h) * 4, 0);
        request.Pixels = JPEGDecoder::TPixels::Inks;
        request.Out = inks.data();
        request.Stride = std::size_t(w) * 4;
        clean = JPEGDecoder::Decode(request, &problem);
        const bool adobe =
            JPEGDecoder::HasAdobeMarker(DataOf(bytes), static_cast<std::size_t>(bytes.size()));
        for (int y = 0; y < h; ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < w; ++x) {
                const std::uint32_t c =
                    JPEGDecoder::InkColour(&inks[(std::size_t(y) * w + x) * 4], adobe);
                // The colour has red in bits 16 to 23, green in 8 to 15 and blue in the lowest
                // eight; RGB888 stores them in that order.
                line[3 * x] = static_cast<uchar>(c >> 16);
                line[3 * x + 1] = static_cast<uchar>(c >> 8);
                line[3 * x + 2] = static_cast<uchar>(c);
            }
        }
    }
    // Tested after both branches, so pixels from a damaged file are never handed on.
    if (!clean)
        Refuse(TRefusal::Damaged, "the JPEG data is damaged: " + problem);
    return image;
}

// Image and FullSize differ by Denominator: a full-size coordinate divided by it gives the place
// in Image.
struct TDecoded {
    QImage Image;   // oriented, perhaps reduced
    QSize FullSize; // oriented, at full size
    int Denominator = 1;
    bool PlainJPEG = false;
};

// share: the part of the full size the caller needs at least (1 for every pixel).
TDecoded DecodeBytes(const QByteArray& bytes, double share = 1.0) {
    TDecoded decoded;
    if (IsJPEG(bytes)) {
        const JPEGDecoder::THeader header = JPEGHeader(bytes);
        const QSize stored(header.Width, header.Height);
        // Must come before DecodeJPEG, which allocates the pixels from the header's size.
        CheckSize(stored);
        const QImageIOHandler::Transformations turn =
            TurnOf(JPEGDecoder::Orientation(DataOf(bytes), static_cast<std::size_t>(bytes.size())));
        QImage image = DecodeJPEG(bytes, header, share, &decoded.Denominator);
        // Damage has already raised an exception in DecodeJPEG, so only the turn and the inks are
        // left to decide.
        decoded.PlainJPEG = turn == QImageIOHandler::TransformationNone && !header.Inks;
        decoded.Image = Oriented(std::move(image), turn);
        // A quarter turn swaps the sides: 4000 x 3000 with orientation 6 becomes 3000 x 4000.
        // Rotate270 contains the Rotate90 flag and is swapped too.
        decoded.FullSize =
            turn.testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
        return decoded;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        Refuse(TRefusal::Unreadable, "not a picture in a known format");
    CheckSize(reader.size());
    // The reader applies the EXIF turn itself in read(), so Oriented is not called on this path
    // and the full size is taken from the finished image.
    reader.setAutoTransform(true);
    // Qt counts this limit in megabytes: 100,000,000 pixels of four bytes come to 381 after the
    // division, and the 1 added makes up for the rounding down.
    reader.setAllocationLimit(static_cast<int>(MaxSourcePixels * 4 / (1024 * 1024) + 1));
    QImage image = reader.read();
    if (image.isNull())
        Refuse(TRefusal::Damaged,
               "the picture data is damaged: " + reader.errorString().toStdString());
    // Palette, grey and one-bit pictures are scaled smoothly only in a full colour format.
    decoded.Image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                  : QImage::Format_RGB32);
    decoded.FullSize = decoded.Image.size();
    decoded.Denominator = 1;
    return decoded;
}

QImage Opaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB888);
    // Transparent parts show as white, as on a page.
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    // Painting has to be finished before the image it draws on is returned.
    painter.end();
    return flat;
}

} // namespace

TSource ReadSource(const QByteArray& bytes, QImage* preview) {
    // Only a preview is kept, so the decoder may reduce a large photo right away.
    double share = 1.0;
    if (preview != nullptr) {
        QSize size;
        if (IsJPEG(bytes)) {
            const JPEGDecoder::THeader header = JPEGHeader(bytes);
            size = QSize(header.Width, header.Height);
        } else {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            size = QImageReader(&buffer).size();
        }
        // With a longer side of 6000 the share is 0.2, a JPEG is reduced to 1/4, or 1500, and the
        // smooth scale below brings it to 1200. An unknown size keeps the share at 1.
        if (size.isValid() && std::max(size.width(), size.height()) > PreviewSide)
            share = double(PreviewSide) / std::max(size.width(), size.height());
    }
    const TDecoded decoded = DecodeBytes(bytes, share);
    TSource source;
    source.Bytes = bytes;
    // The full size, not that of the reduced image, because frames are measured against it.
    source.Size = decoded.FullSize;
    source.PlainJPEG = decoded.PlainJPEG;
    if (preview != nullptr) {
        const QImage& image = decoded.Image;
        *preview = image.width() > PreviewSide || image.height() > PreviewSide
                       ? image.scaled(PreviewSide, PreviewSide, Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation)
                       : image;
    }
    return source;
}

TSource ReadSourceFile(const std::string& fileName, QImage* preview) {
    QByteArray bytes;
    // Each failure to read gets its own reason. The general handler stays last, so that it does
    // not take what the narrower ones word better.
    try {
        ReadFileAtMost(fileName, MaxSourceFileBytes, [&bytes](std::size_t n) {
            bytes.resize(static_cast<qsizetype>(n));
            return reinterpret_cast<std::uint8_t*>(bytes.data());
        });
    } catch (const ENotRegularFile& e) {
        Refuse(TRefusal::NotAFile, e.Kind() + ", not a regular file");
    } catch (const EFileTooLarge& e) {
        Refuse(TRefusal::FileTooLarge, "the file " + e.Message() + " of a source picture");
    } catch (const std::bad_alloc&) {
        Refuse(TRefusal::TooLarge, "not enough memory for the file");
    } catch (const Exception&) {
        Refuse(TRefusal::Unreadable, "cannot be read");
    }
    // Outside the try block, because EPhotoError is an Exception too and a damaged picture would
    // be reported as unreadable.
    return ReadSource(bytes, preview);
}

TSource ReadSourceFile(const QString& fileName, QImage* preview) {
    // File names are UTF-8 on every system (platform/FileName.h).
    return ReadSourceFile(fileName.toStdString(), preview);
}

namespace {

struct TFormat {
    const char* Name;
    QStringList Suffixes;
    const char* Reader; // Qt's name of the format; none for JPEG, which the set's decoder reads
};

std::vector<TFormat> Readable() {
    const std::vector<TFormat> all = {{"JPEG", {"jpg", "jpeg"}, nullptr}, {"PNG", {"png"}, "png"},
                                      {"WebP", {"webp"}, "webp"},         {"BMP", {"bmp"}, "bmp"},
                                      {"TIFF", {"tif", "tiff"}, "tiff"},  {"GIF", {"gif"}, "gif"}};
    const QList<QByteArray> present = QImageReader::supportedImageFormats();
    std::vector<TFormat> readable;
    // A null Reader has to be tested first: it marks JPEG, which does not depend on Qt's list.
    for (const TFormat& format : all)
        if (format.Reader == nullptr || present.contains(format.Reader))
            readable.push_back(format);
    return readable;
}

} // namespace

QStringList ReadableSuffixes() {
    QStringList suffixes;
    for (const TFormat& format : Readable())
        suffixes += format.Suffixes;
    return suffixes;
}

QStringList ReadableFormats() {
    QStringList names;
    for (const TFormat& format : Readable())
        names << QString::fromLatin1(format.Name);
    return names;
}

// The default share of 1 rules out any reduction. Nothing is cached, so each call decodes the
// bytes again.
QImage Decode(const TSource& source) {
    return DecodeBytes(source.Bytes).Image;
}

QRect LargestFrame(QSize picture, QSize aspect) {
    if (picture.isEmpty() || aspect.isEmpty())
        return {};
    const qint64 pw = picture.width(), ph = picture.height();
    const qint64 aw = aspect.width(), ah = aspect.height();
    qint64 w = pw, h = ph;
    // Cross products compare the proportions without fractions. For 4000 x 3000 and an aspect of
    // 301 x 450, 1,800,000 exceeds 903,000, so the frame is 2006 x 3000 at x 997. The minimum of 1
    // keeps very thin pictures from giving an empty frame.
    if (pw * ah > ph * aw)
        w = std::max<qint64>(1, ph * aw / ah); // wider than the aspect: full height
    else
        h = std::max<qint64>(1, pw * ah / aw); // taller: full width
    return QRect(int((pw - w) / 2), int((ph - h) / 2), int(w), int(h));
}

QRect ConstrainFrame(QRect frame, QSize picture, QSize aspect) {
    const QRect largest = LargestFrame(picture, aspect);
    // An empty picture or aspect ends here, before the division by the aspect's width.
    if (largest.isEmpty())
        return {};
    qint64 w = std::clamp<qint64>(frame.width(), 1, largest.width());
    qint64 h = w * aspect.height() / aspect.width();
    // Rounding down can lose a row: in a 4000 x 3000 picture the full width of 2006 gives a height
    // of 2999 at 301 x 450, while the largest frame has 3000.
    if (w == largest.width() || h > largest.height())
        h = largest.height();
    h = std::max<qint64>(1, h);
    // The width is at most the picture's, so the upper bound is never negative, as clamp requires.
    const int x = std::clamp<int>(frame.x(), 0, picture.width() - int(w));
    const int y = std::clamp<int>(frame.y(), 0, picture.height() - int(h));
    return QRect(x, y, int(w), int(h));
}

QImage FitImage(const QImage& picture, QRect frame, QSize size) {
    // QImage::copy fills whatever lies outside the picture with blank pixels, which would show as
    // a border, so the frame is cut to the picture first.
    const QRect inside = frame.intersected(picture.rect());
    return picture.copy(inside).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray EncodeJPEG(const QImage& image, int quality) {
    const QImage rgb = Opaque(image);
    // The handle's destructor ends the encoder on every way out, the exceptions included.
    TTurboHandle encoder(tjInitCompress());
    if (encoder.Handle == nullptr)
        throw Exception("cannot start the JPEG encoder");
    // A null buffer makes TurboJPEG allocate the output itself. It belongs to this method and must
    // go back through tjFree, after the bytes are copied.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    if (tjCompress2(encoder.Handle, rgb.constBits(), rgb.width(),
                    static_cast<int>(rgb.bytesPerLine()), rgb.height(), TJPF_RGB, &out, &outSize,
                    TJSAMP_420, quality, 0) != 0) {
        tjFree(out);
        throw Exception(std::string("JPEG encoding failed: ") + tjGetErrorStr2(encoder.Handle));
    }
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(outSize));
    tjFree(out);
    return bytes;
}

QByteArray Fit(const TSource& source, QRect frame, QSize size) {
    // Passing the bytes through spares the photo a second lossy encoding. One pixel of difference
    // in size or frame leads to the full path.
    if (source.PlainJPEG && source.Size == size && frame == QRect(QPoint(0, 0), size))
        return source.Bytes;
    // The decoder may reduce the photo as long as the frame keeps twice the pixels it is
    // scaled to; the smooth scale does the rest.
    const double share =
        frame.isEmpty() ? 1.0
                        : std::min(1.0, 2.0 * std::max(double(size.width()) / frame.width(),
                                                       double(size.height()) / frame.height()));
    // A frame of 2675 x 4000 scaled to 301 x 450 gives a share of about 0.225, so a JPEG is
    // decoded at 1/4 and the frame still has about 669 x 1000 pixels.
    const TDecoded decoded = DecodeBytes(source.Bytes, share);
    // The scaled frame is rounded outward to whole pixels, which may take it past the edge, hence
    // the intersection. Other formats are not reduced, and k is 1.
    const double k = 1.0 / decoded.Denominator;
    const QRect reduced =
        QRectF(frame.x() * k, frame.y() * k, frame.width() * k, frame.height() * k)
            .toAlignedRect()
            .intersected(decoded.Image.rect());
    return EncodeJPEG(FitImage(decoded.Image, reduced, size));
}

// The size also serves as the aspect, so a plain JPEG already of that size is framed whole and Fit
// returns its bytes unchanged.
QByteArray FitCentred(const TSource& source, QSize size) {
    return Fit(source, LargestFrame(source.Size, size), size);
}

} // namespace PhotoFit

#include "setfile/PhotoFit.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <memory>
#include <turbojpeg.h>

namespace PhotoFit {

namespace {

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

bool IsJPEG(const QByteArray& bytes) {
    return bytes.size() >= 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8;
}

[[noreturn]] void Refuse(TRefusal reason, const std::string& message) {
    throw EPhotoError(reason, message);
}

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
    image = image.mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                           turn.testFlag(QImageIOHandler::TransformationFlip));
    if (turn.testFlag(QImageIOHandler::TransformationRotate90))
        image = image.transformed(QTransform().rotate(90));
    return image;
}

// A JPEG through libjpeg-turbo, which reports every damage, even the slightest; null for
// colour spaces it leaves to Qt.
QImage DecodeTurbo(const QByteArray& bytes) {
    TTurboHandle decoder(tjInitDecompress());
    if (decoder.Handle == nullptr)
        Refuse(TRefusal::Unreadable, "cannot start the JPEG decoder");
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(decoder.Handle, data, size, &width, &height, &subsampling,
                            &colorspace) != 0)
        Refuse(TRefusal::Damaged,
               std::string("the JPEG header is damaged: ") + tjGetErrorStr2(decoder.Handle));
    CheckSize(QSize(width, height));
    if (colorspace == TJCS_CMYK || colorspace == TJCS_YCCK)
        return {};
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        Refuse(TRefusal::TooLarge, "not enough memory for the picture");
    if (tjDecompress2(decoder.Handle, data, size, image.bits(), width,
                      static_cast<int>(image.bytesPerLine()), height, TJPF_RGB,
                      TJFLAG_LIMITSCANS) != 0)
        Refuse(TRefusal::Damaged,
               std::string("the JPEG data is damaged: ") + tjGetErrorStr2(decoder.Handle));
    return image;
}

QImage DecodeBytes(const QByteArray& bytes, bool* plainJPEG) {
    *plainJPEG = false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        Refuse(TRefusal::Unreadable, "not a picture in a known format");
    CheckSize(reader.size());
    if (IsJPEG(bytes)) {
        const QImageIOHandler::Transformations turn = reader.transformation();
        QImage image = DecodeTurbo(bytes);
        if (!image.isNull()) {
            *plainJPEG = turn == QImageIOHandler::TransformationNone;
            return Oriented(std::move(image), turn);
        }
    }
    reader.setAutoTransform(true);
    reader.setAllocationLimit(static_cast<int>(MaxSourcePixels * 4 / (1024 * 1024) + 1));
    QImage image = reader.read();
    if (image.isNull())
        Refuse(TRefusal::Damaged,
               "the picture data is damaged: " + reader.errorString().toStdString());
    // Palette, grey and one-bit pictures are scaled smoothly only in a full colour format.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

QImage Opaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB888);
    // Transparent parts show as white, as on a page.
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

} // namespace

TSource ReadSource(const QByteArray& bytes, QImage* preview) {
    TSource source;
    const QImage image = DecodeBytes(bytes, &source.PlainJPEG);
    source.Bytes = bytes;
    source.Size = image.size();
    if (preview != nullptr) {
        *preview = image.width() > PreviewSide || image.height() > PreviewSide
                       ? image.scaled(PreviewSide, PreviewSide, Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation)
                       : image;
    }
    return source;
}

TSource ReadSourceFile(const QString& fileName, QImage* preview) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Refuse(TRefusal::Unreadable, "cannot be read: " + file.errorString().toStdString());
    // Larger files cannot hold a picture within the limit that a set can take anyway.
    if (file.size() > 1024LL * 1024 * 1024)
        Refuse(TRefusal::TooLarge, "the file is too large");
    return ReadSource(file.readAll(), preview);
}

QImage Decode(const TSource& source) {
    bool plain = false;
    return DecodeBytes(source.Bytes, &plain);
}

QRect LargestFrame(QSize picture, QSize aspect) {
    if (picture.isEmpty() || aspect.isEmpty())
        return {};
    const qint64 pw = picture.width(), ph = picture.height();
    const qint64 aw = aspect.width(), ah = aspect.height();
    qint64 w = pw, h = ph;
    if (pw * ah > ph * aw)
        w = std::max<qint64>(1, ph * aw / ah); // wider than the aspect: full height
    else
        h = std::max<qint64>(1, pw * ah / aw); // taller: full width
    return QRect(int((pw - w) / 2), int((ph - h) / 2), int(w), int(h));
}

QRect ConstrainFrame(QRect frame, QSize picture, QSize aspect) {
    const QRect largest = LargestFrame(picture, aspect);
    if (largest.isEmpty())
        return {};
    qint64 w = std::clamp<qint64>(frame.width(), 1, largest.width());
    qint64 h = w * aspect.height() / aspect.width();
    if (w == largest.width() || h > largest.height())
        h = largest.height();
    h = std::max<qint64>(1, h);
    const int x = std::clamp<int>(frame.x(), 0, picture.width() - int(w));
    const int y = std::clamp<int>(frame.y(), 0, picture.height() - int(h));
    return QRect(x, y, int(w), int(h));
}

QImage FitImage(const QImage& picture, QRect frame, QSize size) {
    const QRect inside = frame.intersected(picture.rect());
    return picture.copy(inside).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray EncodeJPEG(const QImage& image, int quality) {
    const QImage rgb = Opaque(image);
    TTurboHandle encoder(tjInitCompress());
    if (encoder.Handle == nullptr)
        throw Exception("cannot start the JPEG encoder");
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
    if (source.PlainJPEG && source.Size == size && frame == QRect(QPoint(0, 0), size))
        return source.Bytes;
    return EncodeJPEG(FitImage(Decode(source), frame, size));
}

QByteArray FitCentred(const TSource& source, QSize size) {
    return Fit(source, LargestFrame(source.Size, size), size);
}

} // namespace PhotoFit

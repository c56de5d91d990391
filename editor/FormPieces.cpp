// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts of the workshop's window share: framed previews and the words for a refused
// picture.
#include "editor/FormPieces.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

// The words of these pieces, in a context of their own.
class TFormPieces {
    Q_DECLARE_TR_FUNCTIONS(TFormPieces)
};

// There is no default case, so a compiler that checks enums can point out a reason added later
// without words; until it has some, such a reason gives the null string at the end.
QString RefusalText(const PhotoFit::EPhotoError& e) {
    switch (e.Reason()) {
    case PhotoFit::TRefusal::Unreadable:
        return TFormPieces::tr("это не картинка, или её формат не читается");
    case PhotoFit::TRefusal::Damaged:
        return TFormPieces::tr("файл картинки повреждён");
    case PhotoFit::TRefusal::TooLarge:
        // The limit goes in as the number for %n, so that the translation can pick the plural
        // form; the division drops any part of a megapixel.
        return TFormPieces::tr("картинка слишком велика (больше %n мегапикселей)", nullptr,
                               int(PhotoFit::MaxSourcePixels / 1'000'000));
    case PhotoFit::TRefusal::NotAFile:
        return TFormPieces::tr("это не обычный файл (канал, устройство, сокет или папка)");
    case PhotoFit::TRefusal::FileTooLarge:
        // Shifting by 30 divides by 2^30 and rounds down to whole GiB.
        return TFormPieces::tr("файл слишком велик (больше %1 ГиБ)")
            .arg(PhotoFit::MaxSourceFileBytes >> 30);
    }
    return {};
}

QPixmap FramedPreview(const QImage& preview, QSize sourceSize, QRect frame, QSize size) {
    if (preview.isNull() || sourceSize.isEmpty() || frame.isEmpty())
        return {};
    // One scale serves both axes, so the preview must keep the source's proportions. A source 4000
    // wide with a preview 1000 wide gives 0.25.
    const double s = double(preview.width()) / sourceSize.width();
    // Rounds outwards: from 100.25 to 250.75 becomes pixels 100 to 250. That can step past the
    // preview's edge, and copy() would fill the excess with empty pixels, hence the intersection.
    const QRect part = QRectF(frame.x() * s, frame.y() * s, frame.width() * s, frame.height() * s)
                           .toAlignedRect()
                           .intersected(preview.rect());
    return QPixmap::fromImage(
        preview.copy(part).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

double Enlargement(QRect frame, QSize size) {
    if (frame.isEmpty())
        return 0;
    // A 200 × 300 frame for 301 × 450 gives 1.505 and 1.5, so 1.5.
    const double factor =
        std::min(double(size.width()) / frame.width(), double(size.height()) / frame.height());
    // Less than would show as 1.01 is no enlargement to speak of.
    return factor >= 1.005 ? factor : 0;
}

QString FactorText(double factor) {
    QString digits = QString::number(factor, 'f', 2);
    // "2.50" becomes "2.5" and "10.00" becomes "10.": the point stops the loop before it eats the
    // zero of the ten.
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    // Done last, because the trimming above looks for a point.
    digits.replace(QLatin1Char('.'), TFormPieces::tr(",", "the decimal separator"));
    return TFormPieces::tr("×%1").arg(digits);
}

QLabel* FramedLabel(QSize size) {
    auto* label = new QLabel;
    // The box line takes a pixel on each side, so a pixmap of the given size fits uncut.
    label->setFixedSize(size + QSize(2, 2));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString CutNote() {
    return TFormPieces::tr("Как и в игре, частей обычно на одну больше заданного: разрез делает "
                           "столько проходов, сколько задано частей, а оставшиеся клетки "
                           "становятся ещё одной частью или несколькими.");
}

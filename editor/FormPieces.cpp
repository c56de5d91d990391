// What the rooms of the workshop's window share: framed previews and the words for a refused
// picture.
#include "editor/FormPieces.h"

#include "editor/EditorForm.h"

#include <QLabel>

QString RefusalText(const PhotoFit::EPhotoError& e) {
    switch (e.Reason()) {
    case PhotoFit::TRefusal::Unreadable:
        return TEditorForm::tr("это не картинка, или её формат не читается");
    case PhotoFit::TRefusal::Damaged:
        return TEditorForm::tr("файл картинки повреждён");
    case PhotoFit::TRefusal::TooLarge:
        return TEditorForm::tr("картинка слишком велика (больше %1 мегапикселей)")
            .arg(PhotoFit::MaxSourcePixels / 1'000'000);
    }
    return {};
}

QPixmap FramedPreview(const QImage& preview, QSize sourceSize, QRect frame, QSize size) {
    if (preview.isNull() || sourceSize.isEmpty() || frame.isEmpty())
        return {};
    const double s = double(preview.width()) / sourceSize.width();
    const QRect part = QRectF(frame.x() * s, frame.y() * s, frame.width() * s, frame.height() * s)
                           .toAlignedRect()
                           .intersected(preview.rect());
    return QPixmap::fromImage(
        preview.copy(part).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QLabel* FramedLabel(QSize size) {
    auto* label = new QLabel;
    label->setFixedSize(size + QSize(2, 2));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's thumbnail tab: which picture the catalogue shows, and its square crop
#include "editor/ThumbnailTab.h"

#include "editor/CropView.h"
#include "editor/FormPieces.h"
#include "editor/SetDocument.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

// The tab keeps no copy of the thumbnail's state. What the user does goes to the document, and the
// document's signals come back to Refresh, which reads State() anew, so a change made elsewhere
// shows here in the same way.
TThumbnailTab::TThumbnailTab(TSetDocument* document, QAction* ownPicture, QWidget* parent)
    : QWidget(parent), FDocument(document), FSource(new QComboBox), FCrop(new TCropView),
      FResult(FramedLabel(PhotoFit::ThumbnailSize)), FInfo(new QLabel) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* sourceLabel = new QLabel(tr("Картинка значка:"));
    top->addWidget(sourceLabel);
    FSource->setObjectName(QStringLiteral("ThumbnailSource"));
    // Named as its label says, for a screen reader.
    sourceLabel->setBuddy(FSource);
    // Drops a closing colon, plain or full-width, with any spaces after it: "Картинка значка:"
    // gives "Картинка значка". text() returns a copy, so the label keeps its colon.
    FSource->setAccessibleName(
        sourceLabel->text().remove(QRegularExpression(QStringLiteral("[:：]\\s*$"))).trimmed());
    FSource->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    top->addWidget(FSource, 1);
    auto* own = new QPushButton(tr("Своя картинка…"));
    connect(own, &QPushButton::clicked, ownPicture, &QAction::trigger);
    top->addWidget(own);
    layout->addLayout(top);
    auto* middle = new QHBoxLayout;
    FCrop->setObjectName(QStringLiteral("ThumbnailCrop"));
    middle->addWidget(FCrop, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("В каталоге игры:")));
    side->addWidget(FResult);
    FInfo->setWordWrap(true);
    FInfo->setFixedWidth(145);
    side->addWidget(FInfo);
    side->addStretch();
    middle->addLayout(side);
    layout->addLayout(middle, 1);

    // activated comes only from the user's own choice, not from setCurrentIndex, so Refresh never
    // writes back to the document. The row of the set's own picture carries -1 and changes
    // nothing: it is listed only while that picture is already in use.
    connect(FSource, &QComboBox::activated, this, [this](int index) {
        const int photo = FSource->itemData(index).toInt();
        if (photo >= 0)
            FDocument->SetThumbnailPhoto(photo);
    });
    // The frame changes of one drag reach the document between BeginEdit and EndEdit.
    connect(FCrop, &TCropView::DragStarted, this,
            [this] { FDocument->BeginEdit(tr("кадр значка")); });
    connect(FCrop, &TCropView::DragFinished, FDocument, &TSetDocument::EndEdit);
    connect(FCrop, &TCropView::FrameChanged, FDocument, &TSetDocument::SetThumbnailFrame);
    connect(FDocument, &TSetDocument::PhotosChanged, this, &TThumbnailTab::Refresh);
    connect(FDocument, &TSetDocument::ThumbnailChanged, this, &TThumbnailTab::Refresh);
    // A photo's frame matters here only if the thumbnail comes from that photo; for the others the
    // rebuild is skipped.
    connect(FDocument, &TSetDocument::PhotoFrameChanged, this, [this](int index) {
        if (index == FDocument->State().ThumbnailPhotoIndex())
            Refresh();
    });
    // The signals tell only of later changes, so the first filling is done by hand.
    Refresh();
}

TThumbnailTab::~TThumbnailTab() {
    // The choice goes after this part of the tab, and may still report.
    FSource->disconnect(this);
}

void TThumbnailTab::Refresh() {
    {
        // Clearing and filling move the current row several times; the blocker keeps the list from
        // reporting these steps, and lifts at the end of this block.
        const QSignalBlocker block(FSource);
        FSource->clear();
        for (int i = 0; i < FDocument->State().PhotoCount(); ++i)
            FSource->addItem(
                tr("Фотография %1. %2").arg(i + 1).arg(FDocument->State().Photo(i).Name), i);
        if (FDocument->State().ThumbnailOwnPicture()) {
            FSource->addItem(tr("Своя картинка: %1").arg(FDocument->State().ThumbnailName()), -1);
            FSource->setCurrentIndex(FSource->count() - 1);
        } else {
            // Photos are added in set order, so row and photo index agree: the second photo is row
            // 1, shown as number 2. With no photo the index is -1, which selects nothing.
            FSource->setCurrentIndex(FDocument->State().ThumbnailPhotoIndex());
        }
    }
    // The size passed on is the source's, not the preview's, since frames are measured in the
    // source's pixels.
    const QSize size = FDocument->State().ThumbnailSourceSize();
    FCrop->SetPicture(FDocument->State().ThumbnailPreview(), size, PhotoFit::ThumbnailSize);
    FCrop->SetFrame(FDocument->State().ThumbnailFrame());
    FResult->setPixmap(FramedPreview(FDocument->State().ThumbnailPreview(), size,
                                     FDocument->State().ThumbnailFrame(), PhotoFit::ThumbnailSize));
    const double factor = Enlargement(FDocument->State().ThumbnailFrame(), PhotoFit::ThumbnailSize);
    // The missing picture is tested first, so the factor decides the text only when there is a
    // picture to enlarge or shrink.
    FInfo->setText(!FDocument->State().HasThumbnailPicture()
                       ? tr("Значком станет квадрат из первой фотографии или "
                            "из своей картинки.")
                   : factor > 0 ? tr("Квадрат из картинки, увеличенный до 143 × 143 "
                                     "(%1): картинка мала, значок будет нечётким.")
                                      .arg(FactorText(factor))
                                : tr("Квадрат из картинки, уменьшенный до 143 × 143."));
}

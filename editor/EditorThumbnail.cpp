// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnail tab: which picture the catalogue shows and its square crop.
#include "editor/EditorForm.h"

#include "editor/CropView.h"
#include "editor/FormPieces.h"
#include "editor/SetDocument.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Lets the user take the thumbnail from one of the set's photos or from a picture of its own, and
// crop it to a square. Choices and crop changes go to FDocument, and UpdateThumbnail redraws the
// combo box, crop view, result and text from what the document then holds. In the combo box a
// photo's entry carries its index as data, and an own picture carries -1. A new picture is read
// through ReadPictures, which shares FReading and the remembered folder with the photos tab.
QWidget* TEditorForm::CreateThumbnailTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Картинка значка:")));
    FThumbnailSource = new QComboBox;
    FThumbnailSource->setObjectName(QStringLiteral("ThumbnailSource"));
    FThumbnailSource->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    top->addWidget(FThumbnailSource, 1);
    auto* own = new QPushButton(tr("Своя картинка…"));
    connect(own, &QPushButton::clicked, AThumbnailPicture, &QAction::trigger);
    top->addWidget(own);
    layout->addLayout(top);
    auto* middle = new QHBoxLayout;
    FThumbnailCrop = new TCropView;
    FThumbnailCrop->setObjectName(QStringLiteral("ThumbnailCrop"));
    middle->addWidget(FThumbnailCrop, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(tr("В каталоге игры:")));
    FThumbnailResult = FramedLabel(PhotoFit::ThumbnailSize);
    side->addWidget(FThumbnailResult);
    FThumbnailInfo = new QLabel;
    FThumbnailInfo->setWordWrap(true);
    FThumbnailInfo->setFixedWidth(145);
    side->addWidget(FThumbnailInfo);
    side->addStretch();
    middle->addLayout(side);
    layout->addLayout(middle, 1);

    // The activated signal comes from the user's choice and not from setCurrentIndex, so refilling
    // the box does not write back to the document. Choosing the -1 entry changes nothing, since it
    // is present only while the own picture is already in use.
    connect(FThumbnailSource, &QComboBox::activated, this, [this](int index) {
        const int photo = FThumbnailSource->itemData(index).toInt();
        if (photo >= 0)
            FDocument->SetThumbnailPhoto(photo);
    });
    // Begin and end of a drag bracket the frame changes, which makes the whole drag one undo step.
    connect(FThumbnailCrop, &TCropView::DragStarted, this,
            [this] { FDocument->BeginEdit(tr("кадр значка")); });
    connect(FThumbnailCrop, &TCropView::DragFinished, FDocument, &TSetDocument::EndEdit);
    connect(FThumbnailCrop, &TCropView::FrameChanged, FDocument, &TSetDocument::SetThumbnailFrame);
    return page;
}

void TEditorForm::ChooseThumbnailPicture() {
    if (FReading)
        return;
    const QStringList files = AskFiles(TFileQuestion::ThumbnailPicture, PictureFolder(), {});
    if (files.isEmpty())
        return;
    FPictureFolder = QFileInfo(files.first()).absolutePath();
    std::vector<TPictureRead> read;
    // One name is passed even if several were chosen. The check for an empty result keeps front()
    // below from being called on an empty vector.
    if (!ReadPictures({files.first()}, tr("Картинка читается…"), read) || read.empty())
        return;
    const TPictureRead& picture = read.front();
    // A refusal leaves the document as it was, so the former thumbnail stays.
    if (picture.Refusal) {
        Tell(tr("Картинка «%1» не подходит: %2")
                 .arg(QFileInfo(files.first()).fileName(), RefusalText(*picture.Refusal)));
        return;
    }
    FDocument->SetThumbnailPicture(QFileInfo(picture.FileName).fileName(), picture.Source,
                                   picture.Preview, picture.FileName);
    FTabs->setCurrentIndex(1);
}

void TEditorForm::UpdateThumbnail() {
    {
        // Keeps listeners of the box's index signals from seeing the states between clear and the
        // final selection.
        const QSignalBlocker block(FThumbnailSource);
        FThumbnailSource->clear();
        for (int i = 0; i < FDocument->PhotoCount(); ++i)
            FThumbnailSource->addItem(
                tr("Фотография %1. %2").arg(i + 1).arg(FDocument->Photo(i).Name), i);
        if (FDocument->ThumbnailOwnPicture()) {
            FThumbnailSource->addItem(tr("Своя картинка: %1").arg(FDocument->ThumbnailName()), -1);
            // The own picture is appended after the photos, so it is the last entry.
            FThumbnailSource->setCurrentIndex(FThumbnailSource->count() - 1);
        } else {
            // Photos were added in document order, so the photo index is also the entry's
            // position. Without photos it is -1, which leaves the box with no selection.
            FThumbnailSource->setCurrentIndex(FDocument->ThumbnailPhotoIndex());
        }
    }
    // With no picture the size is empty, FramedPreview returns a null pixmap, and the result label
    // is cleared by it.
    const QSize size = FDocument->ThumbnailSourceSize();
    FThumbnailCrop->SetPicture(FDocument->ThumbnailPreview(), size, PhotoFit::ThumbnailSize);
    FThumbnailCrop->SetFrame(FDocument->ThumbnailFrame());
    FThumbnailResult->setPixmap(FramedPreview(
        FDocument->ThumbnailPreview(), size, FDocument->ThumbnailFrame(), PhotoFit::ThumbnailSize));
    const double factor = Enlargement(FDocument->ThumbnailFrame(), PhotoFit::ThumbnailSize);
    // The missing picture must be tested first: its factor is 0, the same as for a picture that
    // needs no enlarging.
    FThumbnailInfo->setText(!FDocument->HasThumbnailPicture()
                                ? tr("Значком станет квадрат из первой фотографии или "
                                     "из своей картинки.")
                            : factor > 0 ? tr("Квадрат из картинки, увеличенный до 143 × 143 "
                                              "(%1): картинка мала, значок будет нечётким.")
                                               .arg(FactorText(factor))
                                         : tr("Квадрат из картинки, уменьшенный до 143 × 143."));
    UpdateScaleNote();
}

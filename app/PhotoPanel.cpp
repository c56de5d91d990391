#include "app/Controls.h"
#include "app/MainUnit.h"

#include <QAction>

void TMainForm::NOffOnPhotoClick(QObject*) {
    // Only the width changes: the window keeps its left edge and its height.
    PhotoPanelShown = !PhotoPanelShown;
    centralWidget()->setFixedWidth(PhotoPanelShown ? WideClientWidth : NarrowClientWidth);
    NOffOnPhoto->setText(PhotoPanelShown ? tr("Спрятать фото") : tr("Показать фото"));
}

void TMainForm::NNextPhotoClick(QObject*) {
    HData& set = Sets.Items(CurrentSet);
    set.PhotoIndex += 1;
    ShowPhoto(set.Photos.Items(set.PhotoIndex));
    NNextPhoto->setEnabled(set.PhotoIndex < set.Level);
    NPrevPhoto->setEnabled(true);
}

void TMainForm::NPrevPhotoClick(QObject*) {
    HData& set = Sets.Items(CurrentSet);
    set.PhotoIndex -= 1;
    ShowPhoto(set.Photos.Items(set.PhotoIndex));
    NPrevPhoto->setEnabled(set.PhotoIndex != 0);
    NNextPhoto->setEnabled(true);
}

void TMainForm::ShowPhoto(TGraphic* photo) {
    GirlImage->SetPicture(photo);
}

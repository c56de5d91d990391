// SPDX-License-Identifier: GPL-3.0-or-later
// The photo panel: showing or hiding it and browsing the photos earned so far
#include "app/Controls.h"
#include "app/MainUnit.h"
#include "boardview/Look.h"

#include <QAction>

void TMainForm::NOffOnPhotoClick(QObject*) {
    // Only the width changes: the window keeps its left edge and its height.
    PhotoPanelShown = !PhotoPanelShown;
    centralWidget()->setFixedWidth(Scaled(PhotoPanelShown ? WideClientWidth : NarrowClientWidth));
    NOffOnPhoto->setText(PhotoPanelShown ? tr("Спрятать фото") : tr("Показать фото"));
}

void TMainForm::NNextPhotoClick(QObject*) {
    HData& set = Sets.Items(CurrentSet);
    set.PhotoIndex = Course.NextPhoto().PhotoIndex;
    ShowPhoto(set.Photos.Items(set.PhotoIndex));
    UpdateCommands();
}

void TMainForm::NPrevPhotoClick(QObject*) {
    HData& set = Sets.Items(CurrentSet);
    set.PhotoIndex = Course.PrevPhoto().PhotoIndex;
    ShowPhoto(set.Photos.Items(set.PhotoIndex));
    UpdateCommands();
}

void TMainForm::ShowPhoto(const HPicture& photo) {
    GirlImage->SetPicture(photo);
}

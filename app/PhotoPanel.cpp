// SPDX-License-Identifier: GPL-3.0-or-later
// The photo panel: showing or hiding it and browsing the photos earned so far
#include "app/Controls.h"
#include "app/MainUnit.h"
#include "boardview/Look.h"

#include <QAction>

namespace {

// The photo's name for a screen reader: set, number, earned or not.
QString PhotoName(const HData& set, const QString& setName) {
    //: The photo panel, as a screen reader names it: the set, the photo's number counted from 1
    //: and how many the set has, and whether it is earned.
    return TMainForm::tr("%1, фото %2 из %3, %4")
        .arg(setName)
        .arg(set.PhotoIndex + 1)
        .arg(set.PhotoCount())
        .arg(set.PhotoIndex <= set.Level ? TMainForm::tr("получено")
                                         : TMainForm::tr("не получено"));
}

} // namespace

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
    const bool chosen = CurrentSet >= 0 && CurrentSet < Sets.Count() && GirlImage->Picture();
    const auto* thumbnail = chosen && CurrentSet < Thumbnails.Count()
                                ? qobject_cast<QWidget*>(Thumbnails.Items(CurrentSet))
                                : nullptr;
    // The set as its thumbnail names it, up to the colon.
    GirlImage->setAccessibleName(
        chosen ? PhotoName(Sets.Items(CurrentSet),
                           thumbnail ? thumbnail->property("setName").toString() : QString())
               : tr("Фото"));
}

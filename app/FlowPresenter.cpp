// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game as the window shows it: the catalogue loaded and a set chosen, a set
// file opened, each level started, won or given up, and the photo panel with the photos earned
#include "app/Catalogue.h"
#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/MainUnit.h"
#include "app/ProgressKeeper.h"
#include "app/SetLoader.h"
#include "boardview/Look.h"
#include "desktop/BusyCursor.h"
#include "desktop/SetFaultText.h"
#include "platform/Exception.h"
#include "platform/Hash.h"

#include <QAction>
#include <QFileInfo>
#include <QScrollArea>

#include <string>
#include <utility>

namespace {

// A set that does not load or cannot be played: the reason for the error box, raised. The
// player reads it in the game's language; the detail goes to stderr.
[[noreturn]] void RefuseSet(const QString& file, const HSetFault& fault) {
    TSetFaultText::Report("tessarin", file, fault);
    throw Exception(TSetFaultText::Message(fault, file).toStdString());
}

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

void TMainForm::LoadCatalogue() {
    TBusyCursor busy;
    // The files are read on other threads, started early by the constructor. The window
    // waits for the first of them only: the rest join the catalogue while it runs.
    IntroBox->Load(std::move(PendingSets));
}

void TMainForm::OpenSetFile(const std::string& fileName) {
    // After every set of the folders.
    IntroBox->FinishLoading();
    const QString file = QFileInfo(QString::fromStdString(fileName)).fileName();
    HData set;
    HSetFault fault;
    if (set.LoadFromFile(fileName, AlternateKey, fault, HData::TPhotos::Later))
        fault = set.UnplayableFault();
    if (fault)
        RefuseSet(file, fault);
    const QString tip = TCatalogue::PlayerSetTip(set);
    TImage* thumbnail = IntroBox->Add(std::move(set), QStringLiteral("CommandLineThumbnail"), tip);
    IntroBox->Fit();
    IntroBox->ensureWidgetVisible(thumbnail, 5, 5);
    // As a click on it: from the catalogue, wherever the game was.
    if (Course.Phase() != TPhase::Catalogue)
        NNewGameClick(this);
    IntroClick(thumbnail);
}

void TMainForm::IntroClick(QObject* sender) {
    // The set may go on where the player stopped: the progress must be in.
    ProgressKeeper->TakeProgress();
    const std::int32_t chosen = Thumbnails.IndexOf(sender);
    HData& set = Sets.Items(chosen);
    // The photos are read now, before anything changes: a file that is no longer what the
    // catalogue read is refused, and the catalogue stays as it is.
    try {
        set.LoadPhotos(AlternateKey);
    } catch (const Exception& e) {
        const QString file = QFileInfo(QString::fromStdString(set.FileName())).fileName();
        const auto* fault = dynamic_cast<const ESetFault*>(&e);
        RefuseSet(file, fault ? fault->Fault()
                              : HSetFault{TSetFaultKind::Unreadable, TSetPart::File, 0, 0, 0,
                                          e.Message()});
    }
    IntroBox->hide();
    // The course takes the set's pattern for the sample and keeps its progress.
    const QString name = QFileInfo(QString::fromStdString(set.FileName())).fileName();
    const TSetChoice choice = Course.ChooseSet(chosen, HashText(set.FileHash()), name.toStdString(),
                                               set.Pattern, set.FigureCounts, set.Photos.Count());
    CurrentSet = choice.Set;
    set.PhotoIndex = choice.PhotoIndex;
    set.Level = choice.Level;
    try {
        ShowPhoto(set.Photos.Items(choice.PhotoIndex));
    } catch (...) {
        LeaveBoardEmpty(); // a set without photos: as a level that cannot be dealt
        throw;
    }
    StartLevel();
}

// What follows what, and what each step decides, is the course's (game/GameCourse.h); the
// handlers show its answers in their order and keep the set's Level and PhotoIndex with it.

void TMainForm::ShowCourse(const POrderList<HFigura>& shown) {
    UpdateCommands();
    DrawBoard(shown);
}

void TMainForm::NNewGameClick(QObject*) {
    // Chosen from the keyboard during a drag: the drag ends here, its figures are gone.
    AreaImage->Leave();
    IntroBox->show();
    Course.NewGame();
    ShowCourse(SampleFigures);
}

void TMainForm::LeaveBoardEmpty() {
    AreaImage->Leave();
    Course.DealFailed();
    ShowCourse(SampleFigures);
}

void TMainForm::StartLevel() {
    try {
        AreaImage->Leave();
        const TLevelStart start = Course.AskLevel();
        ShowCourse(SampleFigures);
        Dialogs->ShowMessage(start.Question == TLevelQuestion::Continue ? tr("Продолжим?")
                                                                        : tr("Начнем игру?"),
                             this);
        // Ends any drag: the deal replaces every board figure.
        Course.DealLevel();
    } catch (...) {
        // A level that cannot be dealt leaves nothing to play. The error box still tells of it.
        LeaveBoardEmpty();
        throw;
    }
    ShowCourse(BoardFigures);
}

void TMainForm::LevelWon() {
    HData& set = Sets.Items(CurrentSet);
    const TLevelWin win = Course.WinLevel();
    set.Level = win.Level;
    // Nothing held, selected or marked behind the message.
    AreaImage->Leave();
    // Kept at once, with the drag over: a game closed during the message loses nothing.
    ProgressKeeper->SaveProgress();
    UpdateCommands();
    Dialogs->ShowMessage(win.FullVictory() ? tr("Полная победа!") : tr("Ты победил!"), AreaPanel);
    set.PhotoIndex = Course.ShowWonPhoto().PhotoIndex;
    ShowPhoto(set.Photos.Items(set.Level));
    UpdateCommands();
    StartLevel();
}

void TMainForm::NLoseClick(QObject*) {
    // F8 can come while a figure is held; the level is dealt anew, so the drag ends here.
    AreaImage->Leave();
    Course.GiveUp();
    ShowCourse(SolvedFigures);
    Dialogs->ShowMessage(tr("Повезет в другой раз!"), this);
    StartLevel();
}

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

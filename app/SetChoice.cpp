// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a set in the window: the catalogue loaded, a thumbnail chosen, a set file opened
#include "app/Catalogue.h"
#include "app/MainUnit.h"
#include "app/ProgressKeeper.h"
#include "app/SetLoader.h"
#include "desktop/BusyCursor.h"
#include "desktop/SetFaultText.h"
#include "platform/Exception.h"
#include "platform/Hash.h"

#include <QFileInfo>

#include <string>
#include <utility>

namespace {

// A set that does not load or cannot be played: the reason for the error box, raised. The
// player reads it in the game's language; the detail goes to stderr.
[[noreturn]] void RefuseSet(const QString& file, const HSetFault& fault) {
    TSetFaultText::Report("tessarin", file, fault);
    throw Exception(TSetFaultText::Message(fault, file).toStdString());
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

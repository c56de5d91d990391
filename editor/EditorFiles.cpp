// SPDX-License-Identifier: GPL-3.0-or-later
// Files: new, open and save, pictures added, the file dialogs, the title, and files dropped on
// the window.
#include "editor/EditorForm.h"

#include "desktop/BusyCursor.h"
#include "desktop/FileNames.h"
#include "desktop/PlayerSets.h"
#include "editor/FormPieces.h"
#include "editor/PhotosTab.h"
#include "editor/SetDocument.h"
#include "editor/ThumbnailTab.h"
#include "editor/TrialTab.h"
#include "setfile/PhotoFit.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// Carries the window's file commands, each reporting by its result or a message whether it went
// through. New, open and close first pass MayDiscard, which may itself save; both ways of saving
// end in SaveSetTo, and both ways of opening in OpenSetFile. Pictures from the dialog or a drop
// meet in AddPhotoFiles, and nothing that replaces the set or adds pictures starts while FPictures
// is busy. Questions go through AskFiles and Ask, so the hooks can answer them without a dialog.
QString SetFilter() {
    return TEditorForm::tr("Наборы Тессарина (*.p_g)");
}

QString PictureFilter() {
    // Only what this build reads is offered: the Windows one has no WebP and TIFF readers.
    QStringList patterns;
    for (const QString& suffix : PhotoFit::ReadableSuffixes())
        patterns << QStringLiteral("*.") + suffix;
    // The replacement works only while the translated text keeps this list of patterns letter for
    // letter; otherwise the translation's own list is offered. With the suffixes jpg and png the
    // first entry ends in (*.jpg *.png).
    return TEditorForm::tr("Картинки (*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif);;"
                           "Все файлы (*)")
        .replace(QStringLiteral("*.jpg *.jpeg *.png *.webp *.bmp *.tif *.tiff *.gif"),
                 patterns.join(QLatin1Char(' ')));
}

// Links that aren't local files are left out, so an empty list means there is nothing here to
// take.
QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (data != nullptr)
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

} // namespace

QStringList TEditorForm::AskFiles(TFileQuestion question, const QString& folder,
                                  const QString& suggested) {
    if (FileDialogHook)
        return FileDialogHook(question, folder, suggested);
    QString one;
    switch (question) {
    case TFileQuestion::OpenSet:
        one = QFileDialog::getOpenFileName(this, tr("Открыть набор"), folder, SetFilter());
        break;
    case TFileQuestion::SaveSet:
        // The suggested name is joined to the folder, so the dialog opens there with the name
        // filled in.
        one = QFileDialog::getSaveFileName(this, tr("Сохранить набор"),
                                           QDir(folder).filePath(suggested), SetFilter());
        break;
    case TFileQuestion::AddPhotos:
        // The one question that may bring several files, so it returns its list directly.
        return QFileDialog::getOpenFileNames(this, tr("Добавить фотографии"), folder,
                                             PictureFilter());
    case TFileQuestion::ThumbnailPicture:
        one = QFileDialog::getOpenFileName(this, tr("Картинка значка"), folder, PictureFilter());
        break;
    }
    // A cancelled dialog gives an empty string. It must become an empty list, since callers test
    // only isEmpty and would otherwise go on with a nameless file.
    return one.isEmpty() ? QStringList() : QStringList{one};
}

bool TEditorForm::MayDiscard() {
    // Not while pictures are read for this set.
    if (FPictures.Busy())
        return false;
    if (!FDocument->Modified())
        return true;
    const QString name = FDocument->FileName().isEmpty()
                             ? tr("Новый набор")
                             : FileNames::Shown(QFileInfo(FDocument->FileName()).fileName());
    switch (Ask(tr("Сохранить изменения в наборе «%1»?").arg(name),
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save:
        // The changes may go only if the save went through: a cancelled name dialog or a failed
        // write keeps the set open.
        return SaveSet();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool TEditorForm::NewSet() {
    if (!MayDiscard())
        return false;
    FDocument->Reset();
    FTrial->Forget();
    statusBar()->showMessage(tr("Новый набор"), 3000);
    return true;
}

bool TEditorForm::OpenSet() {
    if (!MayDiscard())
        return false;
    // The player set folder, where it exists; else where the open set lies, else home.
    QString folder = PlayerSets::Folder();
    if (!QDir(folder).exists())
        folder = FDocument->FileName().isEmpty() ? QDir::homePath()
                                                 : QFileInfo(FDocument->FileName()).absolutePath();
    const QStringList files = AskFiles(TFileQuestion::OpenSet, folder, {});
    if (files.isEmpty())
        return false;
    return OpenSetFile(files.first());
}

// Replaces the open set without asking about its changes, so OpenSet and dropEvent call MayDiscard
// first. Load answers with the problem's text, empty on success.
bool TEditorForm::OpenSetFile(const QString& fileName) {
    QString problem;
    {
        // The block ends the busy cursor before Tell can put up its box.
        TBusyCursor busy;
        problem = FDocument->Load(fileName, AlternateKeyFromEnvironment());
    }
    if (!problem.isEmpty()) {
        Tell(problem);
        return false;
    }
    // Only after a successful load: when loading fails, the trial is left as it was.
    FTrial->Forget();
    statusBar()->showMessage(tr("Открыт набор %1").arg(QDir::toNativeSeparators(fileName)), 5000);
    return true;
}

QString TEditorForm::SuggestedFileName() const {
    const QDir folder(PlayerSets::Folder());
    // Counts up to the first free name: with numbers 1 and 2 taken it gives 3, and 1 when the
    // folder doesn't exist. The loop has no other end, so the translated name must keep %1.
    for (int n = 1;; ++n) {
        const QString name = tr("мой-набор-%1.p_g").arg(n);
        if (!folder.exists(name))
            return name;
    }
}

bool TEditorForm::SaveSet() {
    if (FDocument->FileName().isEmpty())
        return SaveSetAs();
    return SaveSetTo(FDocument->FileName());
}

bool TEditorForm::SaveSetAs() {
    // Refuse before asking for a name: nothing to name yet.
    const QStringList problems = FDocument->State().Problems();
    if (!problems.isEmpty()) {
        Tell(tr("Набор пока нельзя сохранить:\n%1").arg(problems.join(QLatin1Char('\n'))));
        return false;
    }
    const QString players = PlayerSets::Folder();
    // Made before the dialog opens, so that a first save can start in it.
    QDir().mkpath(players);
    const QString folder =
        FDocument->FileName().isEmpty() ? players : QFileInfo(FDocument->FileName()).absolutePath();
    // A set that has a file is offered its own folder and name again; only a new one gets a
    // numbered name.
    const QString suggested = FDocument->FileName().isEmpty()
                                  ? SuggestedFileName()
                                  : QFileInfo(FDocument->FileName()).fileName();
    const QStringList files = AskFiles(TFileQuestion::SaveSet, folder, suggested);
    if (files.isEmpty())
        return false;
    QString fileName = files.first();
    // The ending is added only when missing, in either case of letters: "rose" becomes "rose.p_g",
    // while "ROSE.P_G" stays.
    if (!fileName.endsWith(QStringLiteral(".p_g"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".p_g");
    return SaveSetTo(fileName);
}

bool TEditorForm::SaveSetTo(const QString& fileName) {
    // Checked here as well, because SaveSet comes straight here when the set already has a name.
    const QStringList problems = FDocument->State().Problems();
    if (!problems.isEmpty()) {
        Tell(tr("Набор пока нельзя сохранить:\n%1").arg(problems.join(QLatin1Char('\n'))));
        return false;
    }
    QString problem;
    {
        TBusyCursor busy;
        problem = FDocument->Save(fileName, AlternateKeyFromEnvironment());
    }
    if (!problem.isEmpty()) {
        Tell(problem);
        return false;
    }
    // Compares the file's folder with the player folder itself, as text, so the same folder
    // reached through a symbolic link counts as another. Only the wording of the message depends
    // on it.
    const bool inPlayerFolder =
        QFileInfo(fileName).absolutePath() == QFileInfo(PlayerSets::Folder()).absoluteFilePath();
    statusBar()->showMessage(
        inPlayerFolder
            ? tr("Сохранено: %1 — игра покажет этот набор в каталоге")
                  .arg(FileNames::Shown(QFileInfo(fileName).fileName()))
            : tr("Сохранено: %1").arg(FileNames::Shown(QDir::toNativeSeparators(fileName))),
        8000);
    return true;
}

void TEditorForm::UpdateTitle() {
    const QString name = FDocument->FileName().isEmpty()
                             ? tr("Новый набор")
                             : FileNames::Shown(QFileInfo(FDocument->FileName()).fileName());
    // Qt shows its modified mark in place of [*], as setWindowModified tells it; a translation has
    // to keep the marker.
    setWindowTitle(tr("%1[*] — Мастерская наборов").arg(name));
    setWindowModified(FDocument->Modified());
    {
        // The tick only mirrors the document here, so the action's signals are held back lest it
        // pass for the user's choice.
        const QSignalBlocker block(AAlternateKey);
        AAlternateKey->setChecked(FDocument->State().KeySelector() != 0);
    }
    UpdateCommands();
}

void TEditorForm::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers the drop only if the drag was accepted here. Whether pictures are being read is
    // checked at the drop, as that may change during the drag.
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TEditorForm::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty() || FPictures.Busy())
        return;
    event->acceptProposedAction();
    // Only a set file dropped alone is opened. Two of them, or one among pictures, go on to be
    // read as pictures.
    if (files.size() == 1 && files.first().endsWith(QStringLiteral(".p_g"), Qt::CaseInsensitive)) {
        if (MayDiscard())
            OpenSetFile(files.first());
        return;
    }
    FPictures.RememberFolderOf(files.first());
    AddPhotoFiles(files);
}

void TEditorForm::AddPhotos() {
    if (FPictures.Busy())
        return;
    const QStringList files = AskFiles(TFileQuestion::AddPhotos, FPictures.Folder(), {});
    if (files.isEmpty())
        return;
    FPictures.RememberFolderOf(files.first());
    AddPhotoFiles(files);
}

void TEditorForm::AddPhotoFiles(const QStringList& fileNames) {
    std::vector<TPictureRead> read;
    // When Read gives false, nothing of the batch is added and no refusals are listed.
    if (!FPictures.Read(fileNames, tr("Фотографии читаются…"), PictureReadHook, read))
        return;
    QStringList refused;
    std::vector<TSetDocument::TNewPhoto> photos;
    // A refused picture doesn't stop the others: it is noted with its reason, and the good ones
    // are moved out of the list that was read.
    for (TPictureRead& picture : read) {
        if (picture.Refusal) {
            refused << tr("«%1»: %2")
                           .arg(QFileInfo(picture.FileName).fileName(),
                                RefusalText(*picture.Refusal));
            continue;
        }
        TSetDocument::TNewPhoto& photo = photos.emplace_back();
        photo.Name = QFileInfo(picture.FileName).fileName();
        photo.Source = std::move(picture.Source);
        photo.Preview = std::move(picture.Preview);
        photo.Path = picture.FileName;
    }
    // The photos added at once are one step, and the list is drawn once for them all.
    const int count = static_cast<int>(photos.size());
    const int first = FDocument->AddPhotos(std::move(photos));
    if (first >= 0) {
        FTabs->setCurrentWidget(FPhotos);
        FPhotos->SelectPhoto(first + count - 1);
    }
    // Told last, when the accepted photos are already in the set.
    if (!refused.isEmpty())
        Tell(tr("Не добавлены:\n%1").arg(refused.join(QLatin1Char('\n'))));
}

void TEditorForm::ChooseThumbnailPicture() {
    if (FPictures.Busy())
        return;
    const QStringList files = AskFiles(TFileQuestion::ThumbnailPicture, FPictures.Folder(), {});
    if (files.isEmpty())
        return;
    FPictures.RememberFolderOf(files.first());
    std::vector<TPictureRead> read;
    // The check for an empty result guards front() below.
    if (!FPictures.Read({files.first()}, tr("Картинка читается…"), PictureReadHook, read) ||
        read.empty())
        return;
    const TPictureRead& picture = read.front();
    if (picture.Refusal) {
        Tell(tr("Картинка «%1» не подходит: %2")
                 .arg(QFileInfo(files.first()).fileName(), RefusalText(*picture.Refusal)));
        return;
    }
    FDocument->SetThumbnailPicture(QFileInfo(picture.FileName).fileName(), picture.Source,
                                   picture.Preview, picture.FileName);
    FTabs->setCurrentWidget(FThumbnail);
}

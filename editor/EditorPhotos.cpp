// SPDX-License-Identifier: GPL-3.0-or-later
// The photos tab: adding, removing and ordering the set's photos, and the crop of each.
#include "editor/EditorForm.h"

#include "editor/CropView.h"
#include "editor/FormPieces.h"
#include "editor/SetDocument.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

// Builds the photos page and carries pictures from files into the document, then back into the
// list, the crop view and the preview. A row of the list stands for the photo of the same index in
// the document, so the list is rebuilt from the document and not edited on its own. Reading runs
// under a local event loop that keeps the window alive, with FReading holding off a second read
// meanwhile. UpdatePhotos refreshes the whole list, UpdatePhotoView the selected photo alone.
QWidget* TEditorForm::CreatePhotosTab() {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    FPhotoList = new QListWidget;
    FPhotoList->setObjectName(QStringLiteral("PhotoList"));
    FPhotoList->setIconSize(QSize(40, 60));
    FPhotoList->setFixedWidth(190);
    left->addWidget(FPhotoList, 1);
    auto* buttons = new QHBoxLayout;
    for (QAction* a : {AAddPhotos, ARemovePhoto, APhotoUp, APhotoDown}) {
        auto* button = new QToolButton;
        button->setDefaultAction(a);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    left->addLayout(buttons);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    FPhotoCrop = new TCropView;
    FPhotoCrop->setObjectName(QStringLiteral("PhotoCrop"));
    FPhotoCrop->setToolTip(tr("Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. "
                              "Стрелки двигают рамку, + и − меняют размер."));
    right->addWidget(FPhotoCrop, 1);
    auto* below = new QHBoxLayout;
    FPhotoInfo = new QLabel;
    FPhotoInfo->setWordWrap(true);
    FPhotoInfo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    below->addWidget(FPhotoInfo, 1);
    // QSize rounds when divided, so 301 × 450 gives a preview of 100 × 150.
    FPhotoResult = FramedLabel(PhotoFit::PhotoSize / 3);
    FPhotoResult->setToolTip(tr("Так кадр войдёт в набор (уменьшено втрое)"));
    below->addWidget(FPhotoResult);
    right->addLayout(below);
    layout->addLayout(right, 1);

    // Follows the user's choice of a row. UpdatePhotos blocks this signal while it rebuilds the
    // list and makes the same two calls itself.
    connect(FPhotoList, &QListWidget::currentRowChanged, this, [this] {
        UpdatePhotoView();
        UpdateCommands();
    });
    // Start and finish of a drag open and close one edit, so the many frame changes between them
    // make one step.
    connect(FPhotoCrop, &TCropView::DragStarted, this,
            [this] { FDocument->BeginEdit(tr("кадр фотографии")); });
    connect(FPhotoCrop, &TCropView::DragFinished, FDocument, &TSetDocument::EndEdit);
    // The index is asked for at each signal, since the selected row changes after this connection
    // is made.
    connect(FPhotoCrop, &TCropView::FrameChanged, this,
            [this](QRect frame) { FDocument->SetPhotoFrame(CurrentPhoto(), frame); });
    return page;
}

// Prefers the folder used last, if it still exists; a folder since deleted or on an unplugged disk
// falls back to the system's pictures folder, and that to the home folder.
QString TEditorForm::PictureFolder() const {
    if (!FPictureFolder.isEmpty() && QDir(FPictureFolder).exists())
        return FPictureFolder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

void TEditorForm::AddPhotos() {
    // ReadPictures makes this test too, but here it comes before the user is asked for files that
    // would then be turned away.
    if (FReading)
        return;
    const QStringList files = AskFiles(TFileQuestion::AddPhotos, PictureFolder(), {});
    if (files.isEmpty())
        return;
    // Remembered before reading, so the folder is kept even when the read is cancelled or the
    // files are refused.
    FPictureFolder = QFileInfo(files.first()).absolutePath();
    AddPhotoFiles(files);
}

// Returns once the files are read or the user gives up. False means busy, no files or cancelled,
// and read is then left untouched. True means read holds the results, where a single picture may
// still carry a refusal.
bool TEditorForm::ReadPictures(const QStringList& fileNames, const QString& label,
                               std::vector<TPictureRead>& read) {
    if (FReading || fileNames.isEmpty())
        return false;
    FReading = true;
    // Made on the heap because after a cancel it has to outlive this call.
    auto* reader = new TPictureReader(fileNames, PictureReadHook, this);
    // Three files give a range of 0 to 3. One file gives 0 to 0, which Qt shows as a busy bar
    // without a percentage.
    QProgressDialog progress(label, tr("Отмена"), 0, fileNames.size() > 1 ? fileNames.size() : 0,
                             this);
    progress.setObjectName(QStringLiteral("PictureProgress"));
    progress.setWindowTitle(tr("Мастерская наборов"));
    progress.setWindowModality(Qt::WindowModal);
    // Otherwise setValue at the maximum would reset and hide the dialog on its own, before the
    // reader reports that it has finished.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Shown only for more than a moment's work.
    progress.setMinimumDuration(std::numeric_limits<int>::max());
    // The dialog is the timer's context object: if reading ends within 400 ms, the dialog is
    // destroyed and the call to show is dropped.
    QTimer::singleShot(400, &progress, &QProgressDialog::show);
    QEventLoop loop;
    connect(reader, &TPictureReader::Progress, &progress, [&progress, &fileNames](int done) {
        if (fileNames.size() > 1)
            progress.setValue(done);
    });
    connect(reader, &TPictureReader::Finished, &loop, &QEventLoop::quit);
    bool cancelled = false;
    const auto cancel = [&cancelled, &loop] {
        cancelled = true;
        loop.quit();
    };
    // The button, or Escape.
    connect(&progress, &QProgressDialog::canceled, &loop, cancel);
    connect(&progress, &QProgressDialog::rejected, &loop, cancel);
    // Started after the connections, so that no signal can come before there is something to
    // receive it.
    reader->Start();
    loop.exec();
    // Cleared ahead of both ways out below, or a cancelled read would block later ones.
    FReading = false;
    // The loop also ends when the application quits, with neither a cancel nor a finished read, so
    // Done is asked as well.
    if (cancelled || !reader->Done()) {
        // The file being read is left to finish; what it gives is dropped.
        reader->Cancel();
        // This method gives up its pointer here, so the reader's own Finished signal sees to its
        // deletion.
        connect(reader, &TPictureReader::Finished, reader, &QObject::deleteLater);
        return false;
    }
    // The results have to be taken out before the reader that holds them is deleted.
    read = reader->TakeResults();
    delete reader;
    return true;
}

// One refused file does not stop the others: of three files with the second refused, two are added
// and the message has one line.
void TEditorForm::AddPhotoFiles(const QStringList& fileNames) {
    std::vector<TPictureRead> read;
    if (!ReadPictures(fileNames, tr("Фотографии читаются…"), read))
        return;
    QStringList refused;
    // Ends up as the index of the last photo added, or stays -1 if there was none.
    int added = -1;
    // The photos added at once are one step.
    FDocument->BeginEdit(tr("добавление фотографий"));
    for (const TPictureRead& picture : read) {
        if (picture.Refusal)
            refused << tr("«%1»: %2")
                           .arg(QFileInfo(picture.FileName).fileName(),
                                RefusalText(*picture.Refusal));
        else
            added = FDocument->AddPhoto(QFileInfo(picture.FileName).fileName(), picture.Source,
                                        picture.Preview, picture.FileName);
    }
    FDocument->EndEdit();
    // If no file was accepted, both the selection and the open tab stay as they were.
    if (added >= 0) {
        SelectPhoto(added);
        FTabs->setCurrentIndex(0);
    }
    // Told after EndEdit, so no edit is open while the user reads the message.
    if (!refused.isEmpty())
        Tell(tr("Не добавлены:\n%1").arg(refused.join(QLatin1Char('\n'))));
}

// The selection stays at the same place. Of three photos, removing index 1 selects the former
// third; removing index 2 gives min(2, 1) = 1, the new last. Removing the sole photo gives -1, no
// selection.
void TEditorForm::RemovePhoto() {
    const int index = CurrentPhoto();
    if (index < 0) {
        Tell(tr("Выберите фотографию в списке, чтобы её убрать."));
        return;
    }
    FDocument->RemovePhoto(index);
    SelectPhoto(std::min(index, FDocument->PhotoCount() - 1));
}

// The index is tested as well as the target: with nothing selected, a step of 1 would give -1 + 1
// = 0, which looks like a valid place.
void TEditorForm::MovePhoto(int step) {
    const int index = CurrentPhoto();
    const int to = index + step;
    if (index < 0 || to < 0 || to >= FDocument->PhotoCount())
        return;
    FDocument->MovePhoto(index, to);
    // The selection goes along with the photo, so repeating the command carries the same one
    // further.
    SelectPhoto(to);
}

// The row is checked against the document because the list may still show rows from before a
// change. Callers get a valid photo index or -1.
int TEditorForm::CurrentPhoto() const {
    const int row = FPhotoList->currentRow();
    return row >= 0 && row < FDocument->PhotoCount() ? row : -1;
}

// The two updates are called outright because setCurrentRow sends no signal when the row stays the
// same, as when a removal puts another photo in its place.
void TEditorForm::SelectPhoto(int index) {
    FPhotoList->setCurrentRow(index);
    UpdatePhotoView();
    UpdateCommands();
}

void TEditorForm::UpdatePhotos() {
    const int keep = FPhotoList->currentRow();
    {
        // Clearing and refilling would send row changes and run UpdatePhotoView on a half-built
        // list. The block ends with this scope, and the calls below do the refresh once.
        const QSignalBlocker block(FPhotoList);
        FPhotoList->clear();
        for (int i = 0; i < FDocument->PhotoCount(); ++i) {
            const TSetDocument::TPhoto& photo = FDocument->Photo(i);
            auto* item = new QListWidgetItem(
                QIcon(FramedPreview(photo.Preview, photo.Source.Size, photo.Frame, QSize(40, 60))),
                QString());
            FPhotoList->addItem(item);
            // Comes after addItem, since the item is looked up by its row.
            DescribePhotoItem(i);
        }
        // With three photos, an old row 4 becomes 2 and no selection (-1) becomes 0. With no
        // photos the result is -1.
        FPhotoList->setCurrentRow(std::min(std::max(keep, 0), FDocument->PhotoCount() - 1));
    }
    FStatusPhotos->setText(tr("Фотографий: %1").arg(FDocument->PhotoCount()));
    UpdatePhotoView();
    UpdateLevels();
    UpdateThumbnail();
    UpdateCommands();
}

void TEditorForm::UpdatePhotoView() {
    const int index = CurrentPhoto();
    // Without a photo the crop view and the result are emptied, so nothing of a removed photo
    // stays on show.
    if (index < 0) {
        FPhotoCrop->SetPicture({}, {}, PhotoFit::PhotoSize);
        FPhotoCrop->SetFrame({});
        const QStringList formats = PhotoFit::ReadableFormats();
        // The fixed sentence promises WebP and TIFF, so it is used when both can be read;
        // otherwise the formats are listed as found.
        if (formats.contains(QStringLiteral("WebP")) && formats.contains(QStringLiteral("TIFF")))
            FPhotoInfo->setText(tr("Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого "
                                   "размера. Кадр 301 : 450 выбирается здесь."));
        else
            //: %1: the picture formats this build reads, "JPEG, PNG, BMP, GIF".
            FPhotoInfo->setText(tr("Добавьте фотографии любого размера: %1. Кадр 301 : 450 "
                                   "выбирается здесь.")
                                    .arg(formats.join(QStringLiteral(", "))));
        FPhotoResult->clear();
        return;
    }
    const TSetDocument::TPhoto& photo = FDocument->Photo(index);
    FPhotoCrop->SetPicture(photo.Preview, photo.Source.Size, PhotoFit::PhotoSize);
    FPhotoCrop->SetFrame(photo.Frame);
    // The three conditions belong together: a plain JPEG, of exactly the set's size, with the
    // frame over the whole picture. A PNG of 301 × 450, or a JPEG with a smaller frame, is encoded
    // again.
    const bool asIs = photo.Source.PlainJPEG && photo.Source.Size == PhotoFit::PhotoSize &&
                      photo.Frame == QRect(QPoint(0, 0), PhotoFit::PhotoSize);
    // The label reads its text as HTML, so a name holding "<" or "&" has to be escaped to show as
    // written.
    QString info = tr("<b>%1</b><br>Снимок %2 × %3, кадр %4 × %5 с точки (%6, %7).")
                       .arg(photo.Name.toHtmlEscaped())
                       .arg(photo.Source.Size.width())
                       .arg(photo.Source.Size.height())
                       .arg(photo.Frame.width())
                       .arg(photo.Frame.height())
                       .arg(photo.Frame.x())
                       .arg(photo.Frame.y());
    info += QStringLiteral("<br>") + (asIs ? tr("Войдёт в набор как есть, байт в байт.")
                                           : tr("Войдёт в набор как JPEG 301 × 450, качество 90."));
    // A factor above 0 means the frame will be enlarged; otherwise no warning is added.
    if (const double factor = Enlargement(photo.Frame, PhotoFit::PhotoSize); factor > 0)
        info += QStringLiteral("<br><b>") +
                tr("Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.")
                    .arg(FactorText(factor)) +
                QStringLiteral("</b>");
    FPhotoInfo->setText(info);
    FPhotoResult->setPixmap(
        FramedPreview(photo.Preview, photo.Source.Size, photo.Frame, PhotoFit::PhotoSize / 3));
    // The row's icon and words follow the frame in place, without a rebuild of the list at each
    // move.
    if (QListWidgetItem* item = FPhotoList->item(index))
        item->setIcon(
            QIcon(FramedPreview(photo.Preview, photo.Source.Size, photo.Frame, QSize(40, 60))));
    DescribePhotoItem(index);
    UpdateScaleNote();
}

// The list may be shorter than the index, and then nothing is done; the index must still be valid
// in the document. Rows count from 0 and the shown numbers from 1.
void TEditorForm::DescribePhotoItem(int index) {
    QListWidgetItem* item = FPhotoList->item(index);
    if (item == nullptr)
        return;
    const TSetDocument::TPhoto& photo = FDocument->Photo(index);
    QString text = QStringLiteral("%1. %2").arg(index + 1).arg(photo.Name);
    QString tip =
        QStringLiteral("%1 × %2").arg(photo.Source.Size.width()).arg(photo.Source.Size.height());
    // A frame smaller than the set's photo is enlarged, and the author should know.
    if (const double factor = Enlargement(photo.Frame, PhotoFit::PhotoSize); factor > 0) {
        text += QLatin1Char('\n') + tr("увеличена %1").arg(FactorText(factor));
        tip += QLatin1Char('\n') +
               tr("Кадр меньше 301 × 450: он будет увеличен %1.").arg(FactorText(factor));
    }
    item->setText(text);
    item->setToolTip(tip);
}

// Tab 1 reports on the thumbnail's frame, and the other tabs on the selected photo. With nothing
// enlarged the note is empty and its label is hidden.
void TEditorForm::UpdateScaleNote() {
    QString note;
    if (FTabs->currentIndex() == 1) {
        if (const double factor = Enlargement(FDocument->ThumbnailFrame(), PhotoFit::ThumbnailSize);
            factor > 0)
            note = tr("Значок увеличен %1: картинка меньше 143 × 143").arg(FactorText(factor));
    } else if (const int index = CurrentPhoto(); index >= 0) {
        if (const double factor = Enlargement(FDocument->Photo(index).Frame, PhotoFit::PhotoSize);
            factor > 0)
            note = tr("Фотография увеличена %1: кадр меньше 301 × 450").arg(FactorText(factor));
    }
    FStatusScale->setText(note);
    FStatusScale->setVisible(!note.isEmpty());
}

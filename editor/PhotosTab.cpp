// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's photos tab: the set's photos in order, and the crop frame of the one chosen
#include "editor/PhotosTab.h"

#include "editor/CropView.h"
#include "editor/FormPieces.h"
#include "editor/SetDocument.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <QEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// Nearly the proportions of the 301 : 450 frame (0.667 against 0.669), so scaling a frame to it
// shows no stretching.
constexpr QSize IconSize(40, 60);
// Whether a line's icon is drawn yet.
constexpr int IconMadeRole = Qt::UserRole + 1;

} // namespace

// Builds the list on the left and the crop view with its text and result on the right, then ties
// them to the document. Choosing a row shows that photo; moving the frame writes to the document;
// the document's signals in turn redraw the list or the chosen photo. The final Refresh fills the
// tab from the state the document already has.
TPhotosTab::TPhotosTab(TSetDocument* document, const QList<QAction*>& commands, QWidget* parent)
    : QWidget(parent), FDocument(document), FList(new QListWidget), FCrop(new TCropView),
      FInfo(new QLabel) {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    FList->setObjectName(QStringLiteral("PhotoList"));
    FList->setIconSize(IconSize);
    FList->setFixedWidth(190);
    FList->setUniformItemSizes(true);
    QPixmap blank(IconSize);
    // A new pixmap's contents are undefined until it is filled.
    blank.fill(Qt::transparent);
    FBlank = QIcon(blank);
    // Icons are drawn as their lines come into view: adding hundreds of photos costs only
    // those that show.
    FList->viewport()->installEventFilter(this);
    connect(FList->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TPhotosTab::MakeIconsInView);
    left->addWidget(FList, 1);
    auto* buttons = new QHBoxLayout;
    for (QAction* a : commands) {
        auto* button = new QToolButton;
        button->setDefaultAction(a);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    left->addLayout(buttons);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    FCrop->setObjectName(QStringLiteral("PhotoCrop"));
    FCrop->setToolTip(tr("Перетащите рамку, чтобы выбрать кадр; углы меняют её размер. "
                         "Стрелки двигают рамку, + и − меняют размер."));
    right->addWidget(FCrop, 1);
    auto* below = new QHBoxLayout;
    FInfo->setWordWrap(true);
    FInfo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    below->addWidget(FInfo, 1);
    // A third of 301 × 450, rounded by QSize to 100 × 150.
    FResult = FramedLabel(PhotoFit::PhotoSize / 3);
    FResult->setToolTip(tr("Так кадр войдёт в набор (уменьшено втрое)"));
    below->addWidget(FResult);
    right->addLayout(below);
    layout->addLayout(right, 1);

    connect(FList, &QListWidget::currentRowChanged, this, [this] {
        ShowCurrent();
        emit CurrentChanged();
    });
    // A drag reports many frames; opening an edit at its start and closing it at its end gathers
    // them into one. Frame changes outside a drag go to the document one by one.
    connect(FCrop, &TCropView::DragStarted, this,
            [this] { FDocument->BeginEdit(tr("кадр фотографии")); });
    connect(FCrop, &TCropView::DragFinished, FDocument, &TSetDocument::EndEdit);
    connect(FCrop, &TCropView::FrameChanged, this,
            [this](QRect frame) { FDocument->SetPhotoFrame(CurrentPhoto(), frame); });
    connect(FDocument, &TSetDocument::PhotosChanged, this, &TPhotosTab::Refresh);
    // Redraws the chosen photo whoever changed its frame, so the tab also follows changes that did
    // not begin in the crop view.
    connect(FDocument, &TSetDocument::PhotoFrameChanged, this, [this](int index) {
        if (index == CurrentPhoto())
            ShowCurrent();
    });
    Refresh();
}

// The list is a child widget, deleted by the QWidget destructor after this body has run and this
// class's members are gone. A row change sent then would run the lambda that calls ShowCurrent, so
// the connection is cut here.
TPhotosTab::~TPhotosTab() {
    // The list goes after this part of the tab, and may still say that its current row changed.
    FList->disconnect(this);
}

void TPhotosTab::RemovePhoto() {
    const int index = CurrentPhoto();
    if (index < 0) {
        emit Refused(tr("Выберите фотографию в списке, чтобы её убрать."));
        return;
    }
    FDocument->RemovePhoto(index);
    // The next photo slides into the freed place and is chosen. Removing the last of five (index
    // 4) chooses index 3; removing the only one gives -1, no choice.
    SelectPhoto(std::min(index, FDocument->State().PhotoCount() - 1));
}

void TPhotosTab::MovePhoto(int step) {
    const int index = CurrentPhoto();
    const int to = index + step;
    // The index needs its own test: with nothing chosen, -1 and a step of 1 would give a valid
    // target of 0. A move past either end does nothing.
    if (index < 0 || to < 0 || to >= FDocument->State().PhotoCount())
        return;
    FDocument->MovePhoto(index, to);
    SelectPhoto(to);
}

int TPhotosTab::CurrentPhoto() const {
    const int row = FList->currentRow();
    // The list can briefly hold more rows than the document has photos, between a removal and
    // Refresh. Such a row counts as none, so callers can pass any result but -1 to Photo().
    return row >= 0 && row < FDocument->State().PhotoCount() ? row : -1;
}

void TPhotosTab::SelectPhoto(int index) {
    // setCurrentRow is silent when the row is already the current one, though another photo may
    // stand there now; hence the explicit calls below. When the row does change, CurrentChanged
    // goes out twice, so its listeners must bear a repeat.
    FList->setCurrentRow(index);
    ShowCurrent();
    emit CurrentChanged();
}

void TPhotosTab::Refresh() {
    // Read before clear(), which loses the current row.
    const int keep = FList->currentRow();
    {
        // Clearing and refilling would report row changes while the list is half built. They are
        // held back within these braces, and one CurrentChanged goes out at the end.
        const QSignalBlocker block(FList);
        FList->clear();
        for (int i = 0; i < FDocument->State().PhotoCount(); ++i) {
            auto* item = new QListWidgetItem(FBlank, QString());
            item->setData(IconMadeRole, false);
            FList->addItem(item);
            DescribeItem(i);
        }
        // With photos present, -1 becomes 0, so the first is chosen; row 4 of a list now 3 long
        // becomes 2; an empty list gives -1.
        FList->setCurrentRow(std::min(std::max(keep, 0), FDocument->State().PhotoCount() - 1));
    }
    ShowCurrent();
    MakeIconsInView();
    emit CurrentChanged();
}

// Draws whether or not the line has its icon, since ShowCurrent also uses it after a frame has
// changed. FIconsMade therefore counts redrawings too.
void TPhotosTab::MakeIcon(int index) {
    QListWidgetItem* item = FList->item(index);
    if (item == nullptr)
        return;
    const TSetDocument::TPhoto& photo = FDocument->State().Photo(index);
    item->setIcon(QIcon(FramedPreview(photo.Preview, photo.Source.Size, photo.Frame, IconSize)));
    item->setData(IconMadeRole, true);
    ++FIconsMade;
}

void TPhotosTab::MakeIconsInView() {
    const QRect view = FList->viewport()->rect();
    // A list not yet shown has no lines in view to measure; the event filter comes back here once
    // it is shown or resized.
    if (FList->count() == 0 || view.isEmpty() || !FList->isVisible())
        return;
    // The walk starts at the line under the top left corner, or at row 0 if none is there, and
    // ends at the first line below the view, so its cost depends on the view's height and not on
    // the number of photos.
    const QModelIndex top = FList->indexAt(view.topLeft());
    for (int row = top.isValid() ? top.row() : 0; row < FList->count(); ++row) {
        QListWidgetItem* item = FList->item(row);
        if (FList->visualItemRect(item).top() > view.bottom())
            break;
        if (!item->data(IconMadeRole).toBool())
            MakeIcon(row);
    }
}

// Only listens: the event always goes on to the base class. The zero timer puts the drawing off
// until the event has been handled, so that the list can lay out its lines for the new size first.
bool TPhotosTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FList->viewport() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        QTimer::singleShot(0, this, &TPhotosTab::MakeIconsInView);
    return QWidget::eventFilter(watched, event);
}

// Fills the right side for the chosen photo, or with a hint when there is none, then redraws that
// photo's own line, even if it is scrolled out of view.
void TPhotosTab::ShowCurrent() {
    const int index = CurrentPhoto();
    if (index < 0) {
        FCrop->SetPicture({}, {}, PhotoFit::PhotoSize);
        FCrop->SetFrame({});
        // Only what this build reads is named: the Windows one has no WebP and TIFF readers.
        const QStringList formats = PhotoFit::ReadableFormats();
        if (formats.contains(QStringLiteral("WebP")) && formats.contains(QStringLiteral("TIFF")))
            FInfo->setText(tr("Добавьте фотографии: JPEG, PNG, WebP, BMP или TIFF любого "
                              "размера. Кадр 301 : 450 выбирается здесь."));
        else
            //: %1: the picture formats this build reads, "JPEG, PNG, BMP, GIF".
            FInfo->setText(tr("Добавьте фотографии любого размера: %1. Кадр 301 : 450 "
                              "выбирается здесь.")
                               .arg(formats.join(QStringLiteral(", "))));
        FResult->clear();
        return;
    }
    const TSetDocument::TPhoto& photo = FDocument->State().Photo(index);
    FCrop->SetPicture(photo.Preview, photo.Source.Size, PhotoFit::PhotoSize);
    FCrop->SetFrame(photo.Frame);
    // All three must hold: a PNG of 301 × 450, or a larger JPEG with a frame of just that size, is
    // encoded anew.
    const bool asIs = photo.Source.PlainJPEG && photo.Source.Size == PhotoFit::PhotoSize &&
                      photo.Frame == QRect(QPoint(0, 0), PhotoFit::PhotoSize);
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
    // Zero means no enlargement. A 150 × 225 frame gives the smaller of 2.007 and 2, shown as
    // "×2".
    if (const double factor = Enlargement(photo.Frame, PhotoFit::PhotoSize); factor > 0)
        info += QStringLiteral("<br><b>") +
                tr("Кадр меньше 301 × 450: он будет увеличен %1, снимок станет менее чётким.")
                    .arg(FactorText(factor)) +
                QStringLiteral("</b>");
    FInfo->setText(info);
    FResult->setPixmap(
        FramedPreview(photo.Preview, photo.Source.Size, photo.Frame, PhotoFit::PhotoSize / 3));
    MakeIcon(index); // its frame may have changed
    DescribeItem(index);
}

void TPhotosTab::DescribeItem(int index) {
    QListWidgetItem* item = FList->item(index);
    if (item == nullptr)
        return;
    const TSetDocument::TPhoto& photo = FDocument->State().Photo(index);
    // The name is put in last, so that a "%1" inside it is not taken for a place to fill.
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

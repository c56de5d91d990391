// SPDX-License-Identifier: GPL-3.0-or-later
// The set workshop's window: its construction, its status bar and its message boxes
#include "editor/EditorForm.h"
#include "desktop/Zoom.h"
#include "editor/EditorBoard.h"
#include "editor/TrialBoard.h"

#include "desktop/MenuFocus.h"
#include "editor/EditorBoard.h"
#include "editor/EditorLook.h"
#include "editor/FormPieces.h"
#include "editor/LevelsTab.h"
#include "editor/PatternSide.h"
#include "editor/PhotosTab.h"
#include "editor/SetDocument.h"
#include "editor/ThumbnailTab.h"
#include "editor/TrialBoard.h"
#include "editor/TrialTab.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QUndoStack>

namespace {

// Asks for the whole size of what it holds; it scrolls only when the window is made smaller.
class TFittingScroll : public QScrollArea {
public:
    explicit TFittingScroll(QWidget* content) {
        setObjectName(QStringLiteral("CentralScroll"));
        setFrameShape(QFrame::NoFrame);
        // Lets the content grow with a window larger than its hint, instead of keeping its own
        // size.
        setWidgetResizable(true);
        setWidget(content);
    }
    // QScrollArea limits its own hint to a size derived from the font, which would open the window
    // too small for the boards. The constructor sets the content, so widget() isn't null here.
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

} // namespace

// Builds the window in an order that matters: actions, then the pattern side and tabs that are
// given those actions, then the zoom, the status labels, and last the connections whose slots use
// all of these. After that the document drives the window: its signals and those of its undo stack
// lead to the Update methods, which read the document's state afresh instead of taking it from the
// signal. The document is a child of the window, which deletes it.
TEditorForm::TEditorForm(QWidget* parent) : QMainWindow(parent), FDocument(new TSetDocument(this)) {
    setObjectName(QStringLiteral("EditorForm"));
    setWindowIcon(EditorIcon());
    setAcceptDrops(true);

    // The action pointers are null until this runs, and the side and tabs below receive them by
    // value in their constructors.
    CreateActions();
    CreateMenus();

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    FPatternSide =
        new TPatternSide(FDocument, {AClearPattern, AShiftLeft, AShiftRight, AShiftUp, AShiftDown});
    layout->addWidget(FPatternSide, 0, Qt::AlignTop);
    FTabs = new QTabWidget;
    FTabs->setObjectName(QStringLiteral("Tabs"));
    FPhotos = new TPhotosTab(FDocument, {AAddPhotos, ARemovePhoto, APhotoUp, APhotoDown});
    FThumbnail = new TThumbnailTab(FDocument, AThumbnailPicture);
    FLevels = new TLevelsTab(FDocument, AResetCounts);
    FTrial = new TTrialTab(FDocument, ADeal);
    FTabs->addTab(FPhotos, tr("Фо&тографии"));
    FTabs->addTab(FThumbnail, tr("&Значок"));
    FTabs->addTab(FLevels, tr("Уро&вни"));
    FTabs->addTab(FTrial, tr("Про&ба"));
    layout->addWidget(FTabs, 1);
    // A screen smaller than the workshop (1366 x 768 under a taskbar) scrolls it, rather than
    // cutting off its bottom.
    // The pattern and the trial at the game's zoom, as the player chose it there.
    const double scale = Zoom::OpeningScale(Zoom::Remembered());
    // Boards are found through the tree of parents, so this has to follow the layout calls that
    // put the side and the tabs under the central widget.
    for (TBoardView* board : central->findChildren<TBoardView*>())
        board->SetScale(scale);
    FTrial->Board()->SetScale(scale);
    setCentralWidget(new TFittingScroll(central));
    // After a menu the keyboard goes back: to the trial's board while the trial is shown.
    MenuFocus::ReturnAfterMenus(menuBar(), [this]() -> QWidget* {
        if (FTabs->currentWidget() == FTrial)
            return FTrial->Board();
        return FTabs;
    });

    // The labels must exist before the connections below, since UpdateStatus and UpdateScaleNote
    // write to them without a null check.
    FStatusCells = new QLabel;
    FStatusPhotos = new QLabel;
    FStatusScale = new QLabel;
    FStatusScale->setObjectName(QStringLiteral("ScaleNote"));
    FStatusScale->setStyleSheet(QStringLiteral("color: #a05000;"));
    FStatusScale->hide();
    statusBar()->addPermanentWidget(FStatusScale);
    FStatusCell = new QLabel;
    FStatusCell->setMinimumWidth(110);
    statusBar()->addPermanentWidget(FStatusCell);
    statusBar()->addPermanentWidget(FStatusCells);
    statusBar()->addPermanentWidget(FStatusPhotos);

    // After the sides' and tabs' own connections: the window reads what they show.
    connect(FTabs, &QTabWidget::currentChanged, this, &TEditorForm::UpdateScaleNote);
    connect(FPatternSide->Board(), &TPatternBoard::Hovered, this, [this](HPos cell) {
        // The pattern board sends cell (-1, -1) when the pointer leaves, which clears the text
        // here.
        FStatusCell->setText(HFigura::CellOutOfBoard(cell)
                                 ? QString()
                                 : tr("Клетка %1, %2").arg(cell.X).arg(cell.Y));
    });
    connect(FPhotos, &TPhotosTab::CurrentChanged, this, [this] {
        UpdateScaleNote();
        UpdateCommands();
    });
    connect(FPhotos, &TPhotosTab::Refused, this, &TEditorForm::Tell);
    connect(FTrial, &TTrialTab::Refused, this, &TEditorForm::Tell);
    connect(FTrial, &TTrialTab::ShowRequested, this, [this] { FTabs->setCurrentWidget(FTrial); });
    connect(FTrial, &TTrialTab::Won, this, [this](int level) {
        // Levels count from 0 in the code and from 1 on the screen: level 0 is reported as level
        // 1.
        statusBar()->showMessage(tr("Проба: уровень %1 собран.").arg(level + 1), 8000);
    });
    connect(FDocument, &TSetDocument::PatternChanged, this, &TEditorForm::UpdateStatus);
    connect(FDocument, &TSetDocument::PatternChanged, this, &TEditorForm::UpdateCommands);
    connect(FDocument, &TSetDocument::PhotosChanged, this, &TEditorForm::UpdateStatus);
    connect(FDocument, &TSetDocument::PhotoFrameChanged, this, &TEditorForm::UpdateScaleNote);
    connect(FDocument, &TSetDocument::ThumbnailChanged, this, &TEditorForm::UpdateScaleNote);
    // UpdateTitle also refreshes the key's tick and the commands, so these three signals need no
    // connection of their own to UpdateCommands.
    connect(FDocument, &TSetDocument::ModifiedChanged, this, &TEditorForm::UpdateTitle);
    connect(FDocument, &TSetDocument::FileNameChanged, this, &TEditorForm::UpdateTitle);
    connect(FDocument, &TSetDocument::KeySelectorChanged, this, &TEditorForm::UpdateTitle);
    QUndoStack* undo = FDocument->UndoStack();
    connect(undo, &QUndoStack::indexChanged, this, &TEditorForm::UpdateCommands);
    // A save can make the stack clean without moving its index, so indexChanged alone would miss
    // it.
    connect(undo, &QUndoStack::cleanChanged, this, &TEditorForm::UpdateCommands);

    // Nothing has been signalled yet, so the first state is filled in by hand; UpdateTitle brings
    // UpdateCommands with it.
    UpdateStatus();
    UpdateScaleNote();
    UpdateTitle();
    statusBar()->showMessage(tr("Нарисуйте узор мышью и добавьте фотографии."));
}

TEditorForm::~TEditorForm() {
    // The tabs go after this part of the window, and may still say which one is current.
    FTabs->disconnect(this);
}

void TEditorForm::Tell(const QString& text) {
    if (MessageHook) {
        // The hook is offered Ok alone and its answer is dropped, as a warning has nothing to
        // decide.
        MessageHook(text, QMessageBox::Ok);
        return;
    }
    QMessageBox::warning(this, tr("Мастерская наборов"), text);
}

QMessageBox::StandardButton TEditorForm::Ask(const QString& text,
                                             QMessageBox::StandardButtons buttons) {
    if (MessageHook)
        return MessageHook(text, buttons);
    return QMessageBox::question(this, tr("Мастерская наборов"), text, buttons);
}

void TEditorForm::closeEvent(QCloseEvent* event) {
    // While pictures are read the window stays open without a question. Otherwise MayDiscard may
    // ask and save before it answers, and an ignored event keeps the window.
    if (!FPictures.Busy() && MayDiscard())
        event->accept();
    else
        event->ignore();
}

void TEditorForm::UpdateStatus() {
    // The count is passed as tr's number, so the translation can choose the right plural form.
    FStatusCells->setText(tr("%n клеток", nullptr, FDocument->State().CellCount()));
    FStatusPhotos->setText(tr("%n фотографий", nullptr, FDocument->State().PhotoCount()));
}

void TEditorForm::UpdateScaleNote() {
    QString note;
    // The thumbnail is judged only on its own tab. Every other tab, the levels and the trial
    // included, speaks of the photo selected in the photo list, and with none selected (a negative
    // index) the note stays empty.
    if (FTabs->currentWidget() == FThumbnail) {
        if (const double factor =
                Enlargement(FDocument->State().ThumbnailFrame(), PhotoFit::ThumbnailSize);
            factor > 0)
            note = tr("Значок увеличен %1: картинка меньше 143 × 143").arg(FactorText(factor));
    } else if (const int index = FPhotos->CurrentPhoto(); index >= 0) {
        if (const double factor =
                Enlargement(FDocument->State().Photo(index).Frame, PhotoFit::PhotoSize);
            factor > 0)
            note = tr("Фотография увеличена %1: кадр меньше 301 × 450").arg(FactorText(factor));
    }
    // An empty note also hides the label, so it takes no room in the status bar.
    FStatusScale->setText(note);
    FStatusScale->setVisible(!note.isEmpty());
}

void TEditorForm::ShiftPattern(int dx, int dy) {
    // An empty pattern has nothing to move, so it returns silently and the message about the edge
    // appears only when there are cells.
    if (FDocument->State().CellCount() == 0)
        return;
    if (!FDocument->ShiftPattern(dx, dy))
        statusBar()->showMessage(tr("Дальше узор не сдвинуть: клетки выйдут за край."), 4000);
}

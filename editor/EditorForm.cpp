// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's window: its tabs, menus and commands, from opening a set to saving it
// The set workshop's window: its construction, its status bar and its message boxes.
#include "editor/EditorForm.h"

#include "editor/EditorLook.h"
#include "editor/SetDocument.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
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
        setWidgetResizable(true);
        setWidget(content);
    }
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

} // namespace

TEditorForm::TEditorForm(QWidget* parent) : QMainWindow(parent), FDocument(new TSetDocument(this)) {
    setObjectName(QStringLiteral("EditorForm"));
    setWindowIcon(EditorIcon());
    setAcceptDrops(true);

    CreateActions();
    CreateMenus();

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->addWidget(CreatePatternSide(), 0, Qt::AlignTop);
    FTabs = new QTabWidget;
    FTabs->setObjectName(QStringLiteral("Tabs"));
    FTabs->addTab(CreatePhotosTab(), tr("&Фотографии"));
    FTabs->addTab(CreateThumbnailTab(), tr("&Значок"));
    FTabs->addTab(CreateLevelsTab(), tr("&Уровни"));
    FTabs->addTab(CreateTrialTab(), tr("&Проба"));
    layout->addWidget(FTabs, 1);
    connect(FTabs, &QTabWidget::currentChanged, this, &TEditorForm::UpdateScaleNote);
    // A screen smaller than the workshop (1366 x 768 under a taskbar) scrolls it, rather than
    // cutting off its bottom.
    setCentralWidget(new TFittingScroll(central));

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

    connect(FDocument, &TSetDocument::PatternChanged, this, &TEditorForm::UpdatePattern);
    connect(FDocument, &TSetDocument::PhotosChanged, this, &TEditorForm::UpdatePhotos);
    connect(FDocument, &TSetDocument::PhotoFrameChanged, this, [this](int index) {
        if (index == CurrentPhoto())
            UpdatePhotoView();
        if (index == FDocument->ThumbnailPhotoIndex())
            UpdateThumbnail();
    });
    connect(FDocument, &TSetDocument::ThumbnailChanged, this, &TEditorForm::UpdateThumbnail);
    connect(FDocument, &TSetDocument::CountsChanged, this, &TEditorForm::UpdateCounts);
    connect(FDocument, &TSetDocument::ModifiedChanged, this, &TEditorForm::UpdateTitle);
    connect(FDocument, &TSetDocument::FileNameChanged, this, &TEditorForm::UpdateTitle);
    connect(FDocument, &TSetDocument::KeySelectorChanged, this, &TEditorForm::UpdateTitle);
    QUndoStack* undo = FDocument->UndoStack();
    connect(undo, &QUndoStack::indexChanged, this, &TEditorForm::UpdateUndo);
    connect(undo, &QUndoStack::cleanChanged, this, &TEditorForm::UpdateUndo);

    UpdatePattern();
    UpdatePhotos();
    UpdateThumbnail();
    UpdateTitle();
    UpdateUndo();
    statusBar()->showMessage(tr("Нарисуйте узор мышью и добавьте фотографии."));
}

TEditorForm::~TEditorForm() {
    // The tabs and the lists go after this part of the window, and may still say that their
    // current item changed.
    FTabs->disconnect(this);
    FPhotoList->disconnect(this);
    FThumbnailSource->disconnect(this);
    FTrialLevel->disconnect(this);
}

void TEditorForm::Tell(const QString& text) {
    if (MessageHook) {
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
    if (!FReading && MayDiscard())
        event->accept();
    else
        event->ignore();
}

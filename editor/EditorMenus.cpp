// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's commands: its actions, menus and toolbar, and which of them may run now.
#include "editor/EditorForm.h"

#include "desktop/PlayerSets.h"
#include "editor/EditorLook.h"
#include "editor/PhotosTab.h"
#include "editor/SetDocument.h"
#include "editor/TrialTab.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

// Makes the workshop's commands, places them in the menus and the toolbar, and decides which may
// run. CreateActions has to come before CreateMenus, which places the same action objects in
// several spots rather than making new ones. UpdateCommands later enables and renames those shared
// objects, so a change shows wherever an action stands. The handlers hold little logic: they pass
// the work to the form, the document, the photos or the trial.
void TEditorForm::CreateActions() {
    // Takes the member by reference, so the field is filled here before connect and addAction use
    // it. The handler is a template parameter because each lambda has its own type, and one
    // without parameters simply drops the checked state that triggered carries.
    const auto make = [this](QAction*& action, const char* name, const QString& text,
                             const QKeySequence& key, QStyle::StandardPixmap icon, auto handler) {
        action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        // A tool bar drops the '&' of an Alt letter but would keep its brackets, "打开(O)…".
        static const QRegularExpression bracketedLetter(QStringLiteral("\\(&[^)]\\)"));
        // Takes out a bracket, an ampersand, one character and the closing bracket: "打开(&O)…" gets
        // the icon text "打开…". Other texts keep the icon text that Qt derives from them.
        if (text.contains(bracketedLetter))
            action->setIconText(QString(text).remove(bracketedLetter));
        // An empty key, written {} in the calls below, leaves the action without a shortcut.
        if (!key.isEmpty())
            action->setShortcut(key);
        // SP_CustomBase serves as the mark for "no icon"; the calls below pass it under the name
        // none.
        if (icon != QStyle::SP_CustomBase)
            action->setIcon(style()->standardIcon(icon));
        connect(action, &QAction::triggered, this, handler);
        // Attached to the form itself, the action answers its shortcut in the window without
        // relying on a menu or button to hold it.
        addAction(action);
    };
    const auto none = QStyle::SP_CustomBase;
    make(ANew, "ANew", tr("&Новый набор"), QKeySequence::New, QStyle::SP_FileIcon,
         [this] { NewSet(); });
    make(AOpen, "AOpen", tr("&Открыть…"), QKeySequence::Open, QStyle::SP_DialogOpenButton,
         [this] { OpenSet(); });
    make(ASave, "ASave", tr("&Сохранить"), QKeySequence::Save, QStyle::SP_DialogSaveButton,
         [this] { SaveSet(); });
    make(ASaveAs, "ASaveAs", tr("Сохранить &как…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         none, [this] { SaveSetAs(); });
    // Here the handler does use the checked state: ticked selects 1, unticked 0. The signal comes
    // from the user's triggering and not from setChecked, so ticking the action from code does not
    // write to the document again.
    make(AAlternateKey, "AAlternateKey", tr("Шифровать &запасным ключом"), {}, none,
         [this](bool on) { FDocument->SetKeySelector(on ? 1 : 0); });
    // Without this the action would report false at each trigger and the selector would stay at 0.
    AAlternateKey->setCheckable(true);
    AAlternateKey->setStatusTip(tr("Набор откроется в игре только с тем же ключом в "
                                   "TESSARIN_ALTERNATE_KEY"));
    // The stack is asked for when the command runs, not when the action is made.
    make(AUndo, "AUndo", tr("&Отменить"), QKeySequence::Undo, none,
         [this] { FDocument->UndoStack()->undo(); });
    make(ARedo, "ARedo", tr("&Повторить"), {}, none, [this] { FDocument->UndoStack()->redo(); });
    // make takes a single key, so Redo passes none and gets its two shortcuts here, once the
    // action exists.
    ARedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Goes through the window's close event, which can still be refused, instead of ending the
    // application directly.
    make(AQuit, "AQuit", tr("В&ыход"), QKeySequence(Qt::CTRL | Qt::Key_Q), none,
         [this] { close(); });

    make(AClearPattern, "AClearPattern", tr("&Очистить узор"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X), QStyle::SP_DialogResetButton,
         [this] { FDocument->ClearPattern(); });
    // The steps are in cells, with x growing to the right and y downwards, so up is (0, -1).
    make(AShiftLeft, "AShiftLeft", tr("Сдвинуть &влево"), QKeySequence(Qt::ALT | Qt::Key_Left),
         QStyle::SP_ArrowLeft, [this] { ShiftPattern(-1, 0); });
    make(AShiftRight, "AShiftRight", tr("Сдвинуть в&право"), QKeySequence(Qt::ALT | Qt::Key_Right),
         QStyle::SP_ArrowRight, [this] { ShiftPattern(1, 0); });
    make(AShiftUp, "AShiftUp", tr("Сдвинуть вв&ерх"), QKeySequence(Qt::ALT | Qt::Key_Up),
         QStyle::SP_ArrowUp, [this] { ShiftPattern(0, -1); });
    make(AShiftDown, "AShiftDown", tr("Сдвинуть в&низ"), QKeySequence(Qt::ALT | Qt::Key_Down),
         QStyle::SP_ArrowDown, [this] { ShiftPattern(0, 1); });

    make(AAddPhotos, "AAddPhotos", tr("&Добавить фотографии…"), QKeySequence(Qt::CTRL | Qt::Key_I),
         QStyle::SP_FileDialogNewFolder, [this] { AddPhotos(); });
    make(ARemovePhoto, "ARemovePhoto", tr("&Убрать фотографию"),
         QKeySequence(Qt::CTRL | Qt::Key_Delete), QStyle::SP_TrashIcon,
         [this] { FPhotos->RemovePhoto(); });
    // The step counts places in the list: -1 moves the photo towards the start, 1 towards the end.
    make(APhotoUp, "APhotoUp", tr("&Раньше"), QKeySequence(Qt::CTRL | Qt::Key_Up),
         QStyle::SP_ArrowUp, [this] { FPhotos->MovePhoto(-1); });
    make(APhotoDown, "APhotoDown", tr("&Позже"), QKeySequence(Qt::CTRL | Qt::Key_Down),
         QStyle::SP_ArrowDown, [this] { FPhotos->MovePhoto(1); });
    make(AThumbnailPicture, "AThumbnailPicture", tr("Своя картинка &значка…"), {}, none,
         [this] { ChooseThumbnailPicture(); });
    make(AResetCounts, "AResetCounts", tr("&Число частей по умолчанию"), {}, none,
         [this] { FDocument->ResetFigureCounts(); });

    make(ADeal, "ADeal", tr("&Раздать уровень"), QKeySequence(Qt::Key_F5), QStyle::SP_BrowserReload,
         [this] { FTrial->Deal(); });
    // The folder is looked up at each call of the command, so the message shows the one in force
    // then.
    make(ASetFolder, "ASetFolder", tr("&Где лежат наборы"), {}, none, [this] {
        Tell(tr("Игра показывает наборы из папки\n%1\nпосле своих двенадцати, по порядку имён "
                "файлов. Новый набор сохраняется туда.")
                 .arg(QDir::toNativeSeparators(PlayerSets::Folder())));
    });
    make(AAbout, "AAbout", tr("&О программе"), {}, none, [this] { ShowAbout(); });
}

// Menus and toolbar do not own the actions, which belong to the form. That is why ANew or ADeal
// can stand in both.
void TEditorForm::CreateMenus() {
    QMenu* file = menuBar()->addMenu(tr("&Файл"));
    file->addActions({ANew, AOpen, ASave, ASaveAs});
    file->addSeparator();
    file->addAction(AAlternateKey);
    file->addSeparator();
    file->addAction(AQuit);
    QMenu* edit = menuBar()->addMenu(tr("П&равка"));
    edit->addActions({AUndo, ARedo});
    QMenu* pattern = menuBar()->addMenu(tr("&Узор"));
    pattern->addAction(AClearPattern);
    pattern->addSeparator();
    pattern->addActions({AShiftLeft, AShiftRight, AShiftUp, AShiftDown});
    QMenu* photos = menuBar()->addMenu(tr("Фот&ографии"));
    photos->addActions({AAddPhotos, ARemovePhoto, APhotoUp, APhotoDown});
    photos->addSeparator();
    photos->addActions({AThumbnailPicture, AResetCounts});
    QMenu* trial = menuBar()->addMenu(tr("&Проба"));
    trial->addAction(ADeal);
    QMenu* help = menuBar()->addMenu(tr("&Справка"));
    help->addActions({ASetFolder, AAbout});

    QToolBar* tools = addToolBar(tr("Главная"));
    // QMainWindow tells toolbars apart by object name when it saves and restores its state.
    tools->setObjectName(QStringLiteral("MainToolBar"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addActions({ANew, AOpen, ASave});
    tools->addSeparator();
    tools->addActions({AAddPhotos, ARemovePhoto});
    tools->addSeparator();
    tools->addAction(ADeal);
    // The button that shows the commands a narrow window leaves out, named for a screen reader.
    if (auto* more = tools->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("Другие команды"));
}

// Works everything out anew from the selection, the document and the undo stack, keeping nothing
// between calls. It can therefore run after any change, and has to run after one that touches
// these three.
void TEditorForm::UpdateCommands() {
    const int index = FPhotos->CurrentPhoto();
    const int photos = FDocument->State().PhotoCount();
    ARemovePhoto->setEnabled(index >= 0);
    APhotoUp->setEnabled(index > 0);
    // With three photos, index 2 gives 3 < 3 and the last cannot go down. The first test is needed
    // too: with nothing selected, -1 + 1 = 0 would pass the second.
    APhotoDown->setEnabled(index >= 0 && index + 1 < photos);
    AResetCounts->setEnabled(photos > 0);
    const bool cells = FDocument->State().CellCount() > 0;
    // Clearing and shifting need at least one cell. A pattern already at the edge keeps its shifts
    // enabled; ShiftPattern answers that case with a message.
    AClearPattern->setEnabled(cells);
    for (QAction* a : {AShiftLeft, AShiftRight, AShiftUp, AShiftDown})
        a->setEnabled(cells);
    const QUndoStack* undo = FDocument->UndoStack();
    AUndo->setEnabled(undo->canUndo());
    // The text names the step that would be undone. With an empty stack it goes back to the bare
    // word, or the name of the last step would stay in the menu.
    AUndo->setText(undo->canUndo() ? tr("&Отменить %1").arg(undo->undoText()) : tr("&Отменить"));
    ARedo->setEnabled(undo->canRedo());
    ARedo->setText(undo->canRedo() ? tr("&Повторить %1").arg(undo->redoText()) : tr("&Повторить"));
}

void TEditorForm::ShowAbout() {
    // With a hook set, the title goes to it and no window opens. The box below would block in exec
    // until somebody closed it.
    if (MessageHook) {
        MessageHook(tr("О программе"), QMessageBox::Ok);
        return;
    }
    QMessageBox about(this);
    about.setWindowTitle(tr("О программе"));
    // Called without a size, the icon is drawn at 64 pixels.
    about.setIconPixmap(QPixmap::fromImage(EditorIconImage()));
    about.setText(tr("<b>Мастерская наборов</b><br>Наборы фотографий для игры «Тессарин»: "
                     "узор, фотографии, значок и число частей каждого уровня."));
    about.setInformativeText(
        tr("Версия %1. Сделано командой Тессарина.").arg(QApplication::applicationVersion()));
    about.exec();
}

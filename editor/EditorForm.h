// SPDX-License-Identifier: GPL-3.0-or-later
// The set editor's window and the commands its menus and toolbar run
#pragma once

#include "editor/PictureImport.h"
#include "editor/PictureReader.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QLabel;
class QTabWidget;
class TLevelsTab;
class TPatternSide;
class TPhotosTab;
class TSetDocument;
class TThumbnailTab;
class TTrialTab;

// The questions the editor asks through a file dialog.
enum class TFileQuestion { OpenSet, SaveSet, AddPhotos, ThumbnailPicture };

// The set workshop's window: the pattern side on the left; the photos, the thumbnail, the
// levels and a trial deal on tabs to the right. It runs the menus' commands and the files'
// coming and going; each side and tab keeps its own widgets up to date with the document.
class TEditorForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TEditorForm(QWidget* parent = nullptr);
    ~TEditorForm() override;

    TSetDocument* Document() const { return FDocument; }

    // Commands, as the menus and the toolbar run them. Each reports a refusal in a message.
    bool NewSet();
    bool OpenSet();
    bool OpenSetFile(const QString& fileName);
    bool SaveSet();
    bool SaveSetAs();
    bool SaveSetTo(const QString& fileName);
    void AddPhotos();
    void AddPhotoFiles(const QStringList& fileNames);
    void ChooseThumbnailPicture();
    void ShiftPattern(int dx, int dy);
    // A new name in the player set folder for a set saved for the first time.
    QString SuggestedFileName() const;

    // Seams for tests: a file dialog answered by the hook (an empty list is "cancel"), and
    // every message box answered by the other (it gets the text and the buttons offered).
    std::function<QStringList(TFileQuestion question, const QString& folder,
                              const QString& suggested)>
        FileDialogHook;
    std::function<QMessageBox::StandardButton(const QString& text,
                                              QMessageBox::StandardButtons buttons)>
        MessageHook;
    // Reads each picture instead of PhotoFit::ReadSourceFile, on the reading thread.
    TPictureReader::TRead PictureReadHook;

    TPatternSide* PatternSide() const { return FPatternSide; }
    TPhotosTab* Photos() const { return FPhotos; }
    TLevelsTab* Levels() const { return FLevels; }
    TTrialTab* Trial() const { return FTrial; }
    QTabWidget* Tabs() const { return FTabs; }
    QLabel* ScaleNote() const { return FStatusScale; }

    QAction* ANew = nullptr;
    QAction* AOpen = nullptr;
    QAction* ASave = nullptr;
    QAction* ASaveAs = nullptr;
    QAction* AAlternateKey = nullptr;
    QAction* AUndo = nullptr;
    QAction* ARedo = nullptr;
    QAction* AQuit = nullptr;
    QAction* AClearPattern = nullptr;
    QAction* AShiftLeft = nullptr;
    QAction* AShiftRight = nullptr;
    QAction* AShiftUp = nullptr;
    QAction* AShiftDown = nullptr;
    QAction* AAddPhotos = nullptr;
    QAction* ARemovePhoto = nullptr;
    QAction* APhotoUp = nullptr;
    QAction* APhotoDown = nullptr;
    QAction* AThumbnailPicture = nullptr;
    QAction* AResetCounts = nullptr;
    QAction* ADeal = nullptr;
    QAction* ASetFolder = nullptr;
    QAction* AAbout = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Pictures dropped on the window become photos; a set file dropped on it is opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();

    void Tell(const QString& text);
    QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons);
    QStringList AskFiles(TFileQuestion question, const QString& folder, const QString& suggested);
    // True when the changes are saved, or may go.
    bool MayDiscard();

    void UpdateTitle();
    void UpdateStatus();
    // The status bar's word on an enlarged photo or thumbnail, for the tab shown.
    void UpdateScaleNote();
    // Which commands may run now, and what undo and redo would undo and redo.
    void UpdateCommands();
    void ShowAbout();

    TSetDocument* FDocument;
    TPictureImport FPictures{this};
    TPatternSide* FPatternSide = nullptr;
    QTabWidget* FTabs = nullptr;
    TPhotosTab* FPhotos = nullptr;
    TThumbnailTab* FThumbnail = nullptr;
    TLevelsTab* FLevels = nullptr;
    TTrialTab* FTrial = nullptr;
    QLabel* FStatusCells = nullptr;
    QLabel* FStatusPhotos = nullptr;
    QLabel* FStatusCell = nullptr;
    QLabel* FStatusScale = nullptr;
};

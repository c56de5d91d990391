// SPDX-License-Identifier: GPL-3.0-or-later
// The set editor's window and the commands its menus and toolbar run
#pragma once

#include "editor/PictureReader.h"
#include "game/GameBoard.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TBoardView;
class TCropView;
class TPatternBoard;
class TTrialBoard;
class TSetDocument;

// The questions the editor asks through a file dialog.
enum class TFileQuestion { OpenSet, SaveSet, AddPhotos, ThumbnailPicture };

// The set workshop's window: the pattern board on the left; the photos, the thumbnail, the
// levels and a trial deal on tabs to the right.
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
    void RemovePhoto();
    void MovePhoto(int step);
    void ChooseThumbnailPicture();
    void ShiftPattern(int dx, int dy);
    // Deals the level chosen in the trial tab; the other the given level.
    void DealTrial();
    void DealTrial(int level);
    int CurrentPhoto() const;
    void SelectPhoto(int index);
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

    TPatternBoard* PatternBoard() const { return FPatternBoard; }
    TTrialBoard* TrialBoard() const { return FTrialBoard; }
    const TGameBoard& Trial() const { return FTrial; }
    QPushButton* TrialAgain() const { return FTrialAgain; }
    QLabel* TrialInfo() const { return FTrialInfo; }
    TCropView* PhotoCrop() const { return FPhotoCrop; }
    TCropView* ThumbnailCrop() const { return FThumbnailCrop; }
    QTabWidget* Tabs() const { return FTabs; }
    QTableWidget* LevelTable() const { return FLevelTable; }
    QListWidget* PhotoList() const { return FPhotoList; }
    QComboBox* TrialLevel() const { return FTrialLevel; }
    QLabel* PatternInfo() const { return FPatternInfo; }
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
    QWidget* CreatePatternSide();
    QWidget* CreatePhotosTab();
    QWidget* CreateThumbnailTab();
    QWidget* CreateLevelsTab();
    QWidget* CreateTrialTab();

    void Tell(const QString& text);
    // Why a level usually deals one piece more than it asks for (the trial and the levels tab).
    static QString CutNote();
    QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons);
    QStringList AskFiles(TFileQuestion question, const QString& folder, const QString& suggested);
    // True when the changes are saved, or may go.
    bool MayDiscard();
    // Reads the pictures off this thread, showing progress (with a way to cancel) when it
    // takes more than a moment. False when the author cancelled; nothing is read then.
    bool ReadPictures(const QStringList& fileNames, const QString& label,
                      std::vector<TPictureRead>& read);

    // The trial has nothing dealt: a new set or another one.
    void ForgetTrial();
    void UpdateTitle();
    void UpdatePattern();
    void UpdatePhotos();
    void UpdatePhotoView();
    // The photo list's line for a photo: its number, name and any enlargement.
    void DescribePhotoItem(int index);
    // The status bar's word on an enlarged photo or thumbnail, for the tab shown.
    void UpdateScaleNote();
    void UpdateThumbnail();
    void UpdateLevels();
    void UpdateCounts();
    void UpdateCommands();
    void UpdateUndo();
    void ShowSetFolder();
    // Where photos are looked for: the folder of the last ones, else the desktop's pictures.
    QString PictureFolder() const;
    void ShowAbout();

    TSetDocument* FDocument;
    TGameBoard FTrial;
    TPatternBoard* FPatternBoard = nullptr;
    QLabel* FPatternInfo = nullptr;
    QTabWidget* FTabs = nullptr;
    QListWidget* FPhotoList = nullptr;
    TCropView* FPhotoCrop = nullptr;
    QLabel* FPhotoInfo = nullptr;
    QLabel* FPhotoResult = nullptr;
    QComboBox* FThumbnailSource = nullptr;
    TCropView* FThumbnailCrop = nullptr;
    QLabel* FThumbnailResult = nullptr;
    QLabel* FThumbnailInfo = nullptr;
    QTableWidget* FLevelTable = nullptr;
    QComboBox* FTrialLevel = nullptr;
    TTrialBoard* FTrialBoard = nullptr;
    QLabel* FTrialInfo = nullptr;
    QPushButton* FTrialAgain = nullptr;
    int FTrialDealt = 0; // the level dealt last
    QLabel* FStatusCells = nullptr;
    QLabel* FStatusPhotos = nullptr;
    QLabel* FStatusCell = nullptr;
    QLabel* FStatusScale = nullptr;
    QString FPictureFolder;
    // Pictures are being read: the commands that read more wait, the window stays open.
    bool FReading = false;
};

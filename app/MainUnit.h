// SPDX-License-Identifier: GPL-3.0-or-later
// The game window, which presents the board's state and forwards the player's input to it
#pragma once

#include "app/Catalogue.h"
#include "boardview/PlayBoard.h"
#include "game/GameBoard.h"
#include "game/GameCourse.h"
#include "model/HData.h"

#include <QImage>
#include <QMainWindow>
#include <QRect>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QScrollArea;
class QUrl;
class TAboutForm;
class TImage;
class TLanguageMenu;
class TWindowDialogs;
class TProgressKeeper;
class TRulesViewer;
class TSetLoader;
class TZoomControl;

// The game window: owns every piece of game state; the board's state and rules come from
// TGameBoard, and the window presents them and forwards the player's input to them.
class TMainForm : public QMainWindow, public TGameBoard {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* owner = nullptr);
    // With the reading of the set files already under way (TCatalogue::ReadFiles), so that it
    // can start before the application object; the progress file perhaps read once the window
    // is first painted (TProgressKeeper).
    TMainForm(QWidget* owner, std::unique_ptr<TSetLoader> sets, bool progressWhenShown = false);
    ~TMainForm() override;

    // Designed components, in declaration order (CreateDesignedForm and CreateMenu make them).
    TImage* FishkaImage = nullptr;
    QFrame* AreaPanel = nullptr;
    TPlayBoard* AreaImage = nullptr;
    QFrame* GirlPanel = nullptr;
    TImage* GirlImage = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* N1 = nullptr;
    QAction* NNewGame = nullptr;
    QMenu* NHelp = nullptr;
    QAction* NAbout = nullptr;
    QAction* NLose = nullptr;
    QMenu* NView = nullptr;
    QAction* NSample = nullptr;
    QAction* NOffOnPhoto = nullptr;
    QAction* NNextPhoto = nullptr;
    QAction* NPrevPhoto = nullptr;
    QAction* N2 = nullptr;
    QAction* NExit = nullptr;
    TCatalogue* IntroBox = nullptr;
    QAction* NRules = nullptr;

    // Added to the designed menu: "Отменить ход" and "Вернуть ход" in "Игра" after
    // "Автосборка", "Подсказка" in "Вид".
    QAction* NUndo = nullptr;
    QAction* NRedo = nullptr;
    QAction* NHint = nullptr;
    // Added to "Вид": "Язык", the shipped languages each in its own name (Languages' menu).
    QMenu* NLanguage = nullptr;
    // Added to "Вид" (ZoomControl's): "Масштаб", its steps and the keys Ctrl+Plus, Ctrl+Minus
    // and Ctrl+0, and "Контрастный вид".
    QMenu* NZoom = nullptr;
    QAction* NZoomIn = nullptr;
    QAction* NZoomOut = nullptr;
    QAction* NZoomScreen = nullptr;
    QAction* NContrast = nullptr;
    // Added to "Игра" after "Вернуть ход" (ProgressKeeper's): "Начать набор заново", "Рекорды"
    // and the checkable "Запоминать успехи".
    QAction* NStartOver = nullptr;
    QAction* NRecords = nullptr;
    QAction* NRemember = nullptr;

    // Game state of the window besides the board's (the board's is TGameBoard's, game/).
    POrderList<HData> Sets{100};
    std::int32_t CurrentSet = 0;
    // The course of the game (game/GameCourse.h): the phase, the chosen set and its progress,
    // what may be used. IntroClick, LevelWon and the photo commands copy its answers into
    // CurrentSet and the chosen set's Level and PhotoIndex.
    TGameCourse Course{*this};
    POrderList<QObject*> Thumbnails{100};
    HScrambleKey AlternateKey;

    // Choosing a set: the catalogue (IntroBox) loaded from the set files, whose reading starts
    // before the window is built, and a thumbnail chosen.
    void LoadCatalogue();
    void IntroClick(QObject* sender);
    // A set file named on the command line: added to the catalogue for this run, after the
    // player's sets, and opened at its first level as a click on its thumbnail would. A file
    // that does not load raises, with the loader's reason, for the error box.
    void OpenSetFile(const std::string& fileName);

    // The course of a game, and the sample.
    void NNewGameClick(QObject* sender);
    void StartLevel();
    void LevelWon();
    void NLoseClick(QObject* sender);
    void NSampleClick(QObject* sender);
    // After a level could not be dealt: the board disabled and empty, nothing to win.
    void LeaveBoardEmpty();
    // A step of the course, shown: the commands it allows and the board it shows.
    void ShowCourse(const POrderList<HFigura>& shown);

    // The board on the window: AreaImage draws it and shows each step of play, repainting only
    // what the step changed; its mouse comes through the handlers.
    void DrawBoard(const POrderList<HFigura>& figures);
    void DrawFigure(const HFigura& figure);
    void AreaImageMouseDown(QObject* sender, TMouseButton button, int x, int y);
    void AreaImageMouseMove(QObject* sender, int x, int y);
    void AreaImageMouseUp(QObject* sender, TMouseButton button, int x, int y);

    // Play beyond the mouse drag: the history of moves and the hint (the keyboard: event).
    void NUndoClick(QObject* sender);
    void NRedoClick(QObject* sender);
    void NHintClick(QObject* sender);

    // The player's progress across runs (app/ProgressKeeper.h), the zoom and high-contrast
    // look (app/ZoomControl.h) and the language menu (app/LanguageMenu.h), the window's own.
    TProgressKeeper* ProgressKeeper = nullptr;
    TZoomControl* ZoomControl = nullptr;
    TLanguageMenu* Languages = nullptr;

    // The photo panel.
    void NOffOnPhotoClick(QObject* sender);
    void NNextPhotoClick(QObject* sender);
    void NPrevPhotoClick(QObject* sender);
    // The photo shown, named for a screen reader: set, number, earned or not.
    void ShowPhoto(const HPicture& photo);

    // A language chosen in the menu applies at once to every text of the game's windows
    // (RetranslateTexts), and LanguageChosen (set by the program, to remember it) hears it.
    std::function<void(const QString& code)> LanguageChosen;

    // Help, the About box and the exit command.
    void NRulesClick(QObject* sender);
    // The rules page in a window of the game's own, for when the desktop cannot open it.
    TRulesViewer* RulesViewer = nullptr;
    // Hands the page to the desktop's viewer and answers whether it took it; unset, that is
    // the desktop's opener (desktop/Opener.h), which may answer later. A test may set it.
    std::function<bool(const QUrl& page)> DesktopOpener;
    void NAboutClick(QObject* sender);
    void NExitClick(QObject* sender);
    // Every message to the player, and the About box (app/Dialogs.h).
    TWindowDialogs* Dialogs = nullptr;

    // Client widths of the window with and without the photo panel.
    static constexpr int WideClientWidth = 718;
    static constexpr int NarrowClientWidth = 409;
    static constexpr int ClientHeight = 456;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    // Every command, the board's input included, enabled as the flow says.
    void UpdateCommands();

    // Building the window: the designed form, its board's events bound to the handlers, and
    // the menu.
    void CreateDesignedForm();
    void CreateMenu();
    // Every text of the window in the language now installed.
    void RetranslateTexts();
    bool PhotoPanelShown = true;
    std::unique_ptr<TSetLoader> PendingSets;
};

extern TMainForm* MainForm;

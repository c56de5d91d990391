// SPDX-License-Identifier: GPL-3.0-or-later
// The game window, which presents the board's state and forwards the player's input to it
#pragma once

#include "boardview/BoardDrawing.h"
#include "boardview/BoardInput.h"
#include "game/GameBoard.h"
#include "game/LevelFlow.h"
#include "model/HData.h"

#include <QImage>
#include <QKeySequence>
#include <QList>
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
class QTextBrowser;
class QTimer;
class QUrl;
class TAboutForm;
class TBoardImage;
class TImage;
class TMessageDialog;
class TSetLoader;

// The game window: owns every piece of game state; the board's state and rules come from
// TGameBoard, and the window presents them and forwards the player's input to them.
class TMainForm : public QMainWindow, public TGameBoard {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* owner = nullptr);
    // With the reading of the set files already under way (ReadCatalogueFiles), so that it
    // can start before the application object.
    TMainForm(QWidget* owner, std::unique_ptr<TSetLoader> sets);
    ~TMainForm() override;

    // Designed components, in declaration order (MainUnit.cpp builds them and the menu).
    TImage* FishkaImage = nullptr;
    QFrame* AreaPanel = nullptr;
    TBoardImage* AreaImage = nullptr;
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
    QScrollArea* IntroBox = nullptr;
    QAction* NRules = nullptr;

    // Added to the designed menu: "Отменить ход" and "Вернуть ход" in "Игра" after
    // "Автосборка", "Подсказка" in "Вид".
    QAction* NUndo = nullptr;
    QAction* NRedo = nullptr;
    QAction* NHint = nullptr;

    // Game state of the window besides the board's (the board's is TGameBoard's, game/).
    POrderList<HData> Sets{100};
    // The course of the game (game/LevelFlow.h): the phase, the chosen set, what may be used.
    TLevelFlow Flow;
    std::int32_t& CurrentSet = Flow.CurrentSet;
    POrderList<QObject*> Thumbnails{100};
    HScrambleKey AlternateKey;

    // Catalogue (Catalogue.cpp). The set files in the catalogue's order; reading them starts
    // before the window is built, and LoadCatalogue takes what was read.
    static std::vector<std::string> CatalogueFiles();
    static std::unique_ptr<TSetLoader> ReadCatalogueFiles();
    void StartLoadingCatalogue();
    void LoadCatalogue();
    void IntroClick(QObject* sender);
    // A thumbnail's tooltip: a shipped set's photos and pattern size, a player's set's file.
    static QString DesignedSetTip(const HData& set);
    static QString PlayerSetTip(const HData& set);
    static void ReportNoDesignedSets();
    // One more thumbnail, last in the catalogue, for the set moved in; FitCatalogue makes
    // room for the thumbnails added.
    TImage* AddThumbnail(HData&& set, const QString& name, const QString& tip, QImage decoded = {});
    void FitCatalogue();
    // The window shows once this many files are read; the others join the catalogue, in
    // its order, from the event loop.
    static constexpr std::size_t ShownAtOnce = 120;
    void AddLoadedSets(std::size_t waitFor);
    bool CatalogueLoading() const { return PendingSets != nullptr; }
    QTimer* CatalogueTimer = nullptr;
    std::size_t CatalogueNext = 0;
    std::size_t CatalogueDesignedLoaded = 0;
    // A set file named on the command line: added to the catalogue for this run, after the
    // player's sets, and opened at its first level as a click on its thumbnail would. A file
    // that does not load raises, with the loader's reason, for the error box.
    void OpenSetFile(const std::string& fileName);

    // Level flow (LevelFlow.cpp; the sample, Sample.cpp).
    void NNewGameClick(QObject* sender);
    void StartLevel();
    void LevelWon();
    void NLoseClick(QObject* sender);
    void NSampleClick(QObject* sender);
    // After a level could not be dealt: the board disabled and empty, nothing to win.
    void LeaveBoardEmpty();
    // An event of the flow, shown: the commands it allows and the board it shows.
    void Advance(TFlowEvent event, const POrderList<HFigura>& shown);

    // The board on the window: drawing and the mouse (Board.cpp).
    void DrawBoard(const POrderList<HFigura>& figures);
    void DrawFigure(const HFigura& figure);
    // Repainting part of the board: whatever changes marks the board pixels it changes
    // (a figure's cells before and after, the rectangle of a mark that comes or goes), and
    // UpdateBoard then paints just those parts anew from the figures and puts them on the
    // screen, with the pixels that DrawBoard would give.
    void InvalidateBoard(const QRegion& pixels);
    void InvalidateFigure(const HFigura& figure);
    void UpdateBoard(const POrderList<HFigura>& figures);
    void AreaImageMouseDown(QObject* sender, TMouseButton button, int x, int y);
    void AreaImageMouseMove(QObject* sender, int x, int y);
    void AreaImageMouseUp(QObject* sender, TMouseButton button, int x, int y);
    // delta as the wheel reports it: eighths of a degree, positive away from the player.
    void AreaImageMouseWheel(QObject* sender, int x, int y, int delta);

    // Play beyond the mouse drag (KeysAndMarks.cpp): the history of moves, the hint, the keyboard.
    void NUndoClick(QObject* sender);
    void NRedoClick(QObject* sender);
    void NHintClick(QObject* sender);
    // A key during play or in the catalogue; true when it was the board's or the catalogue's.
    bool PlayKey(int key, Qt::KeyboardModifiers modifiers);
    // The thumbnail with the keyboard's focus frame, or -1 before the keyboard moved it.
    std::int32_t CatalogueFocus = -1;

    // Marks over the board, drawn by DrawBoard from the board's state (RefusedMarkShown,
    // HintShown) whenever it draws the board's figures: a refused drop's place for a moment,
    // and the hinted place for a while. The timers end them; a test calls the End...
    // operations instead of waiting.
    static constexpr int RefusedMarkMs = BoardInput::RefusedMarkMs;
    static constexpr int HintMarkMs = BoardInput::HintMarkMs;
    QTimer* RefusedTimer = nullptr;
    QTimer* HintTimer = nullptr;
    void EndRefusedMark();
    void EndHintMark();
    // The board pixels each mark covers (empty when it is not shown), for a repaint of only
    // what changed: the refused place, the hinted place, the selected figure.
    QRect RefusedMarkRect() const;
    QRect HintMarkRect() const;
    QRect SelectionRect() const;
    QList<QRect> MarkRects() const;

    // Photo panel (PhotoPanel.cpp).
    void NOffOnPhotoClick(QObject* sender);
    void NNextPhotoClick(QObject* sender);
    void NPrevPhotoClick(QObject* sender);
    void ShowPhoto(const HPicture& photo);

    // Help (NRulesClick, Help.cpp) and the dialogs (Dialogs.cpp).
    void NRulesClick(QObject* sender);
    // The rules page in a window of the game's own, for when the desktop cannot open it.
    void ShowRules(const QString& page);
    QTextBrowser* RulesViewer = nullptr;
    // Hands the page to the desktop's viewer and answers whether it took it; unset, that is
    // the desktop's opener (desktop/Opener.h), which may answer later. A test may set it.
    std::function<bool(const QUrl& page)> DesktopOpener;
    void NAboutClick(QObject* sender);
    // The one About box, made the first time it is needed (AboutForm refers to it from then).
    TAboutForm* AboutBox();
    void NExitClick(QObject* sender);

    // Every message to the player goes through here (Dialogs.cpp). A test may set MessageHook to
    // answer instead of a person: it gets the text and the dialog that would be shown modally.
    void ShowMessage(const QString& text, QWidget* owner);
    std::function<void(const QString& text, TMessageDialog& dialog)> MessageHook;

    // Client widths of the window with and without the photo panel.
    static constexpr int WideClientWidth = 718;
    static constexpr int NarrowClientWidth = 409;
    static constexpr int ClientHeight = 456;

    // The widget that holds the keyboard for the board and the catalogue, whichever is shown;
    // it has it again after every menu, dialog and window switch.
    QWidget* KeyboardHome() const;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The board's drawing within an area of board pixels (Board.cpp); the board in play is
    // drawn by BoardDrawing::PaintPlay, with its marks.
    bool BoardCanvasReady() const;
    void PaintBoardArea(const POrderList<HFigura>& figures, const QRect& area);
    void DrawFigure(const HFigura& figure, const QRect& area);
    QRegion BoardDirty;
    // The list the board was last drawn from: marks and steps of play are shown only while
    // it is BoardFigures, not over the sample or a message's board.
    const POrderList<HFigura>* FShownFigures = nullptr;
    // What a step of play changed, shown: the board pixels it touched repainted (while the
    // board shows its figures), the marks' timers, the commands, and a won level.
    void ShowChange(const TBoardChange& change);
    // Every command, the board's input included, enabled as the flow says.
    void UpdateCommands();

    // Building the window (MainUnit.cpp).
    void CreateDesignedForm();
    void CreateMenu();
    QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption, int key,
                         void (TMainForm::*handler)(QObject*));
    QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption,
                         const QList<QKeySequence>& keys, void (TMainForm::*handler)(QObject*));
    bool PhotoPanelShown = true;
    std::unique_ptr<TSetLoader> PendingSets;
    TAboutForm* FAboutBox = nullptr; // a child of the window

    // Play (KeysAndMarks.cpp).
    void CreatePlay();
    const BoardDrawing::TPlayTiles& PlayTiles(int ratio);
    // The level is won, given up or left: nothing held, selected or marked any more.
    void LeavePlay();
    bool BoardKey(int key, Qt::KeyboardModifiers modifiers);
    bool CatalogueKey(int key);
    void SetCatalogueFocus(std::int32_t index);
    BoardDrawing::TPlayTiles FPlayTiles;
};

extern TMainForm* MainForm;
extern TAboutForm* AboutForm;

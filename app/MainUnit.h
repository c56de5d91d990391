#pragma once

#include "game/GameBoard.h"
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
class TGraphic;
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
    std::int32_t CurrentSet = 0;
    POrderList<QObject*> Thumbnails{100};
    HScrambleKey AlternateKey;

    // Catalogue (Catalogue.cpp). The set files in the catalogue's order; reading them starts
    // before the window is built, and LoadCatalogue takes what was read.
    static std::vector<std::string> CatalogueFiles();
    static std::unique_ptr<TSetLoader> ReadCatalogueFiles();
    void StartLoadingCatalogue();
    void LoadCatalogue();
    void IntroClick(QObject* sender);

    // Level flow (LevelFlow.cpp; the sample, Sample.cpp).
    void NNewGameClick(QObject* sender);
    void StartLevel();
    void LevelWon();
    void NLoseClick(QObject* sender);
    void NSampleClick(QObject* sender);
    // After a level could not be dealt: the board disabled and empty, nothing to win.
    void LeaveBoardEmpty();

    // The board on the window: drawing and the mouse (Board.cpp).
    void DrawBoard(const POrderList<HFigura>& figures);
    void DrawFigure(const HFigura& figure);
    // Repainting part of the board: whatever changes marks the board pixels it changes
    // (a figure's cells before and after, the rectangle of a mark that comes or goes), and
    // UpdateBoard then paints just those parts anew from the figures and puts them on the
    // screen, with the pixels that DrawBoard would give.
    void InvalidateBoard(const QRect& pixels);
    void InvalidateFigure(const HFigura& figure);
    void UpdateBoard(const POrderList<HFigura>& figures);
    void AreaImageMouseDown(QObject* sender, TMouseButton button, int x, int y);
    void AreaImageMouseMove(QObject* sender, int x, int y);
    void AreaImageMouseUp(QObject* sender, TMouseButton button, int x, int y);
    // delta as the wheel reports it: eighths of a degree, positive away from the player.
    void AreaImageMouseWheel(QObject* sender, int x, int y, int delta);

    // Play beyond the mouse drag (Play.cpp): the history of moves, the hint, the keyboard.
    void NUndoClick(QObject* sender);
    void NRedoClick(QObject* sender);
    void NHintClick(QObject* sender);
    // A key during play or in the catalogue; true when it was the board's or the catalogue's.
    bool PlayKey(int key, Qt::KeyboardModifiers modifiers);
    // The thumbnail with the keyboard's focus frame, or -1 before the keyboard moved it.
    std::int32_t CatalogueFocus = -1;

    // Marks over the board, drawn by DrawBoard from this state whenever it draws the board's
    // figures: a refused drop's place for a moment, and the hinted place for a while. The
    // timers end them; a test calls the End... operations instead of waiting.
    static constexpr int RefusedMarkMs = 200;
    static constexpr int HintMarkMs = 1500;
    QTimer* RefusedTimer = nullptr;
    QTimer* HintTimer = nullptr;
    bool RefusedMarkShown() const { return FRefusedFigure >= 0; }
    bool HintShown() const { return !FHintPlace.empty(); }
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
    void ShowPhoto(TGraphic* photo);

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

protected:
    bool event(QEvent* event) override;

private:
    // The board's drawing within an area of board pixels (Board.cpp). Marks drawn over the
    // figures go in DrawMarks, which paints them within the area only.
    bool BoardCanvasReady() const;
    void PaintBoardArea(const POrderList<HFigura>& figures, const QRect& area);
    void DrawFigure(const HFigura& figure, const QRect& area);
    void DrawMarks(const QRect& area);
    void ShowHeldFigureChange(const HFigura* figure, const QRect& before);
    QRegion BoardDirty;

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

    // Play (Play.cpp).
    void CreatePlay();
    void DrawBoardFigure(std::int32_t i, const QRect& area);
    const QImage& TilesFor(std::int32_t i, int ratio);
    // Shows what a drop did: the refused place, the board, the menu, and a won level.
    void FinishDrop(const TDropResult& drop);
    void ShowRefused(const TDropResult& drop);
    // Input ends the refused drop's moment at once; true when it was shown.
    bool DropRefusedMark();
    void ClearMarks();
    void UpdatePlayItems();
    bool BoardKey(int key, Qt::KeyboardModifiers modifiers);
    bool CatalogueKey(int key);
    void SetCatalogueFocus(std::int32_t index);
    std::int32_t FRefusedFigure = -1;
    std::vector<HPos> FRefusedPlace;
    std::vector<HPos> FRefusedCells;
    std::vector<HPos> FHintPlace;
    QImage FHeldTiles;
    QImage FSelectedTiles;
};

extern TMainForm* MainForm;
extern TAboutForm* AboutForm;

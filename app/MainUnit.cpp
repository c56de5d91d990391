// SPDX-License-Identifier: GPL-3.0-or-later
// Building the game window: its designed controls and menu, with the tiles painted meanwhile,
// and every text of it made anew in the language chosen
#include "app/MainUnit.h"
#include "app/AboutUnit.h"
#include "app/Application.h"
#include "app/BoardAccess.h"
#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/LanguageMenu.h"
#include "app/MenuItems.h"
#include "app/ProgressKeeper.h"
#include "app/RulesViewer.h"
#include "app/SetLoader.h"
#include "app/ZoomControl.h"
#include "boardview/ChipTiles.h"
#include "boardview/Look.h"
#include "desktop/Language.h"
#include "desktop/MenuFocus.h"
#include "desktop/Settings.h"
#include "platform/HighContrast.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTextBrowser>
#include <QUrl>

#include <future>
#include <system_error>

namespace {

// The tile strip for the screen the window will most likely open on, at the zoom chosen,
// drawn on another thread while the window is built; the window checks the size once it
// knows its screen.
std::future<QImage> StartPaintingTiles(double scale) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int ratio = TPlayBoard::CanvasRatioFor(screen ? screen->devicePixelRatio() : 1.0);
    const int tile = TPlayBoard::TilePixelsFor(scale, ratio);
    try {
        return std::async(std::launch::async, [tile] { return ChipTiles::PaintSized(tile); });
    } catch (const std::system_error&) { // no thread to be had
        return std::async(std::launch::deferred, [tile] { return ChipTiles::PaintSized(tile); });
    }
}

} // namespace

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* owner) : TMainForm(owner, nullptr) {}

TMainForm::TMainForm(QWidget* owner, std::unique_ptr<TSetLoader> sets, bool progressWhenShown)
    : QMainWindow(owner), PendingSets(std::move(sets)) {
    // The globals refer to the window while it is being built, as the handlers expect.
    MainForm = this;
    try {
        // What takes time but needs no widget runs beside the building of the window.
        Dialogs = new TWindowDialogs(this);
        ZoomControl = new TZoomControl(this);
        connect(ZoomControl, &TZoomControl::Rescaled, Dialogs, &TWindowDialogs::ForgetAboutBox);
        ProgressKeeper = new TProgressKeeper(this, Course, Sets, CurrentSet, progressWhenShown);
        connect(ProgressKeeper, &TProgressKeeper::LeavingLevel, this,
                [this] { AreaImage->Leave(); });
        connect(ProgressKeeper, &TProgressKeeper::StartedOver, this, [this] {
            const HData& set = Sets.Items(CurrentSet);
            ShowPhoto(set.Photos.Items(set.PhotoIndex));
            UpdateCommands();
            StartLevel();
        });
        Languages = new TLanguageMenu(this);
        connect(Languages, &TLanguageMenu::Chosen, this, [this](const QString& code) {
            RetranslateTexts();
            if (LanguageChosen)
                LanguageChosen(code);
        });
        // The player's choice, or else the system's (Windows' high-contrast setting).
        SetHighContrast(Settings::Value(QStringLiteral("highContrast"))
                            .toBool(HighContrastSetting::SystemAsks()));
        const double scale = ZoomControl->OpeningScale();
        std::future<QImage> tiles = StartPaintingTiles(scale);
        AlternateKey = AlternateKeyFromEnvironment();
        if (!PendingSets)
            PendingSets = TCatalogue::ReadFiles(AlternateKey);
        CreateDesignedForm();
        CreateMenu();
        MenuFocus::ReturnAfterMenus(MainMenu1, [this] { return centralWidget(); });
        QImage strip = tiles.get();
        AreaImage->SetScale(scale);
        if (strip.height() != AreaImage->TilePixels())
            strip = ChipTiles::PaintSized(AreaImage->TilePixels());
        AreaImage->SetTiles(strip);
        ZoomControl->ApplyScale(scale);
        // The About box is made when first asked for (NAboutClick).
        ProgressKeeper->StartRemembering();
        LoadCatalogue();
        NNewGameClick(this);
    } catch (...) {
        MainForm = nullptr;
        AboutForm = nullptr;
        throw;
    }
}

TMainForm::~TMainForm() {
    // The thumbnails and the About box are children of the window and go with it.
    EndDrag();
    if (MainForm == this)
        MainForm = nullptr;
    if (AboutForm && AboutForm->parent() == this)
        AboutForm = nullptr;
}

void TMainForm::CreateDesignedForm() {
    setObjectName(QStringLiteral("MainForm"));
    //: The game's name in capitals, in the script of the language ("TESSARIN" in Latin).
    setWindowTitle(tr("ТЕССАРИН"));
    // Fixed size: a title, the system menu, minimise and close, but nothing to fill the screen;
    // Windows also needs a frame that is not for resizing, or the title's double-click maximises.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ApplyClassicLook(this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(WideClientWidth, ClientHeight);
    // The keyboard's home, for the board and the catalogue alike, again after every menu,
    // dialog and window switch: its keys come up to the window's own handling (event). With no
    // widget holding the keyboard, the menu bar would keep it once lent (Alt, a menu closed by
    // Esc) and take Esc and Enter for itself.
    client->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(client);
    client->setFocus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    FishkaImage = new TImage(client);
    FishkaImage->setObjectName(QStringLiteral("FishkaImage"));
    FishkaImage->setGeometry(88, 104, 249, 49);
    FishkaImage->setVisible(false);

    AreaPanel = new QFrame(client);
    AreaPanel->setObjectName(QStringLiteral("AreaPanel"));
    AreaPanel->setGeometry(3, 0, 404, 454);
    AreaPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    AreaPanel->setLineWidth(2);

    // The board of this window's own rules, its events bound to the window's handlers.
    AreaImage = new TPlayBoard(*this, AreaPanel);
    AreaImage->setObjectName(QStringLiteral("AreaImage"));
    AreaImage->setGeometry(2, 2, BoardPixelWidth, BoardPixelHeight);
    AreaImage->setFocusPolicy(Qt::NoFocus);

    // The mouse reaches the designed handlers; what they start may fail: shown here, not
    // deep inside Qt.
    connect(AreaImage, &TPlayBoard::Pressed, this, [this](TMouseButton button, QPoint p) {
        TApplication::Guarded([&] { AreaImageMouseDown(AreaImage, button, p.x(), p.y()); });
    });
    connect(AreaImage, &TPlayBoard::Moved, this, [this](QPoint p) {
        TApplication::Guarded([&] { AreaImageMouseMove(AreaImage, p.x(), p.y()); });
    });
    connect(AreaImage, &TPlayBoard::Released, this, [this](TMouseButton button, QPoint p) {
        TApplication::Guarded([&] { AreaImageMouseUp(AreaImage, button, p.x(), p.y()); });
    });
    connect(AreaImage, &TPlayBoard::Wheeled, this, [this](QPoint p, int delta) {
        TApplication::Guarded([&] { AreaImage->Wheel(p, delta); });
    });
    // The figures are drawn through the designed DrawFigure, with the tiles FishkaImage holds.
    AreaImage->FigureDrawer = [this](const HFigura& figure) { DrawFigure(figure); };
    connect(AreaImage, &TPlayBoard::TilesPainted, FishkaImage, &TImage::SetImage);
    connect(AreaImage, &TPlayBoard::HistoryChanged, this, &TMainForm::UpdateCommands);
    connect(AreaImage, &TPlayBoard::Won, this, &TMainForm::LevelWon);
    // A screen reader hears each step: the board, its figures and the news (BoardAccess.h).
    TBoardAccess::Install();
    connect(AreaImage, &TPlayBoard::Stepped, this,
            [this](const TBoardChange& change) { TBoardAccess::Tell(AreaImage, change); });

    GirlPanel = new QFrame(client);
    GirlPanel->setObjectName(QStringLiteral("GirlPanel"));
    GirlPanel->setGeometry(411, 0, 305, 454);
    GirlPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    GirlPanel->setLineWidth(2);

    GirlImage = new TImage(GirlPanel);
    GirlImage->setObjectName(QStringLiteral("GirlImage"));
    GirlImage->setGeometry(2, 2, 301, 450);

    // Lies over the photo panel, in the same place, and hides it while visible.
    IntroBox = new TCatalogue(Sets, Thumbnails, AlternateKey, client);
    IntroBox->setObjectName(QStringLiteral("IntroBox"));
    IntroBox->setGeometry(411, 0, 305, 454);
    IntroBox->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    IntroBox->setFocusPolicy(Qt::NoFocus);
    IntroBox->setWidgetResizable(false);
    auto* content = new TScrollContent;
    content->setObjectName(QStringLiteral("IntroContent"));
    IntroBox->setWidget(content);
    IntroBox->raise();
    connect(IntroBox, &TCatalogue::Chosen, this, &TMainForm::IntroClick);
}

bool TMainForm::focusNextPrevChild(bool) {
    // Tab and Shift+Tab choose pieces; nothing else in the window takes the keyboard.
    return false;
}

void TMainForm::CreateMenu() {
    // Each item's handler, guarded, as a menu item calls it.
    const auto on = [this](void (TMainForm::*handler)(QObject*)) {
        return [this, handler](QObject* sender) { (this->*handler)(sender); };
    };
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    // "Игра" carries F9 in the design, but as a top-level menu it has no command: F9 does nothing.
    N1 = MainMenu1->addMenu(tr("Игра"));
    N1->setObjectName(QStringLiteral("N1"));
    NNewGame = AddMenuItem(this, N1, "NNewGame", tr("Новая"), 0, on(&TMainForm::NNewGameClick));
    NLose =
        AddMenuItem(this, N1, "NLose", tr("Автосборка"), Qt::Key_F8, on(&TMainForm::NLoseClick));
    NUndo = AddMenuItem(this, N1, "NUndo", tr("Отменить ход"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                        on(&TMainForm::NUndoClick));
    NUndo->setEnabled(false);
    NRedo = AddMenuItem(
        this, N1, "NRedo", tr("Вернуть ход"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
        on(&TMainForm::NRedoClick));
    NRedo->setEnabled(false);
    ProgressKeeper->CreateMenu(N1, IntroBox);
    NStartOver = ProgressKeeper->NStartOver;
    NRecords = ProgressKeeper->NRecords;
    NRemember = ProgressKeeper->NRemember;
    NExit = AddMenuItem(this, N1, "NExit", tr("Выход"), 0, on(&TMainForm::NExitClick));

    NView = MainMenu1->addMenu(tr("Вид"));
    NView->setObjectName(QStringLiteral("NView"));
    NSample = AddMenuItem(this, NView, "NSample", tr("Показать образец"), Qt::Key_F2,
                          on(&TMainForm::NSampleClick));
    NSample->setEnabled(false);
    NHint =
        AddMenuItem(this, NView, "NHint", tr("Подсказка"), Qt::Key_H, on(&TMainForm::NHintClick));
    NHint->setEnabled(false);
    N2 = NView->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    NOffOnPhoto = AddMenuItem(this, NView, "NOffOnPhoto", tr("Спрятать фото"), Qt::Key_Space,
                              on(&TMainForm::NOffOnPhotoClick));
    NNextPhoto = AddMenuItem(this, NView, "NNextPhoto", tr("Следующее фото"), Qt::Key_PageUp,
                             on(&TMainForm::NNextPhotoClick));
    NNextPhoto->setEnabled(false);
    NPrevPhoto = AddMenuItem(this, NView, "NPrevPhoto", tr("Предыдущее фото"), Qt::Key_PageDown,
                             on(&TMainForm::NPrevPhotoClick));
    NPrevPhoto->setEnabled(false);

    NHelp = MainMenu1->addMenu(tr("Помощь"));
    NHelp->setObjectName(QStringLiteral("NHelp"));
    NRules =
        AddMenuItem(this, NHelp, "NRules", tr("Правила"), Qt::Key_F1, on(&TMainForm::NRulesClick));
    NAbout = AddMenuItem(this, NHelp, "NAbout", tr("О программе"), 0, on(&TMainForm::NAboutClick));
    Languages->CreateMenu(NView);
    NLanguage = Languages->NLanguage;
    TZoomedWindow zoomed;
    zoomed.AreaPanel = AreaPanel;
    zoomed.AreaImage = AreaImage;
    zoomed.GirlPanel = GirlPanel;
    zoomed.GirlImage = GirlImage;
    zoomed.FishkaImage = FishkaImage;
    zoomed.IntroBox = IntroBox;
    zoomed.MenuBar = MainMenu1;
    zoomed.WideClientWidth = WideClientWidth;
    zoomed.NarrowClientWidth = NarrowClientWidth;
    zoomed.ClientHeight = ClientHeight;
    zoomed.PhotoPanelShown = [this] { return PhotoPanelShown; };
    ZoomControl->CreateMenu(NView, zoomed);
    NZoom = ZoomControl->NZoom;
    NZoomIn = ZoomControl->NZoomIn;
    NZoomOut = ZoomControl->NZoomOut;
    NZoomScreen = ZoomControl->NZoomScreen;
    NContrast = ZoomControl->NContrast;
}

void TMainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && MainMenu1)
        RetranslateTexts();
    QMainWindow::changeEvent(event);
}

void TMainForm::RetranslateTexts() {
    // The font follows the script of the language (CJK glyphs for Chinese and Japanese).
    ApplyClassicFont();
    setWindowTitle(tr("ТЕССАРИН"));
    N1->setTitle(tr("Игра"));
    NNewGame->setText(tr("Новая"));
    NLose->setText(tr("Автосборка"));
    NUndo->setText(tr("Отменить ход"));
    NRedo->setText(tr("Вернуть ход"));
    NStartOver->setText(tr("Начать набор заново"));
    NRecords->setText(tr("Рекорды"));
    NRemember->setText(tr("Запоминать успехи"));
    NExit->setText(tr("Выход"));
    NView->setTitle(tr("Вид"));
    NHint->setText(tr("Подсказка"));
    NOffOnPhoto->setText(PhotoPanelShown ? tr("Спрятать фото") : tr("Показать фото"));
    NNextPhoto->setText(tr("Следующее фото"));
    NPrevPhoto->setText(tr("Предыдущее фото"));
    Languages->Retranslate();
    ZoomControl->Retranslate();
    NHelp->setTitle(tr("Помощь"));
    NRules->setText(tr("Правила"));
    NAbout->setText(tr("О программе"));
    UpdateCommands(); // the sample's caption
    // Key names ("Пробел") are Qt's, translated whenever a menu is shown.
    IntroBox->RetranslateTips();
    // The About box is made again, in the new language, when next needed.
    Dialogs->ForgetAboutBox();
    if (RulesViewer)
        RulesViewer->Retranslate();
}

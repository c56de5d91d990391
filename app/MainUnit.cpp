// SPDX-License-Identifier: GPL-3.0-or-later
// Building the game window: its designed controls and menu, with the tiles painted meanwhile
#include "app/MainUnit.h"
#include "app/AboutUnit.h"
#include "app/Application.h"
#include "app/Controls.h"
#include "app/SetLoader.h"
#include "boardview/ChipTiles.h"
#include "boardview/Look.h"
#include "desktop/MenuFocus.h"
#include "desktop/Settings.h"
#include "platform/HighContrast.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>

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
TAboutForm* AboutForm = nullptr;

TMainForm::TMainForm(QWidget* owner) : TMainForm(owner, nullptr) {}

TMainForm::TMainForm(QWidget* owner, std::unique_ptr<TSetLoader> sets, bool progressWhenShown)
    : QMainWindow(owner), ProgressWhenShown(progressWhenShown), PendingSets(std::move(sets)) {
    // The globals refer to the window while it is being built, as the handlers expect.
    MainForm = this;
    try {
        // What takes time but needs no widget runs beside the building of the window.
        ZoomChoice = Zoom::Remembered();
        // The player's choice, or else the system's (Windows' high-contrast setting).
        SetHighContrast(Settings::Value(QStringLiteral("highContrast"))
                            .toBool(HighContrastSetting::SystemAsks()));
        const double scale = Zoom::OpeningScale(ZoomChoice);
        std::future<QImage> tiles = StartPaintingTiles(scale);
        AlternateKey = AlternateKeyFromEnvironment();
        if (!PendingSets)
            PendingSets = TCatalogue::ReadFiles(AlternateKey);
        CreateDesignedForm();
        CreateMenu();
        MenuFocus::ReturnAfterMenus(MainMenu1, [this] { return KeyboardHome(); });
        CreatePlay();
        QImage strip = tiles.get();
        AreaImage->SetScale(scale);
        if (strip.height() != AreaImage->TilePixels())
            strip = ChipTiles::PaintSized(AreaImage->TilePixels());
        AreaImage->SetTiles(strip);
        ApplyScale(scale);
        // The About box is made when first asked for (NAboutClick).
        StartRemembering();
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
    // The keyboard's home, for the board and the catalogue alike: its keys come up to the
    // window's own handling (event). With no widget holding the keyboard, the menu bar would
    // keep it once lent (Alt, a menu closed by Esc) and take Esc and Enter for itself.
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

    // The board of this window's own rules; its input and signals are connected by CreatePlay.
    AreaImage = new TPlayBoard(*this, AreaPanel);
    AreaImage->setObjectName(QStringLiteral("AreaImage"));
    AreaImage->setGeometry(2, 2, BoardPixelWidth, BoardPixelHeight);
    AreaImage->setFocusPolicy(Qt::NoFocus);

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

QWidget* TMainForm::KeyboardHome() const {
    return centralWidget();
}

bool TMainForm::focusNextPrevChild(bool) {
    // Tab and Shift+Tab choose pieces; nothing else in the window takes the keyboard.
    return false;
}

QAction* TMainForm::AddMenuItem(QMenu* menu, const char* name, const QString& caption, int key,
                                void (TMainForm::*handler)(QObject*)) {
    QList<QKeySequence> keys;
    if (key)
        keys << QKeySequence(key);
    return AddMenuItem(menu, name, caption, keys, handler);
}

QAction* TMainForm::AddMenuItem(QMenu* menu, const char* name, const QString& caption,
                                const QList<QKeySequence>& keys,
                                void (TMainForm::*handler)(QObject*)) {
    auto* item = new QAction(caption, this);
    item->setObjectName(QLatin1String(name));
    item->setShortcuts(keys);
    item->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(item);
    // Also the window's own action, so the key works wherever the focus is in the window.
    addAction(item);
    connect(item, &QAction::triggered, this,
            [this, item, handler] { TApplication::Guarded([&] { (this->*handler)(item); }); });
    return item;
}

void TMainForm::CreateMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    // "Игра" carries F9 in the design, but as a top-level menu it has no command: F9 does nothing.
    N1 = MainMenu1->addMenu(tr("Игра"));
    N1->setObjectName(QStringLiteral("N1"));
    NNewGame = AddMenuItem(N1, "NNewGame", tr("Новая"), 0, &TMainForm::NNewGameClick);
    NLose = AddMenuItem(N1, "NLose", tr("Автосборка"), Qt::Key_F8, &TMainForm::NLoseClick);
    NUndo = AddMenuItem(N1, "NUndo", tr("Отменить ход"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                        &TMainForm::NUndoClick);
    NUndo->setEnabled(false);
    NRedo = AddMenuItem(
        N1, "NRedo", tr("Вернуть ход"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
        &TMainForm::NRedoClick);
    NRedo->setEnabled(false);
    CreateProgressMenu();
    NExit = AddMenuItem(N1, "NExit", tr("Выход"), 0, &TMainForm::NExitClick);

    NView = MainMenu1->addMenu(tr("Вид"));
    NView->setObjectName(QStringLiteral("NView"));
    NSample =
        AddMenuItem(NView, "NSample", tr("Показать образец"), Qt::Key_F2, &TMainForm::NSampleClick);
    NSample->setEnabled(false);
    NHint = AddMenuItem(NView, "NHint", tr("Подсказка"), Qt::Key_H, &TMainForm::NHintClick);
    NHint->setEnabled(false);
    N2 = NView->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    NOffOnPhoto = AddMenuItem(NView, "NOffOnPhoto", tr("Спрятать фото"), Qt::Key_Space,
                              &TMainForm::NOffOnPhotoClick);
    NNextPhoto = AddMenuItem(NView, "NNextPhoto", tr("Следующее фото"), Qt::Key_PageUp,
                             &TMainForm::NNextPhotoClick);
    NNextPhoto->setEnabled(false);
    NPrevPhoto = AddMenuItem(NView, "NPrevPhoto", tr("Предыдущее фото"), Qt::Key_PageDown,
                             &TMainForm::NPrevPhotoClick);
    NPrevPhoto->setEnabled(false);

    NHelp = MainMenu1->addMenu(tr("Помощь"));
    NHelp->setObjectName(QStringLiteral("NHelp"));
    NRules = AddMenuItem(NHelp, "NRules", tr("Правила"), Qt::Key_F1, &TMainForm::NRulesClick);
    NAbout = AddMenuItem(NHelp, "NAbout", tr("О программе"), 0, &TMainForm::NAboutClick);
    CreateLanguageMenu();
    CreateZoomMenu();
}

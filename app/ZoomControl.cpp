// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom and high-contrast look: the menu, the keys, and every control scaled
#include "app/ZoomControl.h"
#include "app/Application.h"
#include "app/Catalogue.h"
#include "app/Controls.h"
#include "app/MenuItems.h"
#include "boardview/Look.h"
#include "boardview/PlayBoard.h"
#include "desktop/Settings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Gives a main window its zoom menu and lays out anew the controls handed over in a TZoomedWindow.
// The remembered choice is read on construction, CreateMenu then takes the controls and makes the
// items, and ApplyScale may run only after that, as it uses both. Clicks on zoom items pass
// through ChooseZoom, which settles the scale, applies it and remembers the choice. Rescaled tells
// listeners outside this class to renew whatever they made at the old size.
QString Percent(double scale) {
    return QStringLiteral("%1%").arg(std::lround(scale * 100));
}

QString StepName(double scale) {
    return QStringLiteral("NZoom%1").arg(std::lround(scale * 100));
}

} // namespace

// The window is also the QObject parent, so it deletes this object. The menu pointers and FWidgets
// stay empty until CreateMenu.
TZoomControl::TZoomControl(QMainWindow* window)
    : QObject(window), FWindow(window), ZoomChoice(Zoom::Remembered()) {}

double TZoomControl::OpeningScale() const {
    return Zoom::OpeningScale(ZoomChoice);
}

// The struct is copied, so later changes to the caller's own are not seen here, and the controls
// it points to must outlive their use by this object. PhotoPanelShown is a function for that
// reason: it is asked afresh at each layout.
void TZoomControl::CreateMenu(QMenu* NView, const TZoomedWindow& widgets) {
    FWidgets = widgets;
    NView->addSeparator()->setObjectName(QStringLiteral("N4"));
    // The context is named outright because tr() here would look under TZoomControl, while these
    // texts are filed under TMainForm.
    NZoom = NView->addMenu(QCoreApplication::translate("TMainForm", "Масштаб"));
    NZoom->setObjectName(QStringLiteral("NZoom"));
    NZoom->menuAction()->setObjectName(QStringLiteral("NZoomMenu"));
    // Ctrl and plus, wherever the keyboard has it: the main keys' = and +, and the keypad's.
    NZoomIn =
        AddMenuItem(FWindow, NZoom, "NZoomIn", QCoreApplication::translate("TMainForm", "Крупнее"),
                    {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                     QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
                    [this](QObject* sender) { NZoomInClick(sender); });
    NZoomOut =
        AddMenuItem(FWindow, NZoom, "NZoomOut", QCoreApplication::translate("TMainForm", "Мельче"),
                    {QKeySequence(Qt::CTRL | Qt::Key_Minus),
                     QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
                    [this](QObject* sender) { NZoomOutClick(sender); });
    NZoom->addSeparator();
    auto* group = new QActionGroup(NZoom);
    for (const double step : Zoom::Steps()) {
        QList<QKeySequence> keys;
        if (step == 1.0)
            keys << QKeySequence(Qt::CTRL | Qt::Key_0)
                 << QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0);
        QAction* item = AddMenuItem(FWindow, NZoom, qPrintable(StepName(step)), Percent(step), keys,
                                    [this](QObject* sender) { NZoomStepClick(sender); });
        // Read back as the scale to apply when the item is clicked, and compared with the current
        // scale to place the tick.
        item->setData(step);
        item->setCheckable(true);
        group->addAction(item);
    }
    NZoomScreen = AddMenuItem(FWindow, NZoom, "NZoomScreen",
                              QCoreApplication::translate("TMainForm", "По размеру экрана"), {},
                              [this](QObject* sender) { NZoomStepClick(sender); });
    NZoomScreen->setCheckable(true);
    group->addAction(NZoomScreen);
    NContrast = AddMenuItem(FWindow, NView, "NContrast",
                            QCoreApplication::translate("TMainForm", "Контрастный вид"), {},
                            [this](QObject* sender) { NContrastClick(sender); });
    NContrast->setCheckable(true);
    // The tick must match the look from the start, since NContrastClick takes the tick as the
    // state to set.
    NContrast->setChecked(HighContrast());
}

// Needs CreateMenu to have run. The source texts must stay the same as there, or the lookup finds
// no translation.
void TZoomControl::Retranslate() {
    NZoom->setTitle(QCoreApplication::translate("TMainForm", "Масштаб"));
    NZoomIn->setText(QCoreApplication::translate("TMainForm", "Крупнее"));
    NZoomOut->setText(QCoreApplication::translate("TMainForm", "Мельче"));
    NZoomScreen->setText(QCoreApplication::translate("TMainForm", "По размеру экрана"));
    NContrast->setText(QCoreApplication::translate("TMainForm", "Контрастный вид"));
}

double TZoomControl::ScreenScale() const {
    const QScreen* screen =
        FWindow->screen() ? FWindow->screen() : QGuiApplication::primaryScreen();
    // With no screen to measure, the designed size is used.
    if (!screen)
        return 1.0;
    // The window's frame and menu bar take their part of the screen too.
    const QSize frame = FWindow->frameGeometry().size() - FWindow->size();
    const int menu = FWidgets.MenuBar ? FWidgets.MenuBar->sizeHint().height() : 0;
    // A twentieth of the client height is left free as well, in whole pixels: a height of 456
    // keeps 22.
    const QSize available =
        screen->availableGeometry().size() - frame - QSize(0, menu + FWidgets.ClientHeight / 20);
    return Zoom::ForScreen(QSize(FWidgets.WideClientWidth, FWidgets.ClientHeight), available);
}

void TZoomControl::ChooseZoom(const Zoom::TChoice& choice) {
    // Stored before ApplyScale, which looks at FitScreen to decide which item gets the tick.
    ZoomChoice = choice;
    ApplyScale(choice.FitScreen ? ScreenScale() : choice.Scale);
    Zoom::Remember(choice);
}

// Steps from the scale in force, so after a fit to the screen it goes on from the fitted scale and
// ends the fitting.
void TZoomControl::NZoomInClick(QObject*) {
    ChooseZoom({Zoom::Larger(LookScale()), false});
}

void TZoomControl::NZoomOutClick(QObject*) {
    ChooseZoom({Zoom::Smaller(LookScale()), false});
}

void TZoomControl::NZoomStepClick(QObject* sender) {
    if (sender == NZoomScreen)
        ChooseZoom({1.0, true});
    else if (auto* item = qobject_cast<QAction*>(sender))
        ChooseZoom({item->data().toDouble(), false});
}

void TZoomControl::NContrastClick(QObject*) {
    // The look is set before the board is drawn again, so that the new drawing uses it.
    SetHighContrast(NContrast->isChecked());
    Settings::SetValue(QStringLiteral("highContrast"), HighContrast());
    FWidgets.AreaImage->DrawAgain();
}

void TZoomControl::ApplyScale(double scale) {
    // Comes before the rest because Scaled() is given no scale and the fonts and sizes below
    // depend on it.
    SetLookScale(scale);
    for (QAction* item : NZoom->actions())
        if (item->isCheckable())
            item->setChecked(item == NZoomScreen
                                 ? ZoomChoice.FitScreen
                                 : !ZoomChoice.FitScreen && item->data().toDouble() == scale);
    // The fonts of the menus, the window and every dialog made from now on.
    for (QMenu* menu : FWindow->findChildren<QMenu*>())
        FollowClassicFont(menu);
    ApplyClassicFont();
    const TZoomedWindow& w = FWidgets;
    FWindow->centralWidget()->setFixedSize(
        Scaled(w.PhotoPanelShown() ? w.WideClientWidth : w.NarrowClientWidth),
        Scaled(w.ClientHeight));
    w.FishkaImage->setGeometry(Scaled(QRect(88, 104, 249, 49)));
    // The frames keep their bevel in proportion, the board and the photo inside them.
    const int line = std::max(1, Scaled(2));
    // At 100% the photo panel's 305 by 454 is the 301 by 450 picture plus two pixels of bevel on
    // each side.
    for (QFrame* panel : {w.AreaPanel, w.GirlPanel}) {
        panel->setLineWidth(line);
        panel->setGeometry(Scaled(
            QRect(panel == w.AreaPanel ? 3 : 411, 0, panel == w.AreaPanel ? 404 : 305, 454)));
    }
    w.AreaImage->SetScale(scale);
    w.AreaImage->move(line, line);
    // Replaces the size set in the loop with one taken from the board itself, so rounding leaves
    // no gap between board and bevel.
    w.AreaPanel->resize(w.AreaImage->width() + 2 * line, w.AreaImage->height() + 2 * line);
    w.GirlImage->setGeometry(line, line, Scaled(301), Scaled(450));
    w.GirlImage->SetScale(scale);
    // Lies exactly over the photo panel, so it has to wait until that panel has its new geometry.
    w.IntroBox->setGeometry(w.GirlPanel->geometry());
    w.IntroBox->Rescale();
    // Directly connected slots run here, with the controls already resized but the window not yet
    // fitted around them.
    emit Rescaled();
    // Fixed at each size, as designed, and in the middle of its screen again.
    FWindow->layout()->activate();
    // Works from the layout just activated; otherwise the window could be sized from the old
    // central widget.
    FWindow->adjustSize();
    if (FWindow->isVisible())
        TApplication::ShowCentred(FWindow);
}

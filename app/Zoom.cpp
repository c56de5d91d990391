// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom and high-contrast look: the menu, the keys, and every control scaled
#include "desktop/Zoom.h"
#include "app/AboutUnit.h"
#include "app/Application.h"
#include "app/Controls.h"
#include "app/MainUnit.h"
#include "boardview/Look.h"
#include "desktop/Settings.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Builds the zoom part of the NView menu and lays the main window out at a chosen scale. A click
// on a zoom item ends in ChooseZoom, which stores the choice, has ApplyScale resize the window and
// passes the choice to Zoom::Remember. ApplyScale reads ZoomChoice for the tick marks, so the
// choice must be stored first. CreateZoomMenu has to run before RetranslateZoom and ApplyScale,
// since both use the menu pointers it fills. High contrast takes a path of its own, redrawing the
// board without a new layout.
QString Percent(double scale) {
    return QStringLiteral("%1%").arg(std::lround(scale * 100));
}

// Rounded, not cut off: 1.15 * 100 falls just under 115 in a double, and lround still gives
// NZoom115.
QString StepName(double scale) {
    return QStringLiteral("NZoom%1").arg(std::lround(scale * 100));
}

} // namespace

void TMainForm::CreateZoomMenu() {
    NView->addSeparator()->setObjectName(QStringLiteral("N4"));
    NZoom = NView->addMenu(tr("Масштаб"));
    NZoom->setObjectName(QStringLiteral("NZoom"));
    NZoom->menuAction()->setObjectName(QStringLiteral("NZoomMenu"));
    // Ctrl and plus, wherever the keyboard has it: the main keys' = and +, and the keypad's.
    NZoomIn =
        AddMenuItem(NZoom, "NZoomIn", tr("Крупнее"),
                    {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                     QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
                    &TMainForm::NZoomInClick);
    NZoomOut = AddMenuItem(NZoom, "NZoomOut", tr("Мельче"),
                           {QKeySequence(Qt::CTRL | Qt::Key_Minus),
                            QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
                           &TMainForm::NZoomOutClick);
    NZoom->addSeparator();
    // A QActionGroup is exclusive by default, so ticking one step or the screen item clears the
    // one before.
    auto* group = new QActionGroup(NZoom);
    for (const double step : Zoom::Steps()) {
        QList<QKeySequence> keys;
        if (step == 1.0)
            keys << QKeySequence(Qt::CTRL | Qt::Key_0)
                 << QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0);
        QAction* item = AddMenuItem(NZoom, qPrintable(StepName(step)), Percent(step), keys,
                                    &TMainForm::NZoomStepClick);
        // The exact double is kept because the text is rounded; NZoomStepClick and ApplyScale read
        // it back.
        item->setData(step);
        item->setCheckable(true);
        group->addAction(item);
    }
    NZoomScreen =
        AddMenuItem(NZoom, "NZoomScreen", tr("По размеру экрана"), {}, &TMainForm::NZoomStepClick);
    NZoomScreen->setCheckable(true);
    group->addAction(NZoomScreen);
    NContrast =
        AddMenuItem(NView, "NContrast", tr("Контрастный вид"), {}, &TMainForm::NContrastClick);
    NContrast->setCheckable(true);
    NContrast->setChecked(HighContrast());
}

// The percentage items are made of digits and a sign, so they need no new text.
void TMainForm::RetranslateZoom() {
    NZoom->setTitle(tr("Масштаб"));
    NZoomIn->setText(tr("Крупнее"));
    NZoomOut->setText(tr("Мельче"));
    NZoomScreen->setText(tr("По размеру экрана"));
    NContrast->setText(tr("Контрастный вид"));
}

// Measures the wide layout even while the photo panel is hidden, so showing the panel later does
// not call for a smaller scale.
double TMainForm::ScreenScale() const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    // The window's frame and menu bar take their part of the screen too.
    const QSize frame = frameGeometry().size() - size();
    const int menu = MainMenu1 ? MainMenu1->sizeHint().height() : 0;
    const QSize available =
        screen->availableGeometry().size() - frame - QSize(0, menu + ClientHeight / 20);
    return Zoom::ForScreen(QSize(WideClientWidth, ClientHeight), available);
}

void TMainForm::ChooseZoom(const Zoom::TChoice& choice) {
    ZoomChoice = choice;
    ApplyScale(choice.FitScreen ? ScreenScale() : choice.Scale);
    // The choice is remembered, not the computed scale, so a fit to the screen stays a fit and not
    // a fixed number.
    Zoom::Remember(choice);
}

void TMainForm::NZoomInClick(QObject*) {
    ChooseZoom({Zoom::Larger(LookScale()), false});
}

void TMainForm::NZoomOutClick(QObject*) {
    ChooseZoom({Zoom::Smaller(LookScale()), false});
}

void TMainForm::NZoomStepClick(QObject* sender) {
    // The screen item has no data, which would read as 0.0, so it is told apart by its pointer
    // first.
    if (sender == NZoomScreen)
        ChooseZoom({1.0, true});
    else if (auto* item = qobject_cast<QAction*>(sender))
        ChooseZoom({item->data().toDouble(), false});
}

void TMainForm::NContrastClick(QObject*) {
    SetHighContrast(NContrast->isChecked());
    Settings::SetValue(QStringLiteral("highContrast"), HighContrast());
    AreaImage->DrawAgain();
}

void TMainForm::ApplyScale(double scale) {
    SetLookScale(scale);
    // Separators and the two stepping items are not checkable and are passed over. While the
    // window is fitted to the screen no percentage is ticked, even if the fitted scale equals one.
    for (QAction* item : NZoom->actions())
        if (item->isCheckable())
            item->setChecked(item == NZoomScreen
                                 ? ZoomChoice.FitScreen
                                 : !ZoomChoice.FitScreen && item->data().toDouble() == scale);
    // The fonts of the menus, the window and every dialog made from now on.
    for (QMenu* menu : findChildren<QMenu*>())
        FollowClassicFont(menu);
    ApplyClassicFont();
    centralWidget()->setFixedSize(Scaled(PhotoPanelShown ? WideClientWidth : NarrowClientWidth),
                                  Scaled(ClientHeight));
    FishkaImage->setGeometry(Scaled(QRect(88, 104, 249, 49)));
    // The frames keep their bevel in proportion, the board and the photo inside them.
    const int line = std::max(1, Scaled(2));
    for (QFrame* panel : {AreaPanel, GirlPanel}) {
        panel->setLineWidth(line);
        panel->setGeometry(
            Scaled(QRect(panel == AreaPanel ? 3 : 411, 0, panel == AreaPanel ? 404 : 305, 454)));
    }
    AreaImage->SetScale(scale);
    AreaImage->move(line, line);
    // Must follow SetScale, as the panel is wrapped around the board's new size plus a bevel on
    // both sides.
    AreaPanel->resize(AreaImage->width() + 2 * line, AreaImage->height() + 2 * line);
    GirlImage->setGeometry(line, line, Scaled(301), Scaled(450));
    GirlImage->SetScale(scale);
    IntroBox->setGeometry(GirlPanel->geometry());
    IntroBox->Rescale();
    // The About box is made again at the new size when next needed.
    if (FAboutBox && !FAboutBox->isVisible()) {
        delete FAboutBox;
        FAboutBox = nullptr;
        AboutForm = nullptr;
    }
    // Fixed at each size, as designed, and in the middle of its screen again.
    layout()->activate();
    adjustSize();
    // A window not yet shown is left where it is, because centring here also shows it; main does
    // that at start-up.
    if (isVisible())
        TApplication::ShowCentred(this);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom and high-contrast look: the menu, the keys, and every control scaled
#pragma once

#include "desktop/Zoom.h"

#include <QObject>

#include <functional>

class QAction;
class QFrame;
class QMainWindow;
class QMenu;
class QMenuBar;
class TCatalogue;
class TImage;
class TPlayBoard;

// What the zoom lays out anew at each scale: the window's controls and its designed sizes.
struct TZoomedWindow {
    QFrame* AreaPanel = nullptr;
    TPlayBoard* AreaImage = nullptr;
    QFrame* GirlPanel = nullptr;
    TImage* GirlImage = nullptr;
    TImage* FishkaImage = nullptr;
    TCatalogue* IntroBox = nullptr;
    QMenuBar* MenuBar = nullptr;
    int WideClientWidth = 0;
    int NarrowClientWidth = 0;
    int ClientHeight = 0;
    std::function<bool()> PhotoPanelShown;
};

// Every control, font, picture and dialog at the scale, the window fixed at its size and
// centred again; the choice is remembered. Owned by the window.
class TZoomControl : public QObject {
    Q_OBJECT

public:
    // Takes the remembered choice; the window is laid out by ApplyScale once built.
    explicit TZoomControl(QMainWindow* window);

    // The scale the window opens at.
    double OpeningScale() const;
    // "Масштаб", its steps and keys, and "Контрастный вид", added to `view`.
    void CreateMenu(QMenu* view, const TZoomedWindow& widgets);
    void Retranslate();

    void ChooseZoom(const Zoom::TChoice& choice);
    void ApplyScale(double scale);
    // The largest step at which the window fits its screen.
    double ScreenScale() const;

    QMenu* NZoom = nullptr;
    QAction* NZoomIn = nullptr;
    QAction* NZoomOut = nullptr;
    QAction* NZoomScreen = nullptr;
    QAction* NContrast = nullptr;

signals:
    // Laid out at a new scale: what is made at a size (the About box) is made again.
    void Rescaled();

private:
    void NZoomInClick(QObject* sender);
    void NZoomOutClick(QObject* sender);
    void NZoomStepClick(QObject* sender);
    void NContrastClick(QObject* sender);

    QMainWindow* FWindow;
    TZoomedWindow FWidgets;
    Zoom::TChoice ZoomChoice;
};

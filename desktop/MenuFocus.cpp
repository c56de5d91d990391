// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard handed back after a menu of the menu bar closes
#include "desktop/MenuFocus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace MenuFocus {

void ReturnAfterMenus(QMenuBar* bar, std::function<QWidget*()> home) {
    struct TState {
        QPointer<QWidget> Before;
        std::function<QWidget*()> Home;
    };
    auto state = std::make_shared<TState>(TState{nullptr, std::move(home)});
    for (QAction* action : bar->actions()) {
        QMenu* menu = action->menu();
        if (!menu)
            continue;
        QObject::connect(menu, &QMenu::aboutToShow, bar, [bar, state] {
            // Passing from menu to menu (Right, Left), the focus is another menu's: keep the first.
            QWidget* focus = QApplication::focusWidget();
            if (focus && focus != bar && !qobject_cast<QMenu*>(focus) &&
                focus->window() == bar->window())
                state->Before = focus;
        });
        QObject::connect(menu, &QMenu::aboutToHide, bar, [bar, state] {
            // Esc makes the bar take the keyboard after the menu is gone: look once it is.
            QTimer::singleShot(0, bar, [bar, state] {
                if (QApplication::activePopupWidget())
                    return;
                QWidget* focus = QApplication::focusWidget();
                if (focus && focus != bar)
                    return; // a dialog the command opened, or the keyboard already back
                QWidget* to = state->Before;
                if (!to || !to->isVisible() || !to->isEnabled() || to->window() != bar->window())
                    to = state->Home();
                state->Before = nullptr;
                // The bar leaves its keyboard mode as it loses the focus.
                if (to)
                    to->setFocus(Qt::PopupFocusReason);
            });
        });
    }
}

} // namespace MenuFocus

// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard handed back after a menu of the menu bar closes
#pragma once

#include <functional>

class QMenuBar;
class QWidget;

namespace MenuFocus {

// Once a menu of the bar has closed and no other took its place, the keyboard goes back to
// the widget that had it before the menu opened, or to home() when that is gone or there was
// none. Qt's menu bar otherwise keeps the keyboard after a menu closed by Esc, with nothing
// to show for it, and takes Esc, Enter and the arrows for itself. Alt alone still lends the
// bar the keyboard until Esc. Call it once the bar's menus are made.
void ReturnAfterMenus(QMenuBar* bar, std::function<QWidget*()> home);

} // namespace MenuFocus

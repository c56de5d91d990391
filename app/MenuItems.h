// SPDX-License-Identifier: GPL-3.0-or-later
// A menu item of the game window: named, with its keys, its handler guarded against exceptions
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// Also the window's own action, so that its keys work wherever the focus is in the window.
QAction* AddMenuItem(QWidget* window, QMenu* menu, const char* name, const QString& caption,
                     const QList<QKeySequence>& keys, std::function<void(QObject*)> handler);
// With one key, or none for 0.
QAction* AddMenuItem(QWidget* window, QMenu* menu, const char* name, const QString& caption,
                     int key, std::function<void(QObject*)> handler);

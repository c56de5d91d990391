// SPDX-License-Identifier: GPL-3.0-or-later
// A menu item of the game window: named, with its keys, its handler guarded against exceptions
#include "app/MenuItems.h"
#include "app/Application.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

// Builds a QAction owned by the window, adds it to both the menu and the window, and sends its
// trigger through TApplication::Guarded; the overload taking an int turns its key into a list and
// ends in this one.
QAction* AddMenuItem(QWidget* window, QMenu* menu, const char* name, const QString& caption,
                     const QList<QKeySequence>& keys, std::function<void(QObject*)> handler) {
    auto* item = new QAction(caption, window);
    item->setObjectName(QLatin1String(name));
    item->setShortcuts(keys);
    item->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(item);
    window->addAction(item);
    // The handler is captured by copy because the parameter is gone by the time the item is
    // triggered.
    QObject::connect(item, &QAction::triggered, window,
                     [item, handler] { TApplication::Guarded([&] { handler(item); }); });
    return item;
}

QAction* AddMenuItem(QWidget* window, QMenu* menu, const char* name, const QString& caption,
                     int key, std::function<void(QObject*)> handler) {
    QList<QKeySequence> keys;
    if (key)
        keys << QKeySequence(key);
    return AddMenuItem(window, menu, name, caption, keys, std::move(handler));
}

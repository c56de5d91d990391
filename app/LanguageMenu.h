// SPDX-License-Identifier: GPL-3.0-or-later
// The language menu in "Вид": the shipped languages, each in its own name
#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QWidget;

// A choice applies at once to the game's texts: installed, then told by Chosen. Owned by the
// window.
class TLanguageMenu : public QObject {
    Q_OBJECT

public:
    explicit TLanguageMenu(QWidget* window);

    // "Язык" added to `view`.
    void CreateMenu(QMenu* view);
    // Its title in the language now installed, the current one checked.
    void Retranslate();
    void ChooseLanguage(const QString& code);

    QMenu* NLanguage = nullptr;

signals:
    void Chosen(const QString& code);
};

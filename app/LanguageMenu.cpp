// SPDX-License-Identifier: GPL-3.0-or-later
// The language menu in "Вид": the shipped languages, each in its own name
#include "app/LanguageMenu.h"
#include "app/Application.h"
#include "desktop/Language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

TLanguageMenu::TLanguageMenu(QWidget* window) : QObject(window) {}

void TLanguageMenu::CreateMenu(QMenu* NView) {
    NView->addSeparator()->setObjectName(QStringLiteral("N3"));
    NLanguage = NView->addMenu(QCoreApplication::translate("TMainForm", "Язык"));
    NLanguage->setObjectName(QStringLiteral("NLanguage"));
    NLanguage->menuAction()->setObjectName(QStringLiteral("NLanguageMenu"));
    auto* group = new QActionGroup(NLanguage);
    for (const QString& code : Language::Shipped(TApplication::Catalogue())) {
        // Each in its own name: a player who cannot read the current language finds theirs.
        QAction* item = NLanguage->addAction(Language::NativeName(code));
        item->setObjectName(QStringLiteral("NLanguage_") + code);
        item->setData(code);
        item->setCheckable(true);
        item->setChecked(code == Language::Current());
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, code] { ChooseLanguage(code); });
    }
}

void TLanguageMenu::Retranslate() {
    NLanguage->setTitle(QCoreApplication::translate("TMainForm", "Язык"));
    for (QAction* item : NLanguage->actions())
        item->setChecked(item->data().toString() == Language::Current());
}

void TLanguageMenu::ChooseLanguage(const QString& code) {
    if (code == Language::Current())
        return;
    // Qt tells every widget (LanguageChange), and each window makes its texts anew.
    Language::InstallLanguage(TApplication::Catalogue(), code);
    // At once: Qt's own news of the change comes through the event loop, later.
    emit Chosen(code);
}

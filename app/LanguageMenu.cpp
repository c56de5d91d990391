// SPDX-License-Identifier: GPL-3.0-or-later
// The language menu in "Вид", and every text of the window made anew in the language chosen
#include "app/MainUnit.h"

#include "app/AboutUnit.h"
#include "app/Application.h"
#include "boardview/Look.h"
#include "desktop/Language.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QTextBrowser>
#include <QUrl>

void TMainForm::CreateLanguageMenu() {
    NView->addSeparator()->setObjectName(QStringLiteral("N3"));
    NLanguage = NView->addMenu(tr("Язык"));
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

void TMainForm::ChooseLanguage(const QString& code) {
    if (code == Language::Current())
        return;
    // Qt tells every widget (LanguageChange), and each window makes its texts anew.
    Language::InstallLanguage(TApplication::Catalogue(), code);
    // At once: Qt's own news of the change comes through the event loop, later.
    RetranslateTexts();
    if (LanguageChosen)
        LanguageChosen(code);
}

void TMainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && MainMenu1)
        RetranslateTexts();
    QMainWindow::changeEvent(event);
}

void TMainForm::RetranslateTexts() {
    // The font follows the script of the language (CJK glyphs for Chinese and Japanese).
    ApplyClassicFont();
    setWindowTitle(tr("ТЕССАРИН"));
    N1->setTitle(tr("Игра"));
    NNewGame->setText(tr("Новая"));
    NLose->setText(tr("Автосборка"));
    NUndo->setText(tr("Отменить ход"));
    NRedo->setText(tr("Вернуть ход"));
    NStartOver->setText(tr("Начать набор заново"));
    NRecords->setText(tr("Рекорды"));
    NRemember->setText(tr("Запоминать успехи"));
    NExit->setText(tr("Выход"));
    NView->setTitle(tr("Вид"));
    NHint->setText(tr("Подсказка"));
    NOffOnPhoto->setText(PhotoPanelShown ? tr("Спрятать фото") : tr("Показать фото"));
    NNextPhoto->setText(tr("Следующее фото"));
    NPrevPhoto->setText(tr("Предыдущее фото"));
    NLanguage->setTitle(tr("Язык"));
    RetranslateZoom();
    for (QAction* item : NLanguage->actions())
        item->setChecked(item->data().toString() == Language::Current());
    NHelp->setTitle(tr("Помощь"));
    NRules->setText(tr("Правила"));
    NAbout->setText(tr("О программе"));
    UpdateCommands(); // the sample's caption
    // Key names ("Пробел") are Qt's, translated whenever a menu is shown.
    IntroBox->RetranslateTips();
    // The About box is made again, in the new language, when next needed.
    if (FAboutBox && !FAboutBox->isVisible()) {
        delete FAboutBox;
        FAboutBox = nullptr;
        AboutForm = nullptr;
    }
    if (RulesViewer) {
        RulesViewer->setWindowTitle(tr("Правила"));
        const QString page = RulesPage();
        if (RulesViewer->isVisible() && !page.isEmpty())
            RulesViewer->setSource(QUrl::fromLocalFile(page));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the window made anew in the language chosen
#include "app/Dialogs.h"
#include "app/LanguageMenu.h"
#include "app/MainUnit.h"
#include "app/RulesViewer.h"
#include "app/ZoomControl.h"

#include "app/AboutUnit.h"
#include "app/Application.h"
#include "boardview/Look.h"
#include "desktop/Language.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTextBrowser>
#include <QUrl>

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
    Languages->Retranslate();
    ZoomControl->Retranslate();
    NHelp->setTitle(tr("Помощь"));
    NRules->setText(tr("Правила"));
    NAbout->setText(tr("О программе"));
    UpdateCommands(); // the sample's caption
    // Key names ("Пробел") are Qt's, translated whenever a menu is shown.
    IntroBox->RetranslateTips();
    // The About box is made again, in the new language, when next needed.
    Dialogs->ForgetAboutBox();
    if (RulesViewer)
        RulesViewer->Retranslate();
}

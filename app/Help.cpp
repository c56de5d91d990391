// SPDX-License-Identifier: GPL-3.0-or-later
// Help: the rules page, opened in the desktop's viewer or in the game's own window without
// one, and the About box; and the exit command
#include "app/AboutUnit.h"
#include "app/Dialogs.h"
#include "app/MainUnit.h"
#include "app/RulesViewer.h"
#include "desktop/Language.h"

#include "app/Application.h"
#include "boardview/Look.h"
#include "desktop/Opener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>

void TMainForm::NAboutClick(QObject*) {
    Dialogs->AboutBox()->exec();
}

void TMainForm::NExitClick(QObject*) {
    close();
}

void TMainForm::NRulesClick(QObject*) {
    // Opened by the desktop's viewer for the file itself; the name never goes through a shell.
    const QString page = TRulesViewer::Page();
    if (page.isEmpty())
        return;
    // Without a viewer on the desktop the page would never be seen: the game shows it itself.
    if (DesktopOpener) {
        if (!DesktopOpener(QUrl::fromLocalFile(page)))
            TRulesViewer::Show(RulesViewer, this, page);
        return;
    }
    Opener::Open(page, this, [this, page] { TRulesViewer::Show(RulesViewer, this, page); });
}

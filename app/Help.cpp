// SPDX-License-Identifier: GPL-3.0-or-later
// The rules page: opened in the desktop's viewer, or in the game's own window without one
#include "app/MainUnit.h"
#include "desktop/Language.h"

#include "app/Application.h"
#include "boardview/Look.h"
#include "desktop/Opener.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>

QString TMainForm::RulesPage() {
    const QString language = Language::Current();
    if (language != Language::Source()) {
        const QFileInfo translated(QDir::current(), QStringLiteral("rules.%1.htm").arg(language));
        if (translated.isFile())
            return translated.absoluteFilePath();
    }
    const QFileInfo russian(QDir::current(), QStringLiteral("rules.htm"));
    return russian.isFile() ? russian.absoluteFilePath() : QString();
}

namespace {

// The game's own rules window, closed by Esc as a dialog is.
class TRulesViewer : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
};

} // namespace

void TMainForm::NRulesClick(QObject*) {
    // Opened by the desktop's viewer for the file itself; the name never goes through a shell.
    const QString page = RulesPage();
    if (page.isEmpty())
        return;
    // Without a viewer on the desktop the page would never be seen: the game shows it itself.
    if (DesktopOpener) {
        if (!DesktopOpener(QUrl::fromLocalFile(page)))
            ShowRules(page);
        return;
    }
    Opener::Open(page, this, [this, page] { ShowRules(page); });
}

void TMainForm::ShowRules(const QString& page) {
    if (!RulesViewer) {
        RulesViewer = new TRulesViewer(this);
        RulesViewer->setObjectName(QStringLiteral("RulesViewer"));
        RulesViewer->setWindowFlags(Qt::Window);
        RulesViewer->setWindowTitle(tr("Правила"));
        // Pages beside it (the photo credits) open here; web links go to the desktop.
        RulesViewer->setOpenExternalLinks(true);
        RulesViewer->resize(Scaled(600), Scaled(520));
        RulesViewer->move(TApplication::CentredPlace(frameGeometry(), RulesViewer->size()));
    }
    RulesViewer->setSource(QUrl::fromLocalFile(page));
    RulesViewer->show();
    RulesViewer->raise();
    RulesViewer->activateWindow();
}

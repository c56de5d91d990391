// SPDX-License-Identifier: GPL-3.0-or-later
// The rules page in the game's own window, for when the desktop cannot open it
#include "app/RulesViewer.h"
#include "app/Application.h"
#include "boardview/Look.h"
#include "desktop/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QUrl>
#include <QWidget>

// Finds the rules page on disk and shows it in a reusable window. Page looks in the current
// directory, Show loads whatever path it is given, and Retranslate repeats the lookup after a
// language change.
QString TRulesViewer::Page() {
    const QString language = Language::Current();
    if (language != Language::Source()) {
        // For language "de" this is rules.de.htm; the source language goes straight to rules.htm.
        const QFileInfo translated(QDir::current(), QStringLiteral("rules.%1.htm").arg(language));
        if (translated.isFile())
            return translated.absoluteFilePath();
    }
    const QFileInfo russian(QDir::current(), QStringLiteral("rules.htm"));
    return russian.isFile() ? russian.absoluteFilePath() : QString();
}

void TRulesViewer::Show(TRulesViewer*& RulesViewer, QWidget* owner, const QString& page) {
    if (!RulesViewer) {
        RulesViewer = new TRulesViewer(owner);
        RulesViewer->setObjectName(QStringLiteral("RulesViewer"));
        // Without this flag a widget with a parent would be drawn inside the owner.
        RulesViewer->setWindowFlags(Qt::Window);
        RulesViewer->setWindowTitle(QCoreApplication::translate("TMainForm", "Правила"));
        // Pages beside it (the photo credits) open here; web links go to the desktop.
        RulesViewer->setOpenExternalLinks(true);
        RulesViewer->resize(Scaled(600), Scaled(520));
        // Must follow the resize, as the centring uses the new size.
        RulesViewer->move(TApplication::CentredPlace(owner->frameGeometry(), RulesViewer->size()));
    }
    RulesViewer->setSource(QUrl::fromLocalFile(page));
    RulesViewer->show();
    RulesViewer->raise();
    RulesViewer->activateWindow();
}

void TRulesViewer::Retranslate() {
    setWindowTitle(QCoreApplication::translate("TMainForm", "Правила"));
    const QString page = Page();
    // A hidden window keeps its old page, since Show sets the source anew.
    if (isVisible() && !page.isEmpty())
        setSource(QUrl::fromLocalFile(page));
}

void TRulesViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // This hides the window without deleting it, so Show can reuse the pointer.
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

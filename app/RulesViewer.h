// SPDX-License-Identifier: GPL-3.0-or-later
// The rules page in the game's own window, for when the desktop cannot open it
#pragma once

#include <QString>
#include <QTextBrowser>

class QKeyEvent;
class QWidget;

// Closed by Esc as a dialog is.
class TRulesViewer : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // The rules page of the game's language, or the Russian page where that language has
    // none; empty without either.
    static QString Page();
    // Shows `page` in `viewer`, made the first time as a window of `owner`, centred over it.
    static void Show(TRulesViewer*& viewer, QWidget* owner, const QString& page);
    // Its title, and the page while shown, in the language now installed.
    void Retranslate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

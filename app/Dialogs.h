// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's message box and its About box
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class TAboutForm;
class TMessageDialog;

// The dialogs of the game window, which owns them: every message to the player, and the one
// About box.
class TWindowDialogs : public QObject {
    Q_OBJECT

public:
    explicit TWindowDialogs(QWidget* window);

    // The message box over owner (the window when none), shown modally. A test may set
    // MessageHook to answer instead of a person: it gets the text and the dialog that would be
    // shown.
    void ShowMessage(const QString& text, QWidget* owner = nullptr);
    std::function<void(const QString& text, TMessageDialog& dialog)> MessageHook;

    // The one About box, a child of the window made the first time it is needed (AboutForm
    // refers to it from then).
    TAboutForm* AboutBox();
    // Made again, at the size and in the language of then, when next needed; one on the
    // screen stays.
    void ForgetAboutBox();

private:
    QWidget* FWindow;
    QPointer<TAboutForm> FAboutBox;
};

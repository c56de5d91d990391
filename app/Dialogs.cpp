// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's message box and its About box
#include "app/Dialogs.h"
#include "app/AboutUnit.h"
#include "app/MessageForm.h"

TWindowDialogs::TWindowDialogs(QWidget* window) : QObject(window), FWindow(window) {}

void TWindowDialogs::ShowMessage(const QString& text, QWidget* owner) {
    TMessageDialog dialog(owner ? owner : FWindow);
    dialog.SetMessage(text);
    if (MessageHook)
        MessageHook(text, dialog);
    else
        dialog.exec();
}

TAboutForm* TWindowDialogs::AboutBox() {
    // Laying out its texts costs the first frame time and most players never open it.
    if (!FAboutBox)
        FAboutBox = new TAboutForm(FWindow);
    AboutForm = FAboutBox;
    return FAboutBox;
}

void TWindowDialogs::ForgetAboutBox() {
    if (FAboutBox && !FAboutBox->isVisible()) {
        delete FAboutBox;
        AboutForm = nullptr;
    }
}

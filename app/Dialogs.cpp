// SPDX-License-Identifier: GPL-3.0-or-later
// The window's message box, About box and exit command
#include "app/AboutUnit.h"
#include "app/MainUnit.h"
#include "app/MessageForm.h"

#include <QPushButton>

void TMainForm::ShowMessage(const QString& text, QWidget* owner) {
    TMessageDialog dialog(owner ? owner : this);
    dialog.SetMessage(text);
    if (MessageHook)
        MessageHook(text, dialog);
    else
        dialog.exec();
}

TAboutForm* TMainForm::AboutBox() {
    // Laying out its texts costs the first frame time and most players never open it.
    if (!FAboutBox)
        FAboutBox = new TAboutForm(this);
    AboutForm = FAboutBox;
    return FAboutBox;
}

void TMainForm::NAboutClick(QObject*) {
    AboutBox()->exec();
}

void TMainForm::NExitClick(QObject*) {
    close();
}

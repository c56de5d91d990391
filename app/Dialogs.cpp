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

void TMainForm::NAboutClick(QObject*) {
    AboutForm->exec();
}

void TMainForm::NExitClick(QObject*) {
    close();
}

#include "app/AboutUnit.h"
#include "app/MainUnit.h"
#include "app/MessageForm.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

void TMainForm::ShowMessage(const QString& text, QWidget* owner) {
    TMessageDialog dialog(owner ? owner : this);
    dialog.MessageBtn->setText(text);
    if (MessageHook)
        MessageHook(text, dialog);
    else
        dialog.exec();
}

void TMainForm::NRulesClick(QObject*) {
    // Opened by the desktop's viewer for the file itself; the name never goes through a shell.
    const QFileInfo rules(QDir::current(), QStringLiteral("rules.htm"));
    if (!rules.isFile())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(rules.absoluteFilePath()));
}

void TMainForm::NAboutClick(QObject*) {
    AboutForm->exec();
}

void TMainForm::NExitClick(QObject*) {
    close();
}

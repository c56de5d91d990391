#include "app/MainUnit.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

void TMainForm::NRulesClick(QObject*) {
    // Opened by the desktop's viewer for the file itself; the name never goes through a shell.
    const QFileInfo rules(QDir::current(), QStringLiteral("rules.htm"));
    if (!rules.isFile())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(rules.absoluteFilePath()));
}

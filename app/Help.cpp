#include "app/MainUnit.h"
#include "translations/Language.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The rules page of the game's language, or the Russian page where that language has none.
QFileInfo RulesPage() {
    const QString language = Language::Current();
    if (language != Language::Source()) {
        const QFileInfo translated(QDir::current(), QStringLiteral("rules.%1.htm").arg(language));
        if (translated.isFile())
            return translated;
    }
    return QFileInfo(QDir::current(), QStringLiteral("rules.htm"));
}

} // namespace

void TMainForm::NRulesClick(QObject*) {
    // Opened by the desktop's viewer for the file itself; the name never goes through a shell.
    const QFileInfo rules = RulesPage();
    if (!rules.isFile())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(rules.absoluteFilePath()));
}

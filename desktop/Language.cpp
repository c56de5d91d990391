// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a program's language from the session and its command line, and installing it
#include "desktop/Language.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString ResourceFolder = QStringLiteral(":/i18n");

std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString& CurrentLanguage() {
    static QString language = Language::Source();
    return language;
}

} // namespace

namespace Language {

QString Source() {
    return QStringLiteral("ru");
}

QString CodeOf(const QString& name) {
    QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    code = code.section(QLatin1Char('.'), 0, 0).toLower();
    if (code == QLatin1String("c") || code == QLatin1String("posix"))
        return {};
    return code;
}

QStringList Shipped(const QString& catalogue) {
    QStringList languages{Source()};
    const QString prefix = catalogue + QLatin1Char('_');
    const QStringList files = QDir(ResourceFolder).entryList({prefix + QStringLiteral("*.qm")});
    for (const QString& file : files) {
        const QString code = file.mid(prefix.size()).chopped(3);
        if (!languages.contains(code))
            languages << code;
    }
    return languages;
}

QString Choose(const QStringList& preferred, const QStringList& shipped) {
    bool realLocale = false;
    for (const QString& name : preferred) {
        const QString code = CodeOf(name);
        // The C locale asks for the program's own texts, whatever follows it.
        if (code.isEmpty())
            break;
        if (shipped.contains(code))
            return code;
        realLocale = true;
    }
    // A player whose language has no translation more likely reads English than Russian.
    if (realLocale && shipped.contains(QStringLiteral("en")))
        return QStringLiteral("en");
    return Source();
}

QString ChooseForSession(const QString& messagesLocale, const QStringList& preferred,
                         const QStringList& shipped) {
    // As gettext does: the C locale, or none, ignores LANGUAGE.
    if (CodeOf(messagesLocale).isEmpty())
        return Source();
    return Choose(preferred, shipped);
}

QString Requested(const QStringList& arguments) {
    const QString option = QStringLiteral("--language");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (argument == option && i + 1 < arguments.size())
            return arguments[i + 1];
        if (argument.startsWith(option + QLatin1Char('=')))
            return argument.mid(option.size() + 1);
    }
    return {};
}

QCommandLineOption Option(const QString& catalogue, const QString& subject) {
    // In English, as the rest of the command line's help.
    return QCommandLineOption(
        QStringLiteral("language"),
        QStringLiteral("%1: %2. Without it, the session's language; "
                       "English for languages without a translation, Russian for the C locale.")
            .arg(subject, Shipped(catalogue).join(QStringLiteral(", "))),
        QStringLiteral("CODE"));
}

QString Install(const QString& catalogue, const QStringList& arguments) {
    const QStringList shipped = Shipped(catalogue);
    const QString requested = Requested(arguments);
    if (!requested.isEmpty() && shipped.contains(CodeOf(requested))) {
        InstallLanguage(catalogue, CodeOf(requested));
        return Current();
    }
    if (!requested.isEmpty())
        std::fprintf(stderr, "%s: no translation for language '%s'; shipped: %s\n",
                     qPrintable(QFileInfo(arguments.value(0)).baseName()), qPrintable(requested),
                     qPrintable(shipped.join(QStringLiteral(", "))));
    InstallLanguage(catalogue,
                    ChooseForSession(MessagesLocale(), QLocale::system().uiLanguages(), shipped));
    return Current();
}

void InstallLanguage(const QString& catalogue, const QString& language, const QString& qtFolder) {
    auto& installed = Installed();
    for (auto& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();

    auto load = [&](const QString& name, const QString& folder) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name + QLatin1Char('_') + language, folder) &&
            QCoreApplication::installTranslator(translator.get()))
            installed.push_back(std::move(translator));
    };
    // Qt's key names and standard buttons; without its file they stay as Qt has them.
    load(QStringLiteral("qtbase"),
         qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder);
    // The source language's catalogue holds only its plural forms ("1 часть", "5 частей").
    load(catalogue, ResourceFolder);
    CurrentLanguage() = language;
}

QString Current() {
    return CurrentLanguage();
}

} // namespace Language

// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a program's language from the session and its command line, and installing it
#include "desktop/Language.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Settles on one language code and makes it the running program's. Install drives the choice: the
// command line first, then the remembered code, then the session's locale, the first and last
// matched against the list that Shipped builds from the catalogues in this folder. Each route ends
// in InstallLanguage, which swaps the translators and records the code that Current returns. The
// translators and that code are state shared by the whole program, so a later install replaces the
// earlier one.
const QString ResourceFolder = QStringLiteral(":/i18n");

// Qt does not take ownership of an installed translator, so this list keeps each one alive for as
// long as it is in use.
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

// "en_US.UTF-8" gives "en"; "C.UTF-8" is cut to "c" and so gives an empty string. An empty name
// gives an empty string too, so callers treat an unset locale like the C one.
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
        // For the catalogue "game", "game_pt_BR.qm" loses its prefix and then the three characters
        // of ".qm", leaving "pt_BR".
        const QString code = file.mid(prefix.size()).chopped(3);
        // The source language is already in the list and may have a catalogue file too; it must
        // not appear twice.
        if (!languages.contains(code))
            languages << code;
    }
    return languages;
}

QString Match(const QString& name, const QStringList& shipped) {
    const QString language = CodeOf(name);
    if (language.isEmpty())
        return {};
    // "zh-Hans-CN", "pt_BR.UTF-8", "sr@latin": the parts after the language.
    const QString tail = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    QString script;
    QString region;
    const QStringList parts = tail.split(QRegularExpression(QStringLiteral("[-_]")));
    // Part 0 is the language. The rest are told apart by length alone: "zh-Hans-CN" gives the
    // script "hans" and the region "CN", and "es-419" the region "419".
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4)
            script = parts[i].toLower();
        else if (parts[i].size() == 2 || parts[i].size() == 3)
            region = parts[i].toUpper();
    }
    // Chinese is settled here, before the fallback to another region below could give a reader of
    // Traditional the simplified catalogue. A script outweighs the region: "zh-Hans-HK" gets
    // zh_CN, "zh-HK" nothing.
    if (language == QLatin1String("zh")) {
        // Traditional characters are another written language than the simplified ones.
        const bool traditional =
            script == QLatin1String("hant") ||
            (script.isEmpty() && (region == QLatin1String("TW") || region == QLatin1String("HK") ||
                                  region == QLatin1String("MO")));
        return !traditional && shipped.contains(QStringLiteral("zh_CN")) ? QStringLiteral("zh_CN")
                                                                         : QString();
    }
    if (shipped.contains(language))
        return language;
    if (!region.isEmpty() && shipped.contains(language + QLatin1Char('_') + region))
        return language + QLatin1Char('_') + region;
    // Another region of the language: Portuguese of Portugal reads the Brazilian catalogue.
    for (const QString& code : shipped)
        if (code.startsWith(language + QLatin1Char('_')))
            return code;
    return {};
}

QString NativeName(const QString& code) {
    static const QHash<QString, QString> names{
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
    };
    if (const auto it = names.find(code); it != names.end())
        return *it;
    // A language added without a name here still shows in its own words, as Qt has them.
    QString name = QLocale(code).nativeLanguageName();
    // Qt gives many names in lower case, as "français"; the check keeps the first letter from
    // being touched in an empty name.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name.isEmpty() ? code : name;
}

QString Choose(const QStringList& preferred, const QStringList& shipped) {
    bool realLocale = false;
    for (const QString& name : preferred) {
        // The C locale asks for the program's own texts, whatever follows it.
        if (CodeOf(name).isEmpty())
            break;
        if (const QString code = Match(name, shipped); !code.isEmpty())
            return code;
        // Set only once a real language has been passed over, so {"sv-SE"} ends in English where
        // Swedish is not shipped, while an empty list or one starting with "C" ends in the source
        // language.
        realLocale = true;
    }
    // A player whose language has no translation more likely reads English than Russian.
    if (realLocale && shipped.contains(QStringLiteral("en")))
        return QStringLiteral("en");
    return Source();
}

// Only whether messagesLocale names a language counts here; which language it names does not, as
// the choice comes from preferred.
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
        // The next argument is taken whatever it is. As the last argument, the option has no value
        // and the result is empty, as if it were not given.
        if (argument == option && i + 1 < arguments.size())
            return arguments[i + 1];
        if (argument.startsWith(option + QLatin1Char('=')))
            return argument.mid(option.size() + 1);
    }
    return {};
}

// The value name makes Qt's parser take the argument after the option as its value, in step with
// Requested.
QCommandLineOption Option(const QString& catalogue, const QString& subject) {
    // In English, as the rest of the command line's help.
    return QCommandLineOption(
        QStringLiteral("language"),
        QStringLiteral("%1: %2. Without it, the session's language; "
                       "English for languages without a translation, Russian for the C locale.")
            .arg(subject, Shipped(catalogue).join(QStringLiteral(", "))),
        QStringLiteral("CODE"));
}

QString Install(const QString& catalogue, const QStringList& arguments, const QString& remembered) {
    const QStringList shipped = Shipped(catalogue);
    const QString requested = Requested(arguments);
    // Without the option, requested is empty and so is the match, and the choice falls through to
    // the steps below.
    const QString asked = Match(requested, shipped);
    if (!asked.isEmpty()) {
        InstallLanguage(catalogue, asked);
        return Current();
    }
    if (!requested.isEmpty())
        std::fprintf(stderr, "%s: no translation for language '%s'; shipped: %s\n",
                     qPrintable(QFileInfo(arguments.value(0)).baseName()), qPrintable(requested),
                     qPrintable(shipped.join(QStringLiteral(", "))));
    // The remembered code is compared exactly, not through Match: "pt_BR" is accepted, "pt-BR" is
    // not.
    if (!remembered.isEmpty() && shipped.contains(remembered)) {
        InstallLanguage(catalogue, remembered);
        return Current();
    }
    InstallLanguage(catalogue,
                    ChooseForSession(MessagesLocale(), QLocale::system().uiLanguages(), shipped));
    return Current();
}

void InstallLanguage(const QString& catalogue, const QString& language, const QString& qtFolder) {
    auto& installed = Installed();
    for (auto& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    // Destroys the old translators, so they are taken out of the application first.
    installed.clear();

    // A translator that fails to load or install is dropped at the end of the call, so the list
    // holds only installed ones. Qt searches the latest installed first, which puts the program's
    // catalogue ahead of Qt's.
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
    // Reaches only QLocale objects made by default from here on; QLocale::system() still describes
    // the session.
    QLocale::setDefault(QLocale(language));
}

QString Current() {
    return CurrentLanguage();
}

} // namespace Language

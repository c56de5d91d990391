// SPDX-License-Identifier: GPL-3.0-or-later
// The language a program shows: the choice among shipped catalogues and their installing
#pragma once

#include <QString>
#include <QStringList>

class QCommandLineOption;

// The language a program shows. Its texts are written in Russian, the source language; every
// other language is a catalogue "NAME_xx.qm" built into the program under ":/i18n". Qt's own
// strings (key names, standard buttons) come from Qt's translation for the same language.
namespace Language {

// The source language of every catalogue.
QString Source();

// The language part of a locale or UI language name ("en" for "en-US" or "en_GB"); empty for
// the C and POSIX locales, which ask for no translation.
QString CodeOf(const QString& name);

// The languages a catalogue can show: Russian and every one built into the program. A code
// is the language's ("de"), or with its region where one language has several ("pt_BR").
QStringList Shipped(const QString& catalogue);

// The shipped language that a locale or UI language name asks for ("de" for "de_AT.UTF-8",
// "zh_CN" for "zh-Hans-CN"), or an empty string. Portuguese of any region reads Brazilian;
// Chinese in the traditional script (Taiwan, Hong Kong, Macao) has no catalogue of its own
// and is not taken for the simplified one.
QString Match(const QString& name, const QStringList& shipped);

// A language's name in itself, as a menu of languages shows it ("Deutsch", "简体中文").
QString NativeName(const QString& code);

// The first of the preferred languages that is shipped; English where none is, and Russian for
// the C and POSIX locales and for no preference at all.
QString Choose(const QStringList& preferred, const QStringList& shipped);

// The session's locale for messages: LC_ALL, LC_MESSAGES or LANG, the first one set; on
// Windows the display language.
QString MessagesLocale();

// The language for a session: Russian when its locale for messages is C, POSIX or unset,
// whatever LANGUAGE asks for (as gettext has it); otherwise Choose over its UI languages.
QString ChooseForSession(const QString& messagesLocale, const QStringList& preferred,
                         const QStringList& shipped);

// The value of --language CODE or --language=CODE among the arguments, or an empty string;
// read before the command line proper, so that its help can be shown in that language.
QString Requested(const QStringList& arguments);

// The --language option for a program's command line parser, naming the catalogue's languages;
// its help begins with what the language is for.
QCommandLineOption Option(const QString& catalogue,
                          const QString& subject = QStringLiteral("The language to play in"));

// Chooses the language from the arguments, else the one the player chose in the program
// (remembered; ignored when not shipped), else the session's locale, and installs the
// catalogue and Qt's own translation for it. Returns the language chosen. A language asked
// for by the option but not shipped is named on standard error with the shipped ones, and the
// choice goes on as without the option.
QString Install(const QString& catalogue, const QStringList& arguments,
                const QString& remembered = QString());

// Installs the catalogue and Qt's translation for one language, replacing those installed
// before, and makes it the default locale (the programs' fonts follow its script). Qt's
// translations are looked for in qtFolder (empty: where Qt keeps them); a missing one changes
// nothing else.
void InstallLanguage(const QString& catalogue, const QString& language,
                     const QString& qtFolder = QString());

// The language installed last (Russian before any).
QString Current();

} // namespace Language

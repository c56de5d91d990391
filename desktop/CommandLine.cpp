// SPDX-License-Identifier: GPL-3.0-or-later
// Answering --help and --version without a display, and refusing bad command lines
#include "desktop/CommandLine.h"

#include "desktop/SystemTexts.h"
#include "platform/Console.h"
#include "tessarin/Version.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace CommandLine {

void Print(std::FILE* stream, const QString& text) {
    Console::AttachToParent();
    Console::Write(stream, text.toStdString());
}

std::optional<int> Answer(int argc, char** argv, const char* command, TDescribe describe) {
    // Nothing to answer: spares the start-up an application object of its own.
    if (argc <= 1)
        return std::nullopt;
    // The command name, not the path the launcher started the program by.
    std::vector<char*> arguments(argv, argv + argc);
    std::string name = command;
    arguments[0] = name.data();
    int count = static_cast<int>(arguments.size());
    const QCoreApplication core(count, arguments.data());
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARIN_VERSION));
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(QCoreApplication::arguments()) &&
        parser.errorText().startsWith(QStringLiteral("Missing value")))
        return Refuse(command, parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        Print(stdout, parser.helpText() + SystemTexts::ConsoleNote());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(command),
                                                    QStringLiteral(TESSARIN_VERSION)));
        return 0;
    }
    return std::nullopt;
}

int Refuse(const char* command, const QString& error) {
    Print(stderr, QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(QLatin1String(command), error));
    return 2;
}

} // namespace CommandLine

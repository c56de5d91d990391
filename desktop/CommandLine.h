// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the programs answer on their command line before any display is opened, and how they
// refuse what they cannot take.

#include <QCommandLineParser>
#include <QString>

#include <cstdio>
#include <optional>

namespace CommandLine {

using TDescribe = void (*)(QCommandLineParser& parser);

void Print(std::FILE* stream, const QString& text);

// --help, --version, or an option of the program's own without its value: the exit code.
// Nothing when the program is to go on. Qt's own options are still in the list here, so other
// errors are left for Refuse once the application has taken them.
std::optional<int> Answer(int argc, char** argv, const char* command, TDescribe describe);

// One line naming the command and the error, and where help is: exit code 2.
int Refuse(const char* command, const QString& error);

} // namespace CommandLine

// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal the programs answer on, and the command line as they were given it
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The terminal a program with a window answers --help and --version on.
namespace Console {

// Makes standard output and standard error reach the console the program was started from,
// where the system gives a windowed program none (Windows); elsewhere they already do.
void AttachToParent();

// Writes UTF-8 text to stdout or stderr. A Windows console shows it whatever its code page;
// a file or a pipe gets the UTF-8 bytes.
void Write(std::FILE* stream, const std::string& text);

// The program's arguments, file names among them as FileName takes them: on Windows UTF-8
// from the wide command line, since main() gets them in the code page of the language.
std::vector<std::string> Arguments(int argc, char** argv);

} // namespace Console

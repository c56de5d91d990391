// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The terminal a program with a window answers --help and --version on.
namespace Console {

// Makes standard output and standard error reach the console the program was started from,
// where the system gives a windowed program none (Windows); elsewhere they already do.
void AttachToParent();

} // namespace Console

// SPDX-License-Identifier: GPL-3.0-or-later
// A windowed program on Windows answers on the console it was started from, if any
#include "platform/Console.h"

#include <cstdio>

#include <windows.h>

namespace Console {

void AttachToParent() {
    // Streams redirected to a file or a pipe work already; only missing ones go to the console.
    const bool hasOut = GetStdHandle(STD_OUTPUT_HANDLE) != nullptr &&
                        GetStdHandle(STD_OUTPUT_HANDLE) != INVALID_HANDLE_VALUE;
    const bool hasErr = GetStdHandle(STD_ERROR_HANDLE) != nullptr &&
                        GetStdHandle(STD_ERROR_HANDLE) != INVALID_HANDLE_VALUE;
    if ((hasOut && hasErr) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!hasOut)
        std::freopen("CONOUT$", "w", stdout);
    if (!hasErr)
        std::freopen("CONOUT$", "w", stderr);
}

} // namespace Console

// SPDX-License-Identifier: GPL-3.0-or-later
// A windowed program on Windows answers on the console it was started from, if any
#include "platform/Console.h"

#include "platform/Wide_windows.h"

#include <io.h>

#include <windows.h>

// After windows.h, which it needs.
#include <shellapi.h>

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

void Write(std::FILE* stream, const std::string& text) {
    std::fflush(stream);
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // A console of any code page shows every letter only when it is written wide.
        const std::wstring wide = Wide::FromUtf8(text);
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

std::vector<std::string> Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(Wide::ToUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

} // namespace Console

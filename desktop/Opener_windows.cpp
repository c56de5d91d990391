// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's opener on Windows: ShellExecute with the page's default viewer
#include "desktop/Opener.h"

#include <QDir>

#include <windows.h>

namespace Opener {

void Open(const QString& file, QObject*, std::function<void()> failed, int) {
    // ShellExecute answers at once whether the file's viewer started.
    const std::wstring path = QDir::toNativeSeparators(file).toStdWString();
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32)
        failed();
}

} // namespace Opener

// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the game's files lie beside the executable and player data in %APPDATA%
#include "platform/ProgramFolder.h"

#include <system_error>
#include <vector>

#include <shlobj.h>
#include <windows.h>

namespace ProgramFolder {

std::filesystem::path OfExecutable() {
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
        if (length == 0)
            return {};
        if (length < name.size())
            return std::filesystem::path(std::wstring(name.data(), length)).parent_path();
        name.resize(name.size() * 2);
    }
}

void EnterDataFolder() {
    // Started from a shortcut, from another folder or from the unpacked zip alike.
    const std::filesystem::path folder = OfExecutable();
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::current_path(folder, ignored);
}

std::filesystem::path RoamingData() {
    PWSTR path = nullptr;
    std::filesystem::path folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path) == S_OK)
        folder = path;
    CoTaskMemFree(path);
    return folder;
}

} // namespace ProgramFolder

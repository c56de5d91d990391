// SPDX-License-Identifier: GPL-3.0-or-later
// File names on Windows: UTF-8 in the programs, wide strings at the system's calls
#include "platform/FileName.h"

#include "platform/Wide_windows.h"

namespace FileName {

std::filesystem::path Path(const std::string& name) {
    return std::filesystem::path(Wide::FromUtf8(name));
}

std::string Of(const std::filesystem::path& path) {
    return Wide::ToUtf8(path.native());
}

} // namespace FileName

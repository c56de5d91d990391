// SPDX-License-Identifier: GPL-3.0-or-later
// File names on POSIX systems: the bytes the system has, unchanged
#include "platform/FileName.h"

namespace FileName {

std::filesystem::path Path(const std::string& name) {
    return std::filesystem::path(name);
}

std::string Of(const std::filesystem::path& path) {
    return path.string();
}

} // namespace FileName

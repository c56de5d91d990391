// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux: the executable's folder; the launcher has entered the data folder already
#include "platform/ProgramFolder.h"

#include <system_error>

namespace ProgramFolder {

std::filesystem::path OfExecutable() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

void EnterDataFolder() {}

std::filesystem::path RoamingData() {
    return {};
}

} // namespace ProgramFolder

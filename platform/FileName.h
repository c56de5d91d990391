// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the programs pass them around, and the system's paths they stand for
#pragma once

#include <filesystem>
#include <string>

// A file name in a std::string is the system's bytes on Linux and UTF-8 on Windows, whose
// calls take wide strings: no name depends on the code page of the player's language there.
namespace FileName {

// The path a name stands for.
std::filesystem::path Path(const std::string& name);

// The name of a path, as Path takes it back.
std::string Of(const std::filesystem::path& path);

} // namespace FileName

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Writes a temporary file beside the target and renames it into place, so that a failure
// leaves no half-written file. A check, when given, must accept the written file first.
// Raises Exception, naming the file and the system's reason, when it cannot.
void WriteFileAtomically(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
                         const std::function<bool(const std::string&)>& check = {});

#pragma once

#include "model/HData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

// The complete bytes of a set file: the selector, the thumbnail and the payload scrambled
// with the key.
TBytes MakeSetFile(std::uint8_t keySelector, const TBytes& thumbnail,
                   const std::vector<std::int32_t>& figureCounts, const HFigura& pattern,
                   const std::vector<TBytes>& photos, const HScrambleKey& key);

TBytes ReadWholeFile(const std::string& fileName);
// Writes a temporary file beside the target and renames it into place, so that a failure
// leaves no half-written file. A check, when given, must accept the written file first.
void WriteFileAtomically(const std::string& fileName, const TBytes& bytes,
                         const std::function<bool(const std::string&)>& check = {});

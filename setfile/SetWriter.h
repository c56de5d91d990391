// SPDX-License-Identifier: GPL-3.0-or-later
// Making and writing set files, for the set maker and the editor
#pragma once

#include "model/HData.h"
#include "platform/AtomicFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

// The complete bytes of a set file: the selector, the thumbnail and the payload scrambled
// with the key. Each picture is stored up to its JPEG end marker: what trails it is never
// shown, and stays out of the set.
TBytes MakeSetFile(std::uint8_t keySelector, const TBytes& thumbnail,
                   const std::vector<std::int32_t>& figureCounts, const HFigura& pattern,
                   const std::vector<TBytes>& photos, const HScrambleKey& key);

// The largest set file: the selector, the thumbnail's length and both limits.
constexpr std::int64_t MaxSetFileBytes = 5 + 2 * MaxPayloadBytes;
// What the set maker reads of a pattern or counts text at most: far above 18 lines of 16.
constexpr std::int64_t MaxTextFileBytes = std::int64_t{1} << 20;

// The whole of a regular file of at most limit bytes (ReadFileAtMost).
TBytes ReadWholeFile(const std::string& fileName, std::int64_t limit = MaxSetFileBytes);
// WriteFileAtomically: platform/AtomicFile.h.

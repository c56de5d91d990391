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
// with the key.
TBytes MakeSetFile(std::uint8_t keySelector, const TBytes& thumbnail,
                   const std::vector<std::int32_t>& figureCounts, const HFigura& pattern,
                   const std::vector<TBytes>& photos, const HScrambleKey& key);

TBytes ReadWholeFile(const std::string& fileName);
// WriteFileAtomically: platform/AtomicFile.h.

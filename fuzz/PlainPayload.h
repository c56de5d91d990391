// SPDX-License-Identifier: GPL-3.0-or-later
// Set files turned between scrambled and plain payloads, so the fuzzer works on fields
#pragma once

#include "model/HData.h"

#include <cstdint>
#include <vector>

// Set files with their payload in plain form, so that the fuzzer's insertions and deletions
// move fields instead of reshuffling the whole payload. Scrambles (or restores) the payload
// of a set file in place with the key its selector names; leaves bytes that are no set file
// as they are.
inline void ConvertPayload(std::vector<std::uint8_t>& file, const HScrambleKey& content,
                           const HScrambleKey& alternate, bool scramble) {
    if (file.size() < 5)
        return;
    const std::int64_t length =
        static_cast<std::int32_t>(std::uint32_t{file[1]} | std::uint32_t{file[2]} << 8 |
                                  std::uint32_t{file[3]} << 16 | std::uint32_t{file[4]} << 24);
    if (length < 0 || length > static_cast<std::int64_t>(file.size()) - 5)
        return;
    const std::size_t start = 5 + static_cast<std::size_t>(length);
    TMemoryStream payload;
    payload.WriteBuffer(file.data() + start, static_cast<std::int64_t>(file.size() - start));
    const HScrambleKey& key = file[0] == 0 ? content : alternate;
    if (scramble)
        key.Scramble(payload);
    else
        key.Unscramble(payload);
    std::copy(payload.Memory(), payload.Memory() + payload.Size(), file.begin() + start);
}

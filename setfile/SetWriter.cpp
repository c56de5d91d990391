// SPDX-License-Identifier: GPL-3.0-or-later
// Making the bytes of a set file, and writing files so that a failure leaves the old one
#include "setfile/SetWriter.h"

#include "platform/Exception.h"
#include "platform/JPEGDecoder.h"

#include <limits>

namespace {

// Lays out a set file in memory: the selector byte, the thumbnail, then the scrambled payload of
// counts, pattern cells and photos. The helpers append to the buffer they are given, so the order
// of calls in MakeSetFile is the file's layout. Each list has its length in front.
void PutInt32(TBytes& out, std::int64_t value) {
    // Sizes arrive in 64 bits and are tested before narrowing; 3,000,000,000 raises instead of
    // wrapping to a negative length.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw Exception("a length or count does not fit in 32 bits");
    const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
    // Lowest byte first, whatever the machine's order: 450 is stored as C2 01 00 00.
    for (int b = 0; b < 4; ++b)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
}

// A picture's bytes up to its JPEG end marker, with its length before them.
void PutPicture(TBytes& out, const TBytes& bytes) {
    const auto length = static_cast<std::ptrdiff_t>(JPEGDecoder::EndOf(bytes.data(), bytes.size()));
    PutInt32(out, length);
    out.insert(out.end(), bytes.begin(), bytes.begin() + length);
}

} // namespace

TBytes MakeSetFile(std::uint8_t keySelector, const TBytes& thumbnail,
                   const std::vector<std::int32_t>& figureCounts, const HFigura& pattern,
                   const std::vector<TBytes>& photos, const HScrambleKey& key) {
    TBytes plain;
    PutInt32(plain, static_cast<std::int64_t>(figureCounts.size()));
    for (const std::int32_t n : figureCounts)
        PutInt32(plain, n);
    PutInt32(plain, pattern.Count());
    for (std::int32_t i = 0; i < pattern.Count(); ++i) {
        PutInt32(plain, pattern.Items(i).X);
        PutInt32(plain, pattern.Items(i).Y);
    }
    PutInt32(plain, static_cast<std::int64_t>(photos.size()));
    for (const TBytes& photo : photos)
        PutPicture(plain, photo);

    // Scramble works on a stream and changes it in place. The selector and thumbnail are added
    // afterwards, so they stay unscrambled.
    TMemoryStream payload;
    payload.WriteBuffer(plain.data(), static_cast<std::int64_t>(plain.size()));
    key.Scramble(payload);

    TBytes file;
    file.push_back(keySelector);
    PutPicture(file, thumbnail);
    file.insert(file.end(), payload.Memory(), payload.Memory() + payload.Size());
    return file;
}

TBytes ReadWholeFile(const std::string& fileName, std::int64_t limit) {
    return ReadFileAtMost(fileName, limit);
}

#include "model/HData.h"

#include "platform/Exception.h"

#include <vector>

namespace {

constexpr std::size_t GroupLength = 10;
constexpr std::size_t KeyDigits = 4 * GroupLength;

void Swap(std::uint8_t* b, std::int64_t k, std::int64_t p) {
    const std::uint8_t t = b[k];
    b[k] = b[p];
    b[p] = t;
}

// The exchanges of one pass; each depends only on k, n and the key, never on the data.
// A partner lies at most 255 bytes on, so it wraps past the end only for the last 255
// bytes; below them the exchanges run in blocks of 16, one per key byte, without a test.
void Exchange(std::uint8_t* b, std::int64_t n, const std::uint8_t (&key)[16], bool forward) {
    if (n < 256) {
        for (std::int64_t i = 0; i < n; ++i) {
            const std::int64_t k = forward ? i : n - 1 - i;
            Swap(b, k, (k + key[k & 15]) % n);
        }
        return;
    }
    const std::int64_t noWrap = n - 255; // bytes below this have partners before the end
    const auto wrapping = [&](std::int64_t k) {
        std::int64_t p = k + key[k & 15];
        if (p >= n)
            p -= n;
        Swap(b, k, p);
    };
    if (forward) {
        std::int64_t k = 0;
        for (; k + 16 <= noWrap; k += 16)
            for (int j = 0; j < 16; ++j)
                Swap(b, k + j, k + j + key[j]);
        for (; k < n; ++k)
            wrapping(k);
    } else {
        std::int64_t k = n - 1;
        for (; k >= noWrap; --k)
            wrapping(k);
        for (; k >= 0 && (k & 15) != 15; --k)
            Swap(b, k, k + key[k & 15]);
        for (; k >= 15; k -= 16)
            for (int j = 15; j >= 0; --j)
                Swap(b, k - 15 + j, k - 15 + j + key[j]);
    }
}

void Run(TStream& stream, bool hasKey, const std::uint8_t (&key)[16], bool forward) {
    if (!hasKey)
        throw Exception("Error scramble key: no key set");
    const std::int64_t n = stream.Size();
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(n));
    stream.SetPosition(0);
    stream.ReadBuffer(buffer.data(), n);
    Exchange(buffer.data(), n, key, forward);
    stream.SetPosition(0);
    stream.WriteBuffer(buffer.data(), n);
    stream.SetPosition(0);
}

} // namespace

std::uint32_t HScrambleKey::StringToUnInt(const std::string& text) {
    if (text.size() != GroupLength)
        throw Exception("Error StringToUnInt");
    const char first = text[0];
    if (first < '0' || first > '9')
        throw EConvertError(std::string("'") + first + "' is not a valid integer value");
    if (first - '0' >= 5)
        throw Exception("Error StringToUnInt");
    // Only the first character is tested; the others are taken to be digits, as they come.
    std::uint32_t result = 0;
    std::uint32_t weight = 1000000000u;
    for (const char c : text) {
        result += (static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - 48u) * weight;
        weight /= 10u;
    }
    return result;
}

void HScrambleKey::SetKeyFromDigits(const std::string& digits) {
    if (digits.size() != KeyDigits)
        throw Exception("Error StringToUnInt");
    std::uint32_t values[4];
    for (std::size_t g = 0; g < 4; ++g)
        values[g] = StringToUnInt(digits.substr(g * GroupLength, GroupLength));
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t b = 0; b < 4; ++b)
            FKey[g * 4 + b] = static_cast<std::uint8_t>(values[g] >> (8 * b));
    FHasKey = true;
}

void HScrambleKey::Unscramble(TStream& stream) const {
    Run(stream, FHasKey, FKey, false);
}

void HScrambleKey::Scramble(TStream& stream) const {
    Run(stream, FHasKey, FKey, true);
}

#include "model/HData.h"

#include "platform/Exception.h"

#include <utility>
#include <vector>

namespace {

constexpr std::size_t GroupLength = 10;
constexpr std::size_t KeyDigits = 4 * GroupLength;

// The exchanges of one pass; each depends only on k, n and the key, never on the data.
template <bool Forward>
void Exchange(std::uint8_t* b, std::int64_t n, const std::uint8_t (&key)[16]) {
    const auto swapAt = [b](std::int64_t k, std::int64_t p) { std::swap(b[k], b[p]); };
    if (n >= 256) {
        // A partner is at most 255 bytes on, so one subtraction reduces it.
        for (std::int64_t i = 0; i < n; ++i) {
            const std::int64_t k = Forward ? i : n - 1 - i;
            std::int64_t p = k + key[k & 15];
            if (p >= n)
                p -= n;
            swapAt(k, p);
        }
    } else {
        for (std::int64_t i = 0; i < n; ++i) {
            const std::int64_t k = Forward ? i : n - 1 - i;
            swapAt(k, (k + key[k & 15]) % n);
        }
    }
}

template <bool Forward>
void Run(TStream& stream, bool hasKey, const std::uint8_t (&key)[16]) {
    if (!hasKey)
        throw Exception("Error scramble key: no key set");
    const std::int64_t n = stream.Size();
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(n));
    stream.SetPosition(0);
    stream.ReadBuffer(buffer.data(), n);
    Exchange<Forward>(buffer.data(), n, key);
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

void HScrambleKey::Unscramble(TStream& stream) const { Run<false>(stream, FHasKey, FKey); }

void HScrambleKey::Scramble(TStream& stream) const { Run<true>(stream, FHasKey, FKey); }

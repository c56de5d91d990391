// SPDX-License-Identifier: GPL-3.0-or-later
// The content hash: four lanes of 64-bit multiply-rotate rounds, then a final mix
#include "platform/Hash.h"

#include <cstring>

namespace {

// Hashes bytes in shrinking steps: 32-byte blocks feed four independent lanes that are then
// merged, whole 8-byte words follow, then single bytes, and a final mix spreads the result. The
// arithmetic is unsigned and wraps on purpose. Changing a constant, a rotation or the order
// changes the hashes.
constexpr std::uint64_t P1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t P2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t P3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t P4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t P5 = 0x27D4EB2F165667C5ull;

// r must stay within 1 to 63, as a shift by 64 is undefined.
constexpr std::uint64_t Rotl(std::uint64_t x, int r) {
    return (x << r) | (x >> (64 - r));
}

// Little-endian on every system the game runs on; memcpy keeps unaligned reads defined.
std::uint64_t Word(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
    return Rotl(lane + word * P2, 31) * P1;
}

std::uint64_t MergeLane(std::uint64_t h, std::uint64_t lane) {
    return (h ^ Round(0, lane)) * P1 + P4;
}

} // namespace

std::uint64_t HashBytes(const void* bytes, std::size_t n, std::uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    const unsigned char* const end = p + n;
    std::uint64_t h;
    if (n >= 32) {
        std::uint64_t a = seed + P1 + P2, b = seed + P2, c = seed, d = seed - P1;
        // For n = 45 this takes one block, leaving 13 bytes: one word and five single bytes below.
        for (; end - p >= 32; p += 32) {
            a = Round(a, Word(p));
            b = Round(b, Word(p + 8));
            c = Round(c, Word(p + 16));
            d = Round(d, Word(p + 24));
        }
        h = Rotl(a, 1) + Rotl(b, 7) + Rotl(c, 12) + Rotl(d, 18);
        h = MergeLane(MergeLane(MergeLane(MergeLane(h, a), b), c), d);
    } else {
        h = seed + P5;
    }
    // The length goes in as well, so it counts beside the bytes themselves.
    h += static_cast<std::uint64_t>(n);
    for (; end - p >= 8; p += 8)
        h = Rotl(h ^ Round(0, Word(p)), 27) * P1 + P4;
    for (; p < end; ++p)
        h = Rotl(h ^ (*p * P5), 11) * P1;
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    h ^= h >> 32;
    return h;
}

std::string HashText(std::uint64_t hash) {
    static const char Digits[] = "0123456789abcdef";
    // Filled from the last digit backwards, so leading zeros stay: 0x1f gives fourteen zeros, then
    // "1f".
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        text[static_cast<std::size_t>(i)] = Digits[hash & 15];
    return text;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A fast 64-bit hash of bytes, which tells files apart by their contents
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A hash of n bytes at several gigabytes a second, chained through the seed: hashing a file in
// pieces, each piece's result the next one's seed, tells files apart as one hash would. Not
// for secrets: it only has to make two different sets collide next to never.
std::uint64_t HashBytes(const void* bytes, std::size_t n, std::uint64_t seed = 0);

// The hash as 16 lowercase hexadecimal digits.
std::string HashText(std::uint64_t hash);

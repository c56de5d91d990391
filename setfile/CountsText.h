// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of a set's figure counts, as the set maker reads it
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Figure counts, one per level in level order: decimal integers separated by whitespace,
// ';' starting a comment to the end of the line. Each must lie in 1 to cellCount.
// Raises EPackError otherwise, and for no counts at all.
std::vector<std::int32_t> ParseCountsText(const std::string& text, const std::string& fileName,
                                          std::int32_t cellCount);

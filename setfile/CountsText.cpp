// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the figure counts of a set's levels from their text
#include "setfile/CountsText.h"

#include "setfile/PackError.h"

#include <cctype>

namespace {

// Scans the text once, keeping a line and column that start at 1, and turns each word between
// whitespace and comments into one count. A word is checked for its form first and its range
// second. The first bad word ends the scan through PackError, so a returned vector is never empty
// and holds accepted counts only.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::vector<std::int32_t> ParseCountsText(const std::string& text, const std::string& fileName,
                                          std::int32_t cellCount) {
    std::vector<std::int32_t> counts;
    int line = 1;
    int column = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            column = 1;
            ++i;
        } else if (IsSpace(c)) {
            ++column;
            ++i;
        } else if (c == ';') {
            // The newline is left for the first branch, which counts the line and resets the
            // column.
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else {
            // Kept because column has passed the word by the time an error is reported.
            const int startColumn = column;
            std::string word;
            while (i < text.size() && !IsSpace(text[i]) && text[i] != ';') {
                word += text[i++];
                ++column;
            }
            // A lone sign has no digits and is refused; "+7" gives 7, and "-7" fails only at the
            // range check.
            std::size_t digits = (word[0] == '-' || word[0] == '+') ? 1 : 0;
            bool number = digits < word.size();
            for (std::size_t k = digits; k < word.size(); ++k)
                number = number && std::isdigit(static_cast<unsigned char>(word[k])) != 0;
            if (!number)
                PackError(fileName, line, startColumn, "'" + word + "' is not a decimal integer");
            // Anything longer than ten digits is out of range anyway.
            long long value = 0;
            // Stopping above ten billion keeps value far from overflowing, however long the word
            // is.
            for (std::size_t k = digits; k < word.size() && value <= 10'000'000'000LL; ++k)
                value = value * 10 + (word[k] - '0');
            if (word[0] == '-')
                value = -value;
            if (value < 1 || value > cellCount)
                PackError(fileName, line, startColumn,
                          "figure count " + word + " is outside 1 to " + std::to_string(cellCount) +
                              " (the cells of the pattern)");
            counts.push_back(static_cast<std::int32_t>(value));
        }
    }
    if (counts.empty())
        PackError(fileName, 0, 0, "no figure counts");
    return counts;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a pattern from its text drawing, and drawing any figure as text
#include "setfile/PatternText.h"

#include "model/HData.h"
#include "setfile/PackError.h"

#include <cstdio>
#include <vector>

namespace {

// Turns a text drawing into a figure's cells, and a figure back into a drawing. SplitLines numbers
// and trims the lines first, so the parser meets no trailing whitespace and can still report
// places in the file. ParsePatternText then keeps two counts, the file's line for messages and the
// board row for cells, because comment lines advance only the first.
struct TLine {
    int Number;
    std::string Text;
};

std::vector<TLine> SplitLines(const std::string& text) {
    std::vector<TLine> lines;
    std::size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Dropping '\r' lets files with Windows line ends pass the length check.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.pop_back();
        lines.push_back({number++, line});
        // Without a final newline, end is the text's size, so start passes it and the loop ends.
        start = end + 1;
    }
    // Blank lines at the very end are as good as a final newline.
    while (!lines.empty() && lines.back().Text.empty())
        lines.pop_back();
    return lines;
}

std::string Shown(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Spaces, control characters and bytes from 0x7F up are shown in hex, a tab as 0x09.
    if (u >= 0x21 && u < 0x7F)
        return std::string("'") + c + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", u);
    return hex;
}

} // namespace

HFigura ParsePatternText(const std::string& text, const std::string& fileName) {
    HFigura pattern;
    int row = 0;
    int lastLine = 0;
    for (const TLine& line : SplitLines(text)) {
        lastLine = line.Number;
        // Skipped before the row check, so comments may follow the last board line. An empty line
        // is no comment and counts as a board line of 0 characters.
        if (!line.Text.empty() && line.Text[0] == ';')
            continue;
        if (row == BoardRows)
            PackError(fileName, line.Number, 1,
                      "more than " + std::to_string(BoardRows) + " board lines");
        const int length = static_cast<int>(line.Text.size());
        for (int x = 0; x < length && x < BoardColumns; ++x) {
            const char c = line.Text[static_cast<std::size_t>(x)];
            if (c == '.')
                continue;
            if (c != '#')
                PackError(fileName, line.Number, x + 1,
                          "unknown character " + Shown(c) + " (use '#' for a cell, '.' for none)");
            const HPos cell(x, row);
            if (!CellInPatternArea(cell))
                PackError(fileName, line.Number, x + 1,
                          "cell (" + std::to_string(x) + ", " + std::to_string(row) +
                              ") is outside columns 1 to 13 and rows 1 to 15");
            pattern.Add(cell);
        }
        // Names the first missing or first surplus column: with 16 columns, a line of 12
        // characters reports 13 and one of 20 reports 17.
        if (length != BoardColumns)
            PackError(fileName, line.Number, length < BoardColumns ? length + 1 : BoardColumns + 1,
                      "line has " + std::to_string(length) + " characters, expected " +
                          std::to_string(BoardColumns));
        ++row;
    }
    if (row < BoardRows)
        PackError(fileName, lastLine + 1, 0,
                  std::to_string(row) + " board lines, expected " + std::to_string(BoardRows));
    if (pattern.Count() == 0)
        PackError(fileName, 0, 0, "the pattern has no cells");
    return pattern;
}

std::string DrawPattern(const HFigura& pattern) {
    std::string rows[BoardRows];
    for (auto& r : rows)
        r.assign(BoardColumns, '.');
    for (std::int32_t i = 0; i < pattern.Count(); ++i) {
        const HPos& c = pattern.Items(i);
        // Tested before the write, since X and Y index the rows directly.
        if (!HFigura::CellOutOfBoard(c))
            rows[c.Y][static_cast<std::size_t>(c.X)] = '#';
    }
    std::string out;
    for (const auto& r : rows)
        out += r + "\n";
    return out;
}

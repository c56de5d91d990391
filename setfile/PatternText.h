// SPDX-License-Identifier: GPL-3.0-or-later
// The text drawing of a pattern that set authors write
#pragma once

#include "model/HFigura.h"

#include <string>

// The text drawing of a pattern: 18 lines of 16 characters, '#' a pattern cell and '.' an
// empty one. Lines starting with ';' are comments; trailing whitespace is allowed.
// Raises EPackError for anything else, for a cell outside the playable area and for no
// cells. The cells come in reading order.
HFigura ParsePatternText(const std::string& text, const std::string& fileName);

// The same drawing of any figure; cells off the board are not shown.
std::string DrawPattern(const HFigura& pattern);

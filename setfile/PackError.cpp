// SPDX-License-Identifier: GPL-3.0-or-later
// Wording the set maker's errors as file:line:column: message
#include "setfile/PackError.h"

void PackError(const std::string& fileName, int line, int column, const std::string& message) {
    std::string where = fileName;
    if (line > 0)
        where += ":" + std::to_string(line);
    if (line > 0 && column > 0)
        where += ":" + std::to_string(column);
    throw EPackError(where + ": " + message);
}

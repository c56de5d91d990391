// SPDX-License-Identifier: GPL-3.0-or-later
// The set maker's input errors, worded for its user
#pragma once

#include "platform/Exception.h"

#include <string>

// A problem with the set maker's input, worded for its user: one line, naming the file and,
// where it helps, the line and column.
class EPackError : public Exception {
public:
    using Exception::Exception;
};

// "file:line:column: message"; line or column 0 is left out.
[[noreturn]] void PackError(const std::string& fileName, int line, int column,
                            const std::string& message);

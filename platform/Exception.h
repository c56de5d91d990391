// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one error type, with a fixed English message
#pragma once

#include <exception>
#include <string>

// The game's general error: carries a fixed English message.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const char* what() const noexcept override { return FMessage.c_str(); }
    const std::string& Message() const noexcept { return FMessage; }

private:
    std::string FMessage;
};

// Raised by text-to-number conversions that meet a non-digit.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

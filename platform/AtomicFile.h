// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole file so that a failure leaves no half-written one, and what may be written
#pragma once

#include "platform/Exception.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Why an output file may not be written; the callers word the message for their users.
enum class TOutputRefusal {
    IsInput,    // the same file (device and inode) as one of the inputs, by any name or link
    Folder,     // a folder
    NotRegular, // a FIFO, a device node, a socket or another kind that is not a plain file
};

class EOutputRefused : public Exception {
public:
    EOutputRefused(TOutputRefusal reason, std::string input, const std::string& message)
        : Exception(message), FReason(reason), FInput(std::move(input)) {}
    TOutputRefusal Reason() const { return FReason; }
    // For IsInput: the input, as the caller named it.
    const std::string& Input() const { return FInput; }

private:
    TOutputRefusal FReason;
    std::string FInput;
};

// Raises EOutputRefused when the output may not be written: it is one of the inputs, or it
// exists (after following symbolic links) and is not a regular file. Inputs that do not
// exist are passed over. Writes nothing; WriteFileAtomically checks the same again.
void CheckOutputFile(const std::string& fileName, const std::vector<std::string>& inputs = {});

// Writes a temporary file beside the target and renames it into place, so that a failure
// leaves no half-written file. A check, when given, must accept the written file first.
// A symbolic link stays a link: its final target is replaced. A file replaced keeps its
// permissions; a new one gets 0644. Raises EOutputRefused as CheckOutputFile does, before
// anything is written, and Exception for what the system refuses.
void WriteFileAtomically(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
                         const std::function<bool(const std::string&)>& check = {},
                         const std::vector<std::string>& inputs = {});

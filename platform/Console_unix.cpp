// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux a windowed program already answers on the terminal it was started from
#include "platform/Console.h"

namespace Console {

void AttachToParent() {}

void Write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

std::vector<std::string> Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

} // namespace Console

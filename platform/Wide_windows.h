// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 and the wide strings of the Windows calls, for the platform's Windows files only
#pragma once

#include <string>

namespace Wide {

// Bytes that are not UTF-8 become U+FFFD, as Windows itself turns them.
std::wstring FromUtf8(const std::string& text);
std::string ToUtf8(const std::wstring& text);

} // namespace Wide

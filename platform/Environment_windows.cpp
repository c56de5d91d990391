// SPDX-License-Identifier: GPL-3.0-or-later
// Setting and clearing environment variables on Windows, for the C runtime and the system
#include "platform/Environment.h"

#include <cstdlib>

namespace Environment {

void Set(const char* name, const char* value) {
    // An empty value removes the variable on Windows.
    _putenv_s(name, value ? value : "");
}

} // namespace Environment

// SPDX-License-Identifier: GPL-3.0-or-later
// Setting and clearing environment variables on POSIX systems
#include "platform/Environment.h"

#include <cstdlib>

namespace Environment {

void Set(const char* name, const char* value) {
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

} // namespace Environment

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

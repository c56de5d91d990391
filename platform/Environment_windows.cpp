#include "platform/Environment.h"

#include <cstdlib>

namespace Environment {

void Set(const char* name, const char* value) {
    // An empty value removes the variable on Windows.
    _putenv_s(name, value ? value : "");
}

} // namespace Environment

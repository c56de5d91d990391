// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The process's own environment variables, as each system changes them.
namespace Environment {

// Sets the variable to value, or removes it for nullptr.
void Set(const char* name, const char* value);

} // namespace Environment

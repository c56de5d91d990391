// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux a windowed program already answers on the terminal it was started from
#include "platform/Console.h"

namespace Console {

void AttachToParent() {}

} // namespace Console

#include "platform/Console.h"

namespace Console {

void AttachToParent() {}

} // namespace Console

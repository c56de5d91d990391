// SPDX-License-Identifier: GPL-3.0-or-later
// No system high-contrast setting to read: the player chooses the look in the game
#include "platform/HighContrast.h"

namespace HighContrastSetting {

bool SystemAsks() {
    return false;
}

} // namespace HighContrastSetting

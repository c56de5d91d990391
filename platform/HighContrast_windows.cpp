// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows high-contrast setting, read once when asked
#include "platform/HighContrast.h"

#include <windows.h>

namespace HighContrastSetting {

bool SystemAsks() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof(contrast);
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0))
        return false;
    return (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace HighContrastSetting

// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the system asks for high contrast
#pragma once

namespace HighContrastSetting {

// On Windows the system's high-contrast setting (SPI_GETHIGHCONTRAST); elsewhere there is no
// such question to ask (Qt 6.4 has none on Linux), and the answer is no.
bool SystemAsks();

} // namespace HighContrastSetting

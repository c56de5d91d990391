// SPDX-License-Identifier: GPL-3.0-or-later
// The folders and the terminal as Linux names them
#include "desktop/SystemTexts.h"

namespace SystemTexts {

QString PlayerSetFolder() {
    return QStringLiteral("$XDG_DATA_HOME/tessarin/sets (by default ~/.local/share/tessarin/sets)");
}

QString GameDataFolder() {
    return QStringLiteral("the working directory");
}

QString ConsoleNote() {
    return {};
}

} // namespace SystemTexts

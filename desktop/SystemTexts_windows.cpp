// SPDX-License-Identifier: GPL-3.0-or-later
// The folders and the console as Windows names them
#include "desktop/SystemTexts.h"

namespace SystemTexts {

QString PlayerSetFolder() {
    return QStringLiteral("%APPDATA%\\Tessarin\\sets");
}

QString GameDataFolder() {
    return QStringLiteral("the program's folder");
}

QString ConsoleNote() {
    // The console does not wait for a windowed program: its prompt comes back at once.
    return QStringLiteral("\nIn a console this text appears after the prompt has returned, since\n"
                          "the program has a window; press Enter for a fresh prompt.\n");
}

} // namespace SystemTexts

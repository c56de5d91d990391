// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the display language is the locale of the messages
#include "desktop/Language.h"

#include <QLocale>

namespace Language {

QString MessagesLocale() {
    // Windows has no C locale for messages: its display language is what the player reads.
    return QLocale::system().uiLanguages().value(0, QStringLiteral("en"));
}

} // namespace Language

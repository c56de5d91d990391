// SPDX-License-Identifier: GPL-3.0-or-later
// The locale of the session's messages on Linux: LC_ALL, LC_MESSAGES, then LANG
#include "desktop/Language.h"

namespace Language {

QString MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace Language

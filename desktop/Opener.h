// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a page with the desktop's own viewer, and a word back when nothing opened it
#pragma once

#include <QString>

#include <functional>

class QObject;

// Hands a file to the desktop's own viewer for it (the browser for a page).
namespace Opener {

// How long the desktop has to report that it opened the file.
constexpr int PatienceMs = 4000;

// Opens file with the desktop's viewer. Calls failed, on context's thread, when the desktop
// reports that it could not, or reports nothing within patienceMs; never when it succeeded or
// when context is gone. The desktop's own complaints are not shown.
void Open(const QString& file, QObject* context, std::function<void()> failed,
          int patienceMs = PatienceMs);

} // namespace Opener

// SPDX-License-Identifier: GPL-3.0-or-later
// A scoped busy cursor for long work in the game and the editor
#pragma once

#include <QApplication>

// The busy cursor for the length of a scope, restored even when the work throws.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

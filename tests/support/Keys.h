// SPDX-License-Identifier: GPL-3.0-or-later
// The content key in force, for the tests and the benchmarks
#pragma once

#include "model/HData.h"

// The content key in force (the built-in one unless the environment names another), made once.
inline const HScrambleKey& ShippedKey() {
    static const HScrambleKey key = [] {
        HScrambleKey k;
        k.SetKeyFromDigits(ContentKey());
        return k;
    }();
    return key;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the set loader as a set file, and to both ways of unscrambling.
#include "fuzz/FuzzSupport.h"

namespace {
TFuzzSetup Setup;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Setup.Init("fuzz");
    std::atexit([] { std::remove(Setup.SetPath.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup.Write(data, size);
    Setup.LoadAndCheck();
    TFuzzSetup::CompareUnscrambling(data, size);
    return 0;
}

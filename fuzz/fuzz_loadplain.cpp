// SPDX-License-Identifier: GPL-3.0-or-later
// The set loader again, fed set files whose payload the target scrambles first: the fuzzer
// then works on the plain fields.
#include "fuzz/FuzzSupport.h"
#include "fuzz/PlainPayload.h"

#include <vector>

namespace {
TFuzzSetup Setup;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Setup.Init("fuzz-plain");
    std::atexit([] { std::remove(Setup.SetPath.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> file(data, data + size);
    ConvertPayload(file, Setup.Content, Setup.Alternate, true);
    Setup.Write(file.data(), file.size());
    Setup.LoadAndCheck();
    return 0;
}

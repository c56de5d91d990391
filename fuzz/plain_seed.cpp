// SPDX-License-Identifier: GPL-3.0-or-later
// plain_seed IN OUT: a set file with its payload restored, as seed for fuzz_loadplain.
#include "fuzz/PlainPayload.h"
#include "setfile/SetWriter.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: plain_seed IN.p_g OUT\n";
        return 2;
    }
    try {
        HScrambleKey content, alternate;
        content.SetKeyFromDigits(ContentKey());
        alternate.SetKeyFromDigits(TESSARIN_FUZZ_ALTERNATE_KEY);
        TBytes file = ReadWholeFile(argv[1]);
        ConvertPayload(file, content, alternate, false);
        WriteFileAtomically(argv[2], file);
    } catch (const std::exception& e) {
        std::cerr << "plain_seed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

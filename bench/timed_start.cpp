// SPDX-License-Identifier: GPL-3.0-or-later
// For bench/startup.sh: prints the monotonic clock ("started NANOSECONDS") and becomes the
// program named by its arguments, so that the time to the program's first frame
// (TESSARIN_QUIT_WHEN_SHOWN) includes loading its libraries and nothing of the shell's.
#include <cstdio>
#include <ctime>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: timed_start PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("started %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    execv(argv[1], argv + 1);
    std::perror("timed_start");
    return 127;
}

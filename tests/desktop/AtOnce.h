// SPDX-License-Identifier: GPL-3.0-or-later
// Programs of the game's at once, as forked processes let go together, for the files they share
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs work(0) ... work(count - 1), each in a process of its own, all started at the same
// moment; true when every one returned true. The caller has no threads of its own, so a fork
// copies everything it needs.
inline bool AtOnce(int count, const std::function<bool(int)>& work) {
    int gate[2];
    if (::pipe(gate) != 0)
        return false;
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(gate[1]);
            char none;
            // The gate opens for all when the parent closes its end.
            while (::read(gate[0], &none, 1) < 0) {
            }
            ::_exit(work(i) ? 0 : 1);
        }
        if (child > 0)
            children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    bool all = static_cast<int>(children.size()) == count;
    for (const pid_t child : children) {
        int status = 0;
        all = ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
              WEXITSTATUS(status) == 0 && all;
    }
    return all;
}

// A process of its own that keeps what `hold` gives until Release() (a program busy with the
// file), or ends at once without letting go of it (one that crashed). The parent goes on once
// it is held.
class THolder {
public:
    THolder(const std::function<std::shared_ptr<void>()>& hold, bool crash) {
        int held[2], release[2];
        if (::pipe(held) != 0 || ::pipe(release) != 0)
            return;
        FChild = ::fork();
        if (FChild == 0) {
            ::close(held[0]);
            ::close(release[1]);
            std::shared_ptr<void> kept = hold();
            if (crash)
                ::_exit(0); // nothing let go, as after a crash
            ::close(held[1]);
            char none;
            while (::read(release[0], &none, 1) < 0) {
            }
            kept.reset();
            ::_exit(0);
        }
        ::close(held[1]);
        ::close(release[0]);
        FRelease = release[1];
        char none;
        while (::read(held[0], &none, 1) < 0) {
        }
        ::close(held[0]);
        if (crash)
            Release();
    }
    ~THolder() { Release(); }
    THolder(const THolder&) = delete;
    THolder& operator=(const THolder&) = delete;

    // Lets go and waits for the process to end.
    void Release() {
        if (FRelease >= 0)
            ::close(FRelease);
        FRelease = -1;
        if (FChild > 0)
            ::waitpid(FChild, nullptr, 0);
        FChild = -1;
    }

private:
    pid_t FChild = -1;
    int FRelease = -1;
};

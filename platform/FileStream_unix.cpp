// SPDX-License-Identifier: GPL-3.0-or-later
// The file stream on POSIX systems: open, read and size through file descriptors
#include "platform/Stream.h"

#include "platform/Exception.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads a regular file through a descriptor while the stream keeps its own position in FPosition.
// The constructor either holds an open regular file or throws, so the other methods use FHandle
// without testing it. SetPosition only stores a number, and Read uses and advances it.
[[noreturn]] void ReadError() {
    throw Exception("Stream read error");
}

int Fd(std::intptr_t handle) {
    return static_cast<int>(handle);
}

} // namespace

TFileStream::TFileStream(const std::string& fileName) {
    // O_NONBLOCK keeps a FIFO under a set file's name from stalling the open.
    FHandle = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (FHandle >= 0) {
        if (::fstat(Fd(FHandle), &info) == 0 && S_ISREG(info.st_mode))
            return;
        ::close(Fd(FHandle));
        FHandle = -1;
    }
    // A socket does not even open; what is there still says why.
    if (::stat(fileName.c_str(), &info) != 0 || S_ISREG(info.st_mode))
        throw Exception("Cannot open file \"" + fileName + "\"");
    const char* kind = S_ISDIR(info.st_mode)                            ? "is a folder"
                       : S_ISFIFO(info.st_mode)                         ? "is a FIFO"
                       : S_ISSOCK(info.st_mode)                         ? "is a socket"
                       : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "is a device"
                                                                        : "is no plain file";
    RefuseNotRegular(fileName, kind);
}

TFileStream::~TFileStream() {
    ::close(Fd(FHandle));
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) {
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::int64_t done = 0;
    while (done < count) {
        // pread leaves the descriptor's own offset alone. Short reads are added up; the end of the
        // file or an error ends the loop, and the caller sees a count below the one asked for.
        const ssize_t n = ::pread(Fd(FHandle), out + done, static_cast<std::size_t>(count - done),
                                  static_cast<off_t>(FPosition));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
        FPosition += n;
    }
    return done;
}

std::int64_t TFileStream::Size() const {
    struct stat info {};
    if (::fstat(Fd(FHandle), &info) != 0)
        ReadError();
    return static_cast<std::int64_t>(info.st_size);
}

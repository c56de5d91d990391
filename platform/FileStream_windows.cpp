// SPDX-License-Identifier: GPL-3.0-or-later
// The file stream on Windows: open, read and size through the system's handles
#include "platform/Stream.h"

#include "platform/Exception.h"
#include "platform/Wide_windows.h"

#include <algorithm>

#include <windows.h>

namespace {

[[noreturn]] void ReadError() {
    throw Exception("Stream read error");
}

HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

// The name is UTF-8: the code page of the player's language cannot spell every name.
TFileStream::TFileStream(const std::string& fileName) {
    // Others may read, write or delete it meanwhile, as on Linux; a folder does not open.
    const HANDLE file = CreateFileW(Wide::FromUtf8(fileName).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FHandle = reinterpret_cast<std::intptr_t>(file);
    // Only a file on a disk: no pipe or device under a set file's name.
    if (file == INVALID_HANDLE_VALUE)
        throw Exception("Cannot open file \"" + fileName + "\"");
    const DWORD type = GetFileType(file);
    if (type != FILE_TYPE_DISK) {
        CloseHandle(file);
        FHandle = -1;
        const std::string kind = type == FILE_TYPE_PIPE   ? "is a pipe"
                                 : type == FILE_TYPE_CHAR ? "is a device"
                                                          : "is no plain file";
        RefuseNotRegular(fileName, kind);
    }
}

TFileStream::~TFileStream() {
    CloseHandle(Handle(FHandle));
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) {
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::int64_t done = 0;
    while (done < count) {
        // A read at the stream's own position, as pread does.
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(FPosition);
        at.OffsetHigh = static_cast<DWORD>(FPosition >> 32);
        const std::int64_t want = std::min<std::int64_t>(count - done, 1 << 30);
        DWORD n = 0;
        if (!ReadFile(Handle(FHandle), out + done, static_cast<DWORD>(want), &n, &at) || n == 0)
            break;
        done += n;
        FPosition += n;
    }
    return done;
}

std::int64_t TFileStream::Size() const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(Handle(FHandle), &size))
        ReadError();
    return size.QuadPart;
}

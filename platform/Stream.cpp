#include "platform/Stream.h"

#include "platform/Exception.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ReadError() {
    throw Exception("Stream read error");
}

void CheckCount(std::int64_t count) {
    if (count < 0)
        ReadError();
}

} // namespace

std::int64_t TStream::Remaining() const {
    const std::int64_t left = Size() - Position();
    return left > 0 ? left : 0;
}

void TStream::ReadBuffer(void* buffer, std::int64_t count) {
    CheckCount(count);
    if (count > 0 && Read(buffer, count) != count)
        ReadError();
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count) {
    if (count < 0 || (count > 0 && Write(buffer, count) != count))
        throw Exception("Stream write error");
}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count) {
    CheckCount(count);
    if (count > source.Remaining())
        ReadError();
    constexpr std::int64_t Chunk = 64 * 1024;
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min(count, Chunk)));
    for (std::int64_t left = count; left > 0;) {
        const std::int64_t n = std::min(left, Chunk);
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= n;
    }
    return count;
}

TFileStream::TFileStream(const std::string& fileName) {
    // O_NONBLOCK keeps a FIFO under a set file's name from stalling the open.
    FHandle = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (FHandle >= 0 && (::fstat(FHandle, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(FHandle);
        FHandle = -1;
    }
    if (FHandle < 0)
        throw Exception("Cannot open file \"" + fileName + "\"");
}

TFileStream::~TFileStream() {
    ::close(FHandle);
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) {
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::int64_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(FHandle, out + done, static_cast<std::size_t>(count - done),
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

std::int64_t TFileStream::Write(const void*, std::int64_t) {
    return 0;
}

void TFileStream::SetPosition(std::int64_t position) {
    if (position < 0)
        throw Exception("Invalid stream position");
    FPosition = position;
}

std::int64_t TFileStream::Size() const {
    struct stat info {};
    if (::fstat(FHandle, &info) != 0)
        ReadError();
    return static_cast<std::int64_t>(info.st_size);
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
    const std::int64_t n = std::min(std::max<std::int64_t>(count, 0), Remaining());
    if (n > 0) {
        std::memcpy(buffer, FData.data() + FPosition, static_cast<std::size_t>(n));
        FPosition += n;
    }
    return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
    if (count <= 0)
        return 0;
    if (FPosition + count > Size())
        FData.resize(static_cast<std::size_t>(FPosition + count));
    std::memcpy(FData.data() + FPosition, buffer, static_cast<std::size_t>(count));
    FPosition += count;
    return count;
}

void TMemoryStream::SetPosition(std::int64_t position) {
    if (position < 0)
        throw Exception("Invalid stream position");
    FPosition = position;
}

std::int64_t TMemoryStream::CopyFrom(TStream& source, std::int64_t count) {
    CheckCount(count);
    if (count > source.Remaining())
        ReadError();
    if (count == 0)
        return 0;
    // Grow once and read straight into place; undo the growth if the source fails anyway.
    const std::size_t oldSize = FData.size();
    if (FPosition + count > Size())
        FData.resize(static_cast<std::size_t>(FPosition + count));
    try {
        source.ReadBuffer(FData.data() + FPosition, count);
    } catch (...) {
        FData.resize(oldSize);
        throw;
    }
    FPosition += count;
    return count;
}

void TMemoryStream::Clear() {
    FData.clear();
    FData.shrink_to_fit();
    FPosition = 0;
}

void TMemoryStream::SetSize(std::int64_t size) {
    if (size < 0)
        throw Exception("Invalid stream size");
    FData.resize(static_cast<std::size_t>(size));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// File and memory streams, with checked reads and writes
#include "platform/Stream.h"

#include "platform/Exception.h"

#include <algorithm>
#include <cstring>

namespace {

// Implements the checked reads and writes shared by the streams, the in-memory stream, and the
// reading of a whole file under a size limit. The checked forms sit on the virtual Read and Write
// and turn a short count into an Exception, so a caller either gets its full count or an error.
// The memory stream keeps a byte vector and a position that may lie past the end. ReadFileAtMost
// drives a TFileStream into a buffer owned by its caller, which it resizes through a callback.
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

// Makes a single Read call, so a partial read counts as failure, not as a reason to try again. A
// count of 0 never reaches Read.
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
    // No larger than the copy itself: 150000 bytes go as 65536, 65536 and 18928, while a count of
    // 0 gives an empty buffer and no pass.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min(count, Chunk)));
    for (std::int64_t left = count; left > 0;) {
        const std::int64_t n = std::min(left, Chunk);
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= n;
    }
    return count;
}

// What the file streams of both systems share: they only read.
std::int64_t TFileStream::Write(const void*, std::int64_t) {
    // Zero bytes moved makes WriteBuffer raise for a positive count.
    return 0;
}

void TFileStream::SetPosition(std::int64_t position) {
    if (position < 0)
        throw Exception("Invalid stream position");
    FPosition = position;
}

void TFileStream::RefuseNotRegular(const std::string& fileName, const std::string& kind) {
    throw ENotRegularFile(kind, "Cannot open file \"" + fileName + "\": it " + kind +
                                    ", not a regular file");
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
    // A negative count becomes 0, and so does a position beyond the end, which keeps the copy
    // inside FData.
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
    // Only a write that passes the end grows the data. With 4 bytes held and the position at 10,
    // writing 2 makes 12, and the gap from 4 to 9 is zeros.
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
        // The position has not moved yet, but bytes already overwritten below the old size are not
        // restored.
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
    // Shrinking can leave the position past the end; Remaining is 0 then.
    FData.resize(static_cast<std::size_t>(size));
}

namespace {

// 1048576 as "1,048,576", as the messages are read by people.
std::string Grouped(std::int64_t value) {
    const std::string digits = std::to_string(value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: in 1048576, before the
        // second digit (6 left) and the fifth (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

} // namespace

void ReadFileAtMost(const std::string& fileName, std::int64_t limit,
                    const std::function<std::uint8_t*(std::size_t)>& resize) {
    const auto tooLarge = [&] {
        throw EFileTooLarge(limit, "is larger than the limit of " + Grouped(limit) + " bytes");
    };
    TFileStream file(fileName);
    const std::int64_t size = file.Size();
    if (size > limit)
        tooLarge();
    // One byte more than the size said shows whether the file has more than it claimed.
    std::int64_t length = std::max<std::int64_t>(size, 0) + 1;
    std::uint8_t* bytes = resize(static_cast<std::size_t>(length));
    std::int64_t done = 0;
    for (;;) {
        const std::int64_t room = length - done;
        const std::int64_t n = file.Read(bytes + done, room);
        done += n;
        // The buffer is never longer than limit + 1, so one byte too many is the most that is read
        // before this raises.
        if (done > limit)
            tooLarge();
        // A read that leaves room is taken as the end: a file of 10 bytes gets 11, fills 10 and
        // stops here.
        if (n < room)
            break;
        // Full, and more may come: grow, though never past the limit and one byte.
        length = std::min<std::int64_t>(limit + 1, std::max<std::int64_t>(done * 2, 64 * 1024));
        // Growing may move the buffer, so the old pointer must not be used again.
        bytes = resize(static_cast<std::size_t>(length));
    }
    resize(static_cast<std::size_t>(done));
}

std::vector<std::uint8_t> ReadFileAtMost(const std::string& fileName, std::int64_t limit) {
    std::vector<std::uint8_t> bytes;
    ReadFileAtMost(fileName, limit, [&bytes](std::size_t n) {
        bytes.resize(n);
        return bytes.data();
    });
    return bytes;
}

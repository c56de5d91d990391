// SPDX-License-Identifier: GPL-3.0-or-later
// Byte streams over files and memory, which set files are read from
#pragma once

#include "platform/Exception.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A sequence of bytes with a position. Reads and writes move the position; the checked
// forms (ReadBuffer, WriteBuffer, CopyFrom) raise Exception when fewer bytes move than asked.
class TStream {
public:
    virtual ~TStream() = default;

    // Moves up to count bytes; returns how many moved (0 at the end).
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;

    virtual std::int64_t Position() const = 0;
    // Any position from 0 up is allowed; reading beyond the end yields no bytes.
    virtual void SetPosition(std::int64_t position) = 0;
    virtual std::int64_t Size() const = 0;

    // Bytes from the position to the end; 0 when the position lies beyond the end.
    std::int64_t Remaining() const;

    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);
    // Copies count bytes from the source's position to this stream's position and returns
    // count. Raises before copying anything when the source holds fewer bytes than that.
    virtual std::int64_t CopyFrom(TStream& source, std::int64_t count);

protected:
    TStream() = default;
    TStream(const TStream&) = default;
    TStream& operator=(const TStream&) = default;
};

// A file opened for reading only. Writing moves no bytes.
class TFileStream : public TStream {
public:
    // Raises Exception when the file cannot be opened or is not a regular file (a FIFO, a
    // device, a socket or a folder), naming which; a FIFO does not stall the open.
    explicit TFileStream(const std::string& fileName);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Position() const override { return FPosition; }
    void SetPosition(std::int64_t position) override;
    std::int64_t Size() const override;

private:
    // The refusal of a name that opened as something else, the kind saying what ("is a FIFO").
    [[noreturn]] static void RefuseNotRegular(const std::string& fileName, const std::string& kind);

    // The system's handle: a descriptor, or a Windows HANDLE (-1 is invalid on both).
    std::intptr_t FHandle = -1;
    std::int64_t FPosition = 0;
};

// Bytes held in memory; writing past the end grows the stream.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Position() const override { return FPosition; }
    void SetPosition(std::int64_t position) override;
    std::int64_t Size() const override { return static_cast<std::int64_t>(FData.size()); }
    std::int64_t CopyFrom(TStream& source, std::int64_t count) override;

    // Empties the stream; the position returns to 0.
    void Clear();
    // New bytes are zero; the position stays where it was.
    void SetSize(std::int64_t size);
    std::uint8_t* Memory() { return FData.data(); }
    const std::uint8_t* Memory() const { return FData.data(); }

private:
    std::vector<std::uint8_t> FData;
    std::int64_t FPosition = 0;
};

// A file that holds more bytes than its reader's limit.
class EFileTooLarge : public Exception {
public:
    EFileTooLarge(std::int64_t limit, const std::string& message)
        : Exception(message), FLimit(limit) {}
    std::int64_t Limit() const { return FLimit; }

private:
    std::int64_t FLimit;
};

// A file that is not a regular one: a FIFO, a device, a socket or a folder.
class ENotRegularFile : public Exception {
public:
    ENotRegularFile(std::string kind, const std::string& message)
        : Exception(message), FKind(std::move(kind)) {}
    // "is a FIFO", "is a device"...
    const std::string& Kind() const { return FKind; }

private:
    std::string FKind;
};

// The bytes of a regular file, at most limit of them. Raises Exception as TFileStream does,
// and EFileTooLarge, naming the limit, for a larger file: checked on its size before
// anything is read, and again by the read, which stops at the limit and one byte whatever
// the size said (a file that grows, or one of the system's that reports no size).
std::vector<std::uint8_t> ReadFileAtMost(const std::string& fileName, std::int64_t limit);
// The same into the caller's buffer: resize(n) makes it n bytes long, keeping those read, and
// gives where it starts. The last call leaves it as long as the file.
void ReadFileAtMost(const std::string& fileName, std::int64_t limit,
                    const std::function<std::uint8_t*(std::size_t)>& resize);

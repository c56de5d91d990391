#include "setfile/SetWriter.h"

#include "platform/Exception.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void PutInt32(TBytes& out, std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw Exception("a length or count does not fit in 32 bits");
    const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
    for (int b = 0; b < 4; ++b)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
}

void PutBytes(TBytes& out, const TBytes& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

std::string SystemError(const std::string& what, const std::string& fileName) {
    return fileName + ": " + what + ": " + std::strerror(errno);
}

} // namespace

TBytes MakeSetFile(std::uint8_t keySelector, const TBytes& thumbnail,
                   const std::vector<std::int32_t>& figureCounts, const HFigura& pattern,
                   const std::vector<TBytes>& photos, const HScrambleKey& key) {
    TBytes plain;
    PutInt32(plain, static_cast<std::int64_t>(figureCounts.size()));
    for (const std::int32_t n : figureCounts)
        PutInt32(plain, n);
    PutInt32(plain, pattern.Count());
    for (std::int32_t i = 0; i < pattern.Count(); ++i) {
        PutInt32(plain, pattern.Items(i).X);
        PutInt32(plain, pattern.Items(i).Y);
    }
    PutInt32(plain, static_cast<std::int64_t>(photos.size()));
    for (const TBytes& photo : photos) {
        PutInt32(plain, static_cast<std::int64_t>(photo.size()));
        PutBytes(plain, photo);
    }

    TMemoryStream payload;
    payload.WriteBuffer(plain.data(), static_cast<std::int64_t>(plain.size()));
    key.Scramble(payload);

    TBytes file;
    file.push_back(keySelector);
    PutInt32(file, static_cast<std::int64_t>(thumbnail.size()));
    PutBytes(file, thumbnail);
    file.insert(file.end(), payload.Memory(), payload.Memory() + payload.Size());
    return file;
}

TBytes ReadWholeFile(const std::string& fileName) {
    TFileStream stream(fileName);
    TBytes bytes(static_cast<std::size_t>(stream.Size()));
    stream.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    return bytes;
}

void WriteFileAtomically(const std::string& fileName, const TBytes& bytes,
                         const std::function<bool(const std::string&)>& check) {
    const std::size_t slash = fileName.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : fileName.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    std::string temporary = folder + (slash == std::string::npos ? "/." : ".") + base + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        throw Exception(SystemError("cannot create a file in its folder", fileName));
    const auto fail = [&](const std::string& what) {
        const std::string message = SystemError(what, fileName);
        ::close(fd);
        ::unlink(temporary.c_str());
        throw Exception(message);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail("cannot write");
        done += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0)
        fail("cannot write");
    if (::close(fd) != 0) {
        const std::string message = SystemError("cannot write", fileName);
        ::unlink(temporary.c_str());
        throw Exception(message);
    }
    if (check && !check(temporary)) {
        ::unlink(temporary.c_str());
        throw Exception(fileName + ": the written set does not load back");
    }
    if (::rename(temporary.c_str(), fileName.c_str()) != 0) {
        const std::string message = SystemError("cannot rename into place", fileName);
        ::unlink(temporary.c_str());
        throw Exception(message);
    }
}

#include "platform/AtomicFile.h"

#include "platform/Exception.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SystemError(const std::string& what, const std::string& fileName) {
    return fileName + ": " + what + ": " + std::strerror(errno);
}

} // namespace

void WriteFileAtomically(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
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

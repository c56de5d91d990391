// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole file on POSIX systems: beside its target, through links, then renamed
#include "platform/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Replaces a whole file in one step, so that its name leads either to the old contents or to the
// complete new ones. WriteFileAtomically follows the links, has the target checked, fills and
// syncs a temporary file in the target's folder, shows it to the caller's check, checks the target
// again and renames. CheckOutputFile runs just the link and target checks, so a refusal can come
// before anything is written. The texts built from errno need it before another call changes it.
std::string SystemError(const std::string& what, const std::string& fileName) {
    return fileName + ": " + what + ": " + std::strerror(errno);
}

} // namespace

namespace {

// Keeps the slash so that a name can be appended directly: "sets/a.bin" gives "sets/", and a bare
// "a.bin" gives an empty string.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Where a write to the path lands: its symbolic links followed to the last one's target,
// which need not exist yet.
std::string FinalTarget(const std::string& fileName) {
    std::string path = fileName;
    // Each pass follows one link, and the bound ends a circle of links. A chain of 39 still
    // resolves, as the last pass must see that its end is no link.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::string target(4096, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            throw Exception(SystemError("cannot read the symbolic link", fileName));
        // readlink cuts a long target silently and adds no terminator, so a completely filled
        // buffer counts as cut off.
        if (static_cast<std::size_t>(n) >= target.size())
            throw Exception(fileName + ": the symbolic link's target is too long");
        target.resize(static_cast<std::size_t>(n));
        // A relative target counts from the link's own folder: "out/a" pointing to "b/c" becomes
        // "out/b/c".
        path = target.starts_with('/') ? target : FolderOf(path) + target;
    }
    throw Exception(fileName + ": too many levels of symbolic links");
}

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// The final target's status, when it exists; raises EOutputRefused as CheckOutputFile says.
bool CheckTarget(const std::string& fileName, const std::string& target,
                 const std::vector<std::string>& inputs, struct stat& status) {
    // Status is filled only when this returns true; callers must not read it otherwise.
    if (::stat(target.c_str(), &status) != 0)
        return false;
    if (S_ISDIR(status.st_mode))
        throw EOutputRefused(TOutputRefusal::Folder, {}, fileName + ": is a folder, not a file");
    if (!S_ISREG(status.st_mode))
        throw EOutputRefused(TOutputRefusal::NotRegular, {},
                             fileName + ": is " + KindOf(status.st_mode) +
                                 ", not a regular file; it is left as it is");
    // Device and inode identify the file itself, so hard links and other spellings of an input are
    // caught too. An input that cannot be examined is passed over.
    for (const std::string& input : inputs) {
        struct stat in;
        if (::stat(input.c_str(), &in) == 0 && in.st_dev == status.st_dev &&
            in.st_ino == status.st_ino)
            throw EOutputRefused(TOutputRefusal::IsInput, input,
                                 fileName + ": is the same file as the input " + input +
                                     "; writing would replace it");
    }
    return true;
}

// ".NAME.XXXXXX" for mkstemp, the name shortened where that would pass the folder's limit on
// names: a name near the limit is valid, and its temporary must be too.
std::string TemporaryName(const std::string& folder, const std::string& target) {
    std::string name = target.substr(folder.size());
    const long most = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const std::size_t limit = most > 0 ? static_cast<std::size_t>(most) : NAME_MAX;
    constexpr std::size_t Added = 8; // the dot before and ".XXXXXX" after
    if (name.size() + Added > limit)
        name.resize(limit > Added ? limit - Added : 0);
    return "." + name + ".XXXXXX";
}

// Past a file-size limit (ulimit -f) the system would end the process with SIGXFSZ, leaving
// the temporary file behind and the unsaved work lost. Ignored, the write fails with EFBIG
// and is refused like a full disk.
void IgnoreFileSizeSignal() {
    static const bool done = [] {
        struct sigaction action {};
        if (::sigaction(SIGXFSZ, nullptr, &action) == 0 && action.sa_handler == SIG_DFL) {
            action.sa_handler = SIG_IGN;
            ::sigaction(SIGXFSZ, &action, nullptr);
        }
        return true;
    }();
    (void)done;
}

} // namespace

void CheckOutputFile(const std::string& fileName, const std::vector<std::string>& inputs) {
    struct stat status;
    CheckTarget(fileName, FinalTarget(fileName), inputs, status);
}

void WriteFileAtomically(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
                         const std::function<bool(const std::string&)>& check,
                         const std::vector<std::string>& inputs) {
    // A link stays a link: the new file goes beside the link's target and replaces it.
    const std::string target = FinalTarget(fileName);
    struct stat status;
    const bool replaces = CheckTarget(fileName, target, inputs, status);
    const mode_t mode = replaces ? (status.st_mode & 0777) : 0644;
    const std::string folder = FolderOf(target);
    std::string temporary = (folder.empty() ? "./" : folder) + TemporaryName(folder, target);
    IgnoreFileSizeSignal();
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
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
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
    // What lies at the target may have changed while the set was made and checked.
    try {
        CheckTarget(fileName, target, inputs, status);
    } catch (const EOutputRefused&) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string message = SystemError("cannot rename into place", fileName);
        ::unlink(temporary.c_str());
        throw Exception(message);
    }
}

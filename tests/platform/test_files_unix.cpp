// SPDX-License-Identifier: GPL-3.0-or-later
// Reading only regular files within a limit, and atomic writes near the system's limits
#include "platform/AtomicFile.h"
#include "platform/Stream.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::size_t FilesIn(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

// Nodes that are no plain file are refused by their kind, at once: a FIFO without a writer
// would block an ordinary open for ever, and a device such as /dev/zero never ends.
TEST(ReadFileAtMost, RefusesWhatIsNoRegularFileWithoutWaiting) {
    TTempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.jpg");
    std::filesystem::create_directory(dir / "folder");
    const int unixSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir / "socket";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(unixSocket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::pair<std::string, std::string> cases[] = {
        {"fifo", "is a FIFO"},
        {"zero.jpg", "is a device"},
        {"folder", "is a folder"},
        {"socket", "is a socket"},
    };
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        try {
            ReadFileAtMost(dir / name, 1 << 20);
            ADD_FAILURE() << "read";
        } catch (const ENotRegularFile& e) {
            EXPECT_EQ(e.Kind(), kind);
            EXPECT_EQ(e.Message(), "Cannot open file \"" + (dir / name) + "\": it " + kind +
                                       ", not a regular file");
        }
    }
    ::close(unixSocket);
}

// The limit holds whatever the size says: checked on the size before anything is read (a
// sparse file of gigabytes costs nothing), and by the read itself, for files whose size says
// nothing (the system's own, which report 0).
TEST(ReadFileAtMost, NeverReadsPastTheLimit) {
    TTempDir dir;
    const TBytes bytes(1000, 'x');
    WriteFile(dir / "f", bytes);
    WriteFile(dir / "sparse", {});
    std::filesystem::resize_file(dir / "sparse", std::uintmax_t{3} << 30);
    EXPECT_EQ(ReadFileAtMost(dir / "f", 1000), bytes);
    EXPECT_EQ(ReadFileAtMost(dir / "f", 5000), bytes);
    struct Case {
        std::string file;
        std::int64_t limit;
    };
    for (const Case& c :
         {Case{dir / "f", 999}, Case{dir / "sparse", 1 << 20}, Case{"/proc/self/maps", 16}}) {
        SCOPED_TRACE(c.file);
        try {
            ReadFileAtMost(c.file, c.limit);
            ADD_FAILURE() << "read";
        } catch (const EFileTooLarge& e) {
            EXPECT_EQ(e.Limit(), c.limit);
            EXPECT_NE(e.Message().find("larger than the limit of"), std::string::npos);
        }
    }
    // The size is 0; what it holds comes all the same.
    ASSERT_EQ(std::filesystem::file_size("/proc/self/maps"), 0u);
    EXPECT_FALSE(ReadFileAtMost("/proc/self/maps", 1 << 20).empty());
}

// A name of up to the folder's limit saves: the temporary beside it is shortened to fit.
TEST(WriteFileAtomically, SavesNamesUpToTheLimitOfTheFolder) {
    TTempDir dir;
    const long most = ::pathconf(dir.Path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(most, 8);
    const TBytes bytes = {1, 2, 3};
    for (const std::size_t length : {std::size_t{1}, std::size_t(most) - 8, std::size_t(most) - 7,
                                     std::size_t{254}, std::size_t(most)}) {
        SCOPED_TRACE(length);
        const std::string name = dir / std::string(length, 'n');
        EXPECT_NO_THROW(WriteFileAtomically(name, bytes));
        EXPECT_NO_THROW(WriteFileAtomically(name, {4})); // and replaces it
        EXPECT_EQ(ReadFileAtMost(name, 10), TBytes{4});
        std::filesystem::remove(name);
        EXPECT_EQ(FilesIn(dir.Path()), 0u);
    }
}

// Under a file-size limit (ulimit -f) the write is refused like a full disk: the process
// lives on, the temporary file is gone and the old file stays as it was.
TEST(WriteFileAtomically, AFileSizeLimitIsACleanRefusal) {
    TTempDir dir;
    WriteFile(dir / "set.p_g", {'o', 'l', 'd'});
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        WriteFileAtomically(dir / "set.p_g", TBytes(64 * 1024, 'n'));
    } catch (const Exception& e) {
        message = e.Message();
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(message, dir / "set.p_g" + ": cannot write: File too large");
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
    EXPECT_EQ(ReadFileAtMost(dir / "set.p_g", 10), (TBytes{'o', 'l', 'd'}));
}

} // namespace

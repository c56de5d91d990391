// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole file on Windows: a temporary file beside it, then moved into place
#include "platform/AtomicFile.h"

#include "platform/Exception.h"
#include "platform/FileName.h"
#include "platform/Wide_windows.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <windows.h>

namespace {

// Replaces a file only with finished content: WriteFileAtomically vets the target, fills a
// temporary file in the same folder, flushes and closes it, lets the caller's check read it, vets
// the target again and moves it over the name. Failures it detects before the move leave the
// target as it was and delete the temporary file. SystemError reads GetLastError, so it has to run
// before cleanup calls can overwrite that code.
std::string SystemError(const std::string& what, const std::string& fileName) {
    return fileName + ": " + what + ": " +
           std::system_category().message(static_cast<int>(GetLastError()));
}

// Raises EOutputRefused as CheckOutputFile says.
void CheckTarget(const std::string& fileName, const std::vector<std::string>& inputs) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path out = FileName::Path(fileName);
    const fs::file_status status = fs::status(out, error);
    // A target that is missing or cannot be queried passes; later system calls report any real
    // trouble.
    if (error || !fs::exists(status))
        return;
    if (fs::is_directory(status))
        throw EOutputRefused(TOutputRefusal::Folder, {}, fileName + ": is a folder, not a file");
    if (!fs::is_regular_file(status))
        throw EOutputRefused(TOutputRefusal::NotRegular, {},
                             fileName + ": is not a regular file; it is left as it is");
    for (const std::string& input : inputs) {
        std::error_code same;
        // Compares the files themselves, so another spelling of an input's path or a hard link to
        // it is refused too; an input that cannot be compared counts as different.
        if (fs::equivalent(out, FileName::Path(input), same) && !same)
            throw EOutputRefused(TOutputRefusal::IsInput, input,
                                 fileName + ": is the same file as the input " + input +
                                     "; writing would replace it");
    }
}

} // namespace

void CheckOutputFile(const std::string& fileName, const std::vector<std::string>& inputs) {
    CheckTarget(fileName, inputs);
}

// The name is UTF-8, turned wide for every call: the code page cannot spell every name.
void WriteFileAtomically(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
                         const std::function<bool(const std::string&)>& check,
                         const std::vector<std::string>& inputs) {
    CheckTarget(fileName, inputs);
    const std::size_t slash = fileName.find_last_of("/\\");
    // Keeps the separator: "sets/a.dat" gives "sets/", and a bare name gives ".". The same folder
    // keeps the final move on one volume.
    const std::wstring folder =
        Wide::FromUtf8(slash == std::string::npos ? "." : fileName.substr(0, slash + 1));
    wchar_t temporaryName[MAX_PATH + 1] = {};
    if (GetTempFileNameW(folder.c_str(), L"tes", 0, temporaryName) == 0)
        throw Exception(SystemError("cannot create a file in its folder", fileName));
    const std::wstring temporary = temporaryName;
    // GetTempFileNameW with 0 has already created the file, hence TRUNCATE_EXISTING.
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    const auto fail = [&](const std::string& what) {
        // The message is built first, while the failed call's error code still stands.
        const std::string message = SystemError(what, fileName);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        DeleteFileW(temporary.c_str());
        throw Exception(message);
    };
    if (file == INVALID_HANDLE_VALUE)
        fail("cannot write");
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        // WriteFile counts in 32 bits, so one call takes at most 1 GiB; 2.5 GiB needs at least
        // three.
        const auto want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
        if (!WriteFile(file, bytes.data() + done, want, &n, nullptr) || n == 0)
            fail("cannot write");
        done += n;
    }
    if (!FlushFileBuffers(file))
        fail("cannot write");
    // The handle must be closed before the check and the move, since it was opened without
    // sharing.
    if (!CloseHandle(file)) {
        const std::string message = SystemError("cannot write", fileName);
        DeleteFileW(temporary.c_str());
        throw Exception(message);
    }
    if (check && !check(Wide::ToUtf8(temporary))) {
        DeleteFileW(temporary.c_str());
        throw Exception(fileName + ": the written set does not load back");
    }
    try {
        // The target may have changed during the writing and checking.
        CheckTarget(fileName, inputs);
    } catch (const EOutputRefused&) {
        DeleteFileW(temporary.c_str());
        throw;
    }
    if (!MoveFileExW(temporary.c_str(), Wide::FromUtf8(fileName).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const std::string message = SystemError("cannot rename into place", fileName);
        DeleteFileW(temporary.c_str());
        throw Exception(message);
    }
}

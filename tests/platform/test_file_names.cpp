// SPDX-License-Identifier: GPL-3.0-or-later
// File names beyond any code page: written, checked, read and listed through the platform
#include "platform/AtomicFile.h"
#include "platform/FileName.h"
#include "platform/Stream.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Cyrillic, German, CJK and an emoji, in a folder's name and a file's: no Windows code page
// spells them all, so every call must take them whole.
TEST(FileNames, NamesOfEveryScriptAreWrittenReadAndListed) {
    const TTempDir dir;
    const std::string folder = dir / "Папка Jürgen 张伟 😀";
    ASSERT_TRUE(std::filesystem::create_directory(FileName::Path(folder)));
    const std::string leaf = "Мой набор — ü 漢 😀.p_g";
    const std::string name = folder + "/" + leaf;
    EXPECT_EQ(FileName::Of(FileName::Path(name)), name);

    const std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5};
    std::int64_t checkedSize = -1;
    WriteFileAtomically(name, bytes, [&checkedSize](const std::string& written) {
        // The temporary file, by the name the check is given.
        checkedSize = TFileStream(written).Size();
        return true;
    });
    EXPECT_EQ(checkedSize, 5);
    {
        // Closed again before the file is replaced: Windows replaces no open file.
        TFileStream stream(name);
        std::vector<std::uint8_t> back(bytes.size());
        stream.ReadBuffer(back.data(), static_cast<std::int64_t>(back.size()));
        EXPECT_EQ(back, bytes);
    }

    std::vector<std::string> listed;
    for (const auto& entry : std::filesystem::directory_iterator(FileName::Path(folder)))
        listed.push_back(FileName::Of(entry.path().filename()));
    EXPECT_EQ(listed, std::vector<std::string>{leaf});

    // The same file as an input is refused; replaced, it holds the new bytes.
    EXPECT_THROW(CheckOutputFile(name, {name}), EOutputRefused);
    WriteFileAtomically(name, {9});
    EXPECT_EQ(TFileStream(name).Size(), 1);
    EXPECT_EQ(ReadFileAtMost(name, 10), std::vector<std::uint8_t>{9});
}

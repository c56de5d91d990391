// SPDX-License-Identifier: GPL-3.0-or-later
// Test pictures, streams over bytes, files and a fresh folder for each test
#pragma once

#include "platform/Stream.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef TESSARIN_TEST_DATA
#error "TESSARIN_TEST_DATA must name the folder of the test pictures"
#endif

using TBytes = std::vector<std::uint8_t>;

// A small committed picture from tests/data.
inline TBytes Fixture(const std::string& name) {
    std::ifstream in(std::string(TESSARIN_TEST_DATA) + "/" + name, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing test picture " + name);
    return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline TMemoryStream StreamOf(const TBytes& bytes) {
    TMemoryStream s;
    s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    s.SetPosition(0);
    return s;
}

inline void WriteFile(const std::string& path, const TBytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// A fresh folder for one test, removed with everything in it afterwards.
class TTempDir {
public:
    TTempDir() {
        // A name no one else holds: create_directory makes it only where it did not exist.
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < 100 && FPath.empty(); ++attempt) {
            const std::filesystem::path folder =
                base / ("tessarin-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(folder))
                FPath = folder.string();
        }
        if (FPath.empty())
            throw std::runtime_error("cannot make a temporary folder");
    }
    ~TTempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    const std::string& Path() const { return FPath; }
    std::string operator/(const std::string& name) const { return FPath + "/" + name; }

private:
    std::string FPath;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile counts and lengths must fail before anything is sized by them. This program
// replaces the global allocator to watch the largest single request.
#include "model/HData.h"
#include "platform/JPEGImage.h"
#include "tests/setfile/SetBytes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

namespace {
std::atomic<std::size_t> LargestRequest{0};

void* Allocate(std::size_t size) {
    std::size_t seen = LargestRequest.load();
    while (size > seen && !LargestRequest.compare_exchange_weak(seen, size)) {
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
    return operator new(size, t);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

constexpr std::int32_t Huge = 0x7FFFFFFF;

TEST(HostileSetFiles, FailWithoutLargeAllocations) {
    const TBytes thumb = Fixture("grey.jpg");
    const TBytes photo = Fixture("baseline.jpg");
    struct Case {
        const char* what;
        TBytes file;
    };
    TBytes thumbnailLength = SetFile(thumb, TPayload().Counts({1}).Cells({{3, 4}}).Int(0).Bytes);
    thumbnailLength[1] = thumbnailLength[2] = thumbnailLength[3] = 0xFF;
    thumbnailLength[4] = 0x7F;
    const Case cases[] = {
        {"huge C1", SetFile(thumb, TPayload().Int(Huge).Int(1).Int(1).Bytes)},
        {"C1 one more than fits", SetFile(thumb, TPayload().Int(3).Int(1).Int(1).Bytes)},
        {"huge C2", SetFile(thumb, TPayload().Counts({1}).Int(Huge).Int(3).Int(4).Bytes)},
        {"huge C3",
         SetFile(thumb, TPayload().Counts({1}).Cells({{3, 4}}).Int(Huge).Int(5).Raw(photo).Bytes)},
        {"huge Lp",
         SetFile(thumb, TPayload().Counts({1}).Cells({{3, 4}}).Int(1).Int(Huge).Raw(photo).Bytes)},
        {"huge L", thumbnailLength},
    };
    TTempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(dir / "set.p_g", c.file);
        LargestRequest = 0;
        HData d;
        EXPECT_FALSE(d.LoadFromFile(dir / "set.p_g", HScrambleKey()));
        // The file is about a kilobyte; nothing may be sized by a count.
        EXPECT_LT(LargestRequest.load(), std::size_t{64 * 1024});
    }
}

// A set whose payload is a hole of a gigabyte used to be read whole, and then copied once more
// by the unscrambling. Above the limit nothing is sized by the payload; at it, the load goes on.
TEST(HostileSetFiles, APayloadOverTheLimitIsRefusedBeforeItIsRead) {
    const TBytes head = SetFile(Fixture("grey.jpg"), {});
    const std::int64_t payloadStart = static_cast<std::int64_t>(head.size());
    TTempDir dir;
    struct Case {
        std::int64_t payload;
        bool refusedUnread;
    };
    const Case cases[] = {
        {std::int64_t{1} << 30, true}, {MaxPayloadBytes + 1, true}, {MaxPayloadBytes, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        WriteFile(dir / "set.p_g", head);
        // A sparse file: its length claims the payload, no bytes are written.
        ASSERT_NO_THROW(std::filesystem::resize_file(
            dir / "set.p_g", static_cast<std::uintmax_t>(payloadStart + c.payload)));
        LargestRequest = 0;
        HData d;
        std::string reason;
        EXPECT_FALSE(d.LoadFromFile(dir / "set.p_g", HScrambleKey(), reason));
        if (c.refusedUnread) {
            EXPECT_LT(LargestRequest.load(), std::size_t{64 * 1024});
            EXPECT_NE(reason.find("over the limit of 67,108,864"), std::string::npos) << reason;
        } else {
            // Read into one buffer and restored there: nothing else of its size.
            EXPECT_GE(LargestRequest.load(), static_cast<std::size_t>(MaxPayloadBytes));
            EXPECT_EQ(reason, "the pattern has no cells");
        }
    }
}

// A valid thumbnail followed, inside its stated length, by a hole of 60 MiB: a few hundred
// bytes on disk. Only the picture up to its end marker is read and kept, in either mode.
TEST(HostileSetFiles, AHoleAfterTheThumbnailIsNeitherReadNorKept) {
    const TBytes thumb = Fixture("grey.jpg");
    constexpr std::int64_t Hole = std::int64_t{60} << 20;
    const TBytes whole = SetFile(thumb, GoodPayload().Bytes);
    TBytes head(whole.begin(), whole.begin() + 5 + static_cast<std::ptrdiff_t>(thumb.size()));
    const auto length = static_cast<std::uint32_t>(thumb.size() + Hole);
    for (int b = 0; b < 4; ++b)
        head[1 + b] = static_cast<std::uint8_t>(length >> (8 * b));
    TTempDir dir;
    {
        std::ofstream out(dir / "set.p_g", std::ios::binary);
        out.write(reinterpret_cast<const char*>(head.data()),
                  static_cast<std::streamsize>(head.size()));
        out.seekp(static_cast<std::streamoff>(head.size() + Hole));
        out.write(reinterpret_cast<const char*>(whole.data() + head.size()),
                  static_cast<std::streamsize>(whole.size() - head.size()));
    }
    for (const auto photos : {HData::TPhotos::Later, HData::TPhotos::Kept}) {
        SCOPED_TRACE(photos == HData::TPhotos::Later ? "later" : "kept");
        LargestRequest = 0;
        HData d;
        std::string reason;
        ASSERT_TRUE(d.LoadFromFile(dir / "set.p_g", HScrambleKey(), reason, photos)) << reason;
        EXPECT_LT(LargestRequest.load(), std::size_t{1} << 20);
        EXPECT_EQ(d.Thumbnail->Data(), thumb);
        EXPECT_EQ(d.PhotoCount(), 2);
    }
}

TEST(HostileSetFiles, UnscramblingNeedsNoSecondBuffer) {
    const HScrambleKey key = KeyOf(ContentKey());
    for (const std::size_t n : {std::size_t{1000}, std::size_t{1} << 20}) {
        TMemoryStream payload;
        payload.SetSize(static_cast<std::int64_t>(n));
        LargestRequest = 0;
        key.Unscramble(payload);
        key.Scramble(payload);
        EXPECT_LT(LargestRequest.load(), std::max<std::size_t>(n / 4, 64 * 1024)) << n;
    }
}

} // namespace

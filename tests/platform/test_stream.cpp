// SPDX-License-Identifier: GPL-3.0-or-later
// Memory and file streams: positions, sizes, gaps and refusals
#include "platform/Exception.h"
#include "platform/Stream.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Byte i holds i modulo 256, because the counter wraps: with n = 300, the byte at 299 is 43. A
// value read back therefore shows which offset it came from.
TBytes Counting(std::size_t n) {
    TBytes b(n);
    std::iota(b.begin(), b.end(), std::uint8_t{0});
    return b;
}

// A stream that is not a memory stream, so CopyFrom takes the general path.
class TVectorStream : public TStream {
public:
    std::int64_t Read(void* buffer, std::int64_t count) override {
        return Inner.Read(buffer, count);
    }
    std::int64_t Write(const void* buffer, std::int64_t count) override {
        return Inner.Write(buffer, count);
    }
    std::int64_t Position() const override { return Inner.Position(); }
    void SetPosition(std::int64_t p) override { Inner.SetPosition(p); }
    std::int64_t Size() const override { return Inner.Size(); }
    // Holds both the bytes and the position. Every override forwards here, so this type differs
    // from TMemoryStream in kind but not in behaviour.
    TMemoryStream Inner;
};

TEST(TMemoryStream, WriteReadAndPositions) {
    TMemoryStream s;
    EXPECT_EQ(s.Size(), 0);
    const TBytes data = Counting(10);
    s.WriteBuffer(data.data(), 10);
    EXPECT_EQ(s.Position(), 10);
    EXPECT_EQ(s.Size(), 10);
    EXPECT_EQ(s.Remaining(), 0);

    s.SetPosition(3);
    std::uint8_t got[4] = {};
    s.ReadBuffer(got, 4);
    EXPECT_EQ(got[0], 3);
    EXPECT_EQ(got[3], 6);
    EXPECT_EQ(s.Position(), 7);

    // Read moves what there is; ReadBuffer insists on all of it.
    EXPECT_EQ(s.Read(got, 4), 3);
    EXPECT_EQ(s.Read(got, 4), 0);
    s.SetPosition(8);
    // Two of the ten bytes lie past position 8, so a request for three cannot be met in full.
    EXPECT_THROW(s.ReadBuffer(got, 3), Exception);
    // A position past the end is legal and leaves Remaining at 0, not -90; only a negative
    // position raises.
    s.SetPosition(100);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(s.Read(got, 1), 0);
    EXPECT_THROW(s.SetPosition(-1), Exception);
    EXPECT_THROW(s.ReadBuffer(got, -1), Exception);
}

TEST(TMemoryStream, SizeClearAndGaps) {
    TMemoryStream s;
    s.SetPosition(4);
    const std::uint8_t x = 0xAB;
    s.WriteBuffer(&x, 1); // the gap before it reads as zeros
    ASSERT_EQ(s.Size(), 5);
    EXPECT_EQ(s.Memory()[0], 0);
    EXPECT_EQ(s.Memory()[4], 0xAB);

    // Shrinking does not pull the position back: it stays at 5, beyond the new end at 2.
    s.SetSize(2);
    EXPECT_EQ(s.Size(), 2);
    EXPECT_EQ(s.Position(), 5);
    s.SetSize(8);
    EXPECT_EQ(s.Memory()[7], 0);
    EXPECT_THROW(s.SetSize(-1), Exception);

    // Unlike SetSize, Clear also takes the position back to 0.
    s.Clear();
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}

// Both ways of copying: straight into memory, and through the general path.
template <typename TDest> class CopyFromTest : public ::testing::Test {};
using Destinations = ::testing::Types<TMemoryStream, TVectorStream>;
TYPED_TEST_SUITE(CopyFromTest, Destinations);

TYPED_TEST(CopyFromTest, CopiesExactlyOrNothing) {
    const TBytes data = Counting(200000); // more than one chunk of the general path
    TMemoryStream source = StreamOf(data);
    source.SetPosition(10);

    TypeParam dest;
    // Copying starts at the source's position, not at its beginning, so the first byte to arrive
    // is 10 and the source ends at 10 + 150000.
    EXPECT_EQ(dest.CopyFrom(source, 150000), 150000);
    EXPECT_EQ(dest.Size(), 150000);
    EXPECT_EQ(source.Position(), 150010);
    dest.SetPosition(0);
    std::uint8_t first = 0;
    dest.ReadBuffer(&first, 1);
    EXPECT_EQ(first, 10);

    // Asking for more than remains raises before anything moves.
    dest.SetPosition(dest.Size());
    // 200000 - 150010 leaves 49990 bytes, ten fewer than asked for.
    EXPECT_THROW(dest.CopyFrom(source, 50000), Exception);
    EXPECT_EQ(dest.Size(), 150000);
    EXPECT_EQ(source.Position(), 150010);

    // A count of 0 copies nothing; it does not stand for the whole source.
    EXPECT_EQ(dest.CopyFrom(source, 0), 0);
    EXPECT_THROW(dest.CopyFrom(source, -1), Exception);
    // The total is 150000 + 49990 = 199990, since the ten bytes skipped at the start are never
    // copied.
    EXPECT_EQ(dest.CopyFrom(source, source.Remaining()), 49990);
    EXPECT_EQ(dest.Size(), 199990);
}

TEST(TFileStream, ReadsAFileAndRefusesToWrite) {
    TTempDir dir;
    const TBytes data = Counting(300);
    WriteFile(dir / "f.bin", data);

    TFileStream f(dir / "f.bin");
    EXPECT_EQ(f.Size(), 300);
    f.SetPosition(290);
    std::uint8_t got[10];
    f.ReadBuffer(got, 10);
    EXPECT_EQ(got[9], data[299]);
    EXPECT_EQ(f.Position(), 300);
    EXPECT_THROW(f.ReadBuffer(got, 1), Exception);
    EXPECT_THROW(f.WriteBuffer(got, 1), Exception);

    // The reads above left the position at the end, so it must go back before all 300 bytes can be
    // copied.
    f.SetPosition(0);
    TMemoryStream copy;
    copy.CopyFrom(f, 300);
    EXPECT_EQ(TBytes(copy.Memory(), copy.Memory() + 300), data);
}

TEST(TFileStream, RaisesWhenItCannotOpen) {
    TTempDir dir;
    // A directory is tried as well as a missing file, because on Linux opening a directory for
    // reading can succeed.
    for (const std::string& name : {dir / "missing", dir.Path(), std::string()})
        EXPECT_THROW(TFileStream{name}, Exception) << name;
}

} // namespace

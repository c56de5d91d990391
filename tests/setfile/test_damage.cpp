// SPDX-License-Identifier: GPL-3.0-or-later
// A good set cut at every length and with every single byte inverted: nothing crashes, and
// the load answers as the format makes certain.
#include "model/HData.h"
#include "platform/JPEGImage.h"
#include "tests/setfile/SetBytes.h"

#include <gtest/gtest.h>

namespace {

// Where the entropy-coded data begins: after the first scan header. The header read stops
// there, so changes from here on can only damage the pixels, never the load.
std::size_t ScanDataStart(const TBytes& jpeg) {
    for (std::size_t i = 2; i + 3 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA)
            return i + 2 + ((std::size_t{jpeg[i + 2]} << 8) | jpeg[i + 3]);
    return jpeg.size();
}

// The plain payload position that scrambled position i holds.
std::size_t PlainPosition(std::size_t i, std::size_t n, const HScrambleKey& key) {
    TBytes probe(n, 0);
    probe[i] = 1;
    TMemoryStream s = StreamOf(probe);
    key.Unscramble(s);
    for (std::size_t k = 0; k < n; ++k)
        if (s.Memory()[k] == 1)
            return k;
    return n;
}

enum class EMust { Fail, Load, Either };

class DamagedSetTest : public ::testing::Test {
protected:
    // Loads the bytes; when they load, the part of every picture that can be seen must decode.
    bool Loads(const TBytes& file) {
        WriteFile(Dir / "set.p_g", file);
        HData d;
        if (!d.LoadFromFile(Dir / "set.p_g", HScrambleKey()))
            return false;
        std::vector<HPicture> pictures{d.Thumbnail};
        for (std::int32_t i = 0; i < d.Photos.Count(); ++i)
            pictures.push_back(d.Photos.Items(i));
        for (const HPicture& g : pictures) {
            const auto* jpeg = g.get();
            EXPECT_EQ(jpeg->RGBPixels().size(),
                      std::size_t(jpeg->VisibleWidth()) * jpeg->VisibleHeight() * 3);
        }
        return true;
    }

    TTempDir Dir;
    const TBytes Thumb = Fixture("grey.jpg");
    const TBytes Photo = Fixture("baseline.jpg");
    // Plain payload layout: C1 [0,4), counts [4,12), C2 [12,16), cells [16,40),
    // C3 [40,44), Lp [44,48), photo [48, 48 + photo size).
    const TBytes Plain =
        TPayload().Counts({1, 2}).Cells({{3, 4}, {4, 4}, {5, 4}}).Photos({Photo}).Bytes;
    const std::size_t PayloadStart = 5 + Thumb.size();
};

TEST_F(DamagedSetTest, EveryTruncationFails) {
    const TBytes good = SetFile(Thumb, Plain);
    ASSERT_TRUE(Loads(good));
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(Loads(TBytes(good.begin(), good.begin() + std::ptrdiff_t(n)))) << n;

    // With bytes after the last photo, a cut among them leaves a complete set of fields,
    // but the payload's length drives the exchanges, so the fields come out reshuffled:
    // either answer is possible there. Every cut before them fails.
    TPayload padded;
    padded.Raw(Plain).Raw(TBytes(40, 0x55));
    const TBytes longer = SetFile(Thumb, padded.Bytes);
    ASSERT_TRUE(Loads(longer));
    for (std::size_t n = 0; n < longer.size(); ++n) {
        const bool loaded = Loads(TBytes(longer.begin(), longer.begin() + std::ptrdiff_t(n)));
        if (n < good.size()) {
            EXPECT_FALSE(loaded) << n;
        }
    }
}

TEST_F(DamagedSetTest, EveryInvertedByte) {
    const HScrambleKey key = KeyOf(ContentKey());
    const TBytes good = SetFile(Thumb, Plain);
    const std::size_t thumbScan = 5 + ScanDataStart(Thumb);
    const std::size_t photoScan = 48 + ScanDataStart(Photo);
    int loads = 0, fails = 0;
    for (std::size_t i = 0; i < good.size(); ++i) {
        EMust must = EMust::Either;
        if (i == 0) {
            must = EMust::Fail; // another selector needs the alternate key, and there is none
        } else if (i >= thumbScan && i < PayloadStart) {
            must = EMust::Load;
        } else if (i >= PayloadStart) {
            const std::size_t p = PlainPosition(i - PayloadStart, Plain.size(), key);
            // Any figure count loads (the cut takes it into range); inverting any byte of a
            // coordinate 1..15 leaves the playable area.
            if (p >= 16 && p < 40)
                must = EMust::Fail;
            else if ((p >= 4 && p < 12) || p >= photoScan)
                must = EMust::Load;
        }
        TBytes file = good;
        file[i] ^= 0xFF;
        const bool loaded = Loads(file);
        (loaded ? loads : fails)++;
        if (must != EMust::Either) {
            EXPECT_EQ(loaded, must == EMust::Load) << "byte " << i;
        }
    }
    // Both answers occur, so the classes above were really exercised.
    EXPECT_GT(loads, 0);
    EXPECT_GT(fails, 0);
}

} // namespace

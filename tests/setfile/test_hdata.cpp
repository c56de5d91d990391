// SPDX-License-Identifier: GPL-3.0-or-later
// Loading set files: every field, edge cases, broken files and the alternate key
#include "model/HData.h"
#include "platform/JPEGImage.h"
#include "tests/platform/JPEGMaker.h"
#include "tests/setfile/SetBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds set files byte by byte in a temporary folder, loads them through HData and compares the
// fields, the failure texts and the memory kept with what was written. SetFile puts selector,
// thumbnail length and thumbnail before a scrambled payload of figure counts, cells and photos,
// and the tests bend one of these parts at a time. Loading goes two ways: whole in one call, or
// with TPhotos::Later, where LoadFromFile reads everything but the photos and LoadPhotos must
// follow to fetch them from the same file. The later tests check that both ways agree and that a
// file changed in between is refused.
std::vector<std::int32_t> CountsOf(const HData& d) {
    std::vector<std::int32_t> v;
    for (std::int32_t i = 0; i < d.FigureCounts.Count(); ++i)
        v.push_back(d.FigureCounts.Items(i));
    return v;
}

// Keeps the order of the pattern, so comparing two results checks the places of the cells as well
// as their values.
std::vector<HPos> CellsOf(const HData& d) {
    std::vector<HPos> v;
    for (std::int32_t i = 0; i < d.Pattern.Count(); ++i)
        v.push_back(d.Pattern.Items(i));
    return v;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder. Within
// one test, the files written as set.p_g replace each other.
class LoadFromFileTest : public ::testing::Test {
protected:
    // Writes the bytes over whatever set.p_g held before, then loads them. The default alternate
    // is an empty key, which stands for having none, so a file with a selector other than 0 fails
    // unless the caller passes a key.
    bool Load(const TBytes& file, HData& into, const HScrambleKey& alternate = HScrambleKey()) {
        WriteFile(Dir / "set.p_g", file);
        return into.LoadFromFile(Dir / "set.p_g", alternate);
    }
    // For tests that need just the answer: the set is dropped on return, so nothing of it can be
    // examined afterwards.
    bool Load(const TBytes& file) {
        HData d;
        return Load(file, d);
    }

    TTempDir Dir;
    const TBytes Thumb = Fixture("grey.jpg");
};

TEST_F(LoadFromFileTest, ReadsEveryFieldInFileOrder) {
    HData d;
    ASSERT_TRUE(Load(SetFile(Thumb, GoodPayload().Bytes), d));
    EXPECT_EQ(d.KeySelector, 0);
    ASSERT_NE(d.Thumbnail, nullptr);
    EXPECT_EQ(d.Thumbnail->Width(), 16);
    EXPECT_EQ(CountsOf(d), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(CellsOf(d), (std::vector<HPos>{{3, 4}, {4, 4}, {5, 4}}));
    ASSERT_EQ(d.Photos.Count(), 2);
    // Plain pointers do not keep a picture alive. These stay valid because d, which shares
    // ownership, lives to the end of the test.
    auto* first = d.Photos.Items(0).get();
    auto* second = d.Photos.Items(1).get();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Data(), Fixture("baseline.jpg"));
    EXPECT_EQ(second->Data(), Fixture("progressive.jpg"));
}

// The pictures belong to the set: shared by its copies, freed with the last of them.
TEST_F(LoadFromFileTest, PicturesLiveAsLongAsACopyOfTheirSet) {
    // Weak pointers watch the pictures without owning them. A shared_ptr here would itself keep
    // them alive and the expiry checks at the end would fail.
    std::weak_ptr<const TJPEGImage> thumbnail, photo;
    // Held by pointer so that the last copy can be destroyed at a chosen moment, with reset(),
    // while the test goes on to look at the weak pointers.
    auto copy = std::make_unique<HData>();
    {
        HData d;
        ASSERT_TRUE(Load(SetFile(Thumb, GoodPayload().Bytes), d));
        thumbnail = d.Thumbnail;
        photo = d.Photos.Items(1);
        *copy = d;
    }
    ASSERT_FALSE(thumbnail.expired());
    ASSERT_FALSE(photo.expired());
    // lock() makes a temporary owner that is gone at the end of the statement, so it does not hold
    // the picture past copy.reset().
    EXPECT_EQ(copy->Thumbnail, thumbnail.lock());
    EXPECT_EQ(copy->Photos.Items(1), photo.lock());
    copy.reset();
    EXPECT_TRUE(thumbnail.expired());
    EXPECT_TRUE(photo.expired());
}

TEST_F(LoadFromFileTest, CellsAreReadAsTheirEightBytes) {
    TPayload p;
    p.Counts({1}).Int(3);
    // Three cells of eight bytes, each a column and then a row as 32-bit numbers, low byte first.
    // The first eight bytes, 13 0 0 0 and 15 0 0 0, give (13, 15). Writing them raw checks the
    // byte layout without relying on the Cells helper.
    p.Raw({13, 0, 0, 0, 15, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0});
    p.Photos({Fixture("baseline.jpg")});
    HData d;
    ASSERT_TRUE(Load(SetFile(Thumb, p.Bytes), d));
    EXPECT_EQ(CellsOf(d), (std::vector<HPos>{{13, 15}, {1, 1}, {7, 2}}));
}

// Payloads around the edges of the format, and whether the set must load.
TEST_F(LoadFromFileTest, PayloadEdgeCases) {
    const TBytes photo = Fixture("baseline.jpg");
    const TBytes notJPEG = {'n', 'o', 't', ' ', 'a', ' ', 'J', 'P', 'E', 'G'};
    // Each call starts a new payload, so no case inherits bytes from the one before it.
    const auto P = [] { return TPayload(); };
    // One case states this size plus one as the photo's length, so the length overshoots the bytes
    // left by exactly one.
    const std::int32_t photoSize = static_cast<std::int32_t>(photo.size());
    struct Case {
        const char* what;
        TBytes payload;
        bool loads;
    };
    // The three counts are treated differently. Zero or negative figure counts and photo counts
    // mean an empty list and still load, while a cell count below one fails. Cells must lie in
    // columns 1 to 13 and rows 1 to 15: (13, 15) loads, (14, 4) and (4, 16) do not. In the case
    // that ends inside a cell, the payload stops after the column 3, so the row is missing.
    const Case cases[] = {
        {"no figure counts", P().Counts({}).Cells({{3, 4}}).Photos({}).Bytes, true},
        {"negative counts mean none", P().Int(-5).Cells({{3, 4}}).Int(-1).Bytes, true},
        {"fewer counts than photos", P().Counts({1}).Cells({{3, 4}}).Photos({photo, photo}).Bytes,
         true},
        {"trailing bytes", P().Counts({1}).Cells({{3, 4}}).Photos({photo}).Raw({1, 2, 3}).Bytes,
         true},
        {"corners of the playable area",
         P().Counts({4}).Cells({{1, 1}, {13, 1}, {1, 15}, {13, 15}}).Int(0).Bytes, true},
        {"duplicate cells", P().Counts({2}).Cells({{3, 4}, {3, 4}}).Int(0).Bytes, true},
        {"no cells", P().Counts({}).Cells({}).Int(0).Bytes, false},
        {"negative cell count", P().Counts({}).Int(-3).Int(0).Bytes, false},
        {"cell (3, 17)", P().Counts({}).Cells({{3, 4}, {3, 17}}).Int(0).Bytes, false},
        {"cell (-1, 4)", P().Counts({}).Cells({{-1, 4}}).Int(0).Bytes, false},
        {"cell (4, -2)", P().Counts({}).Cells({{4, -2}}).Int(0).Bytes, false},
        {"cell (0, 4)", P().Counts({}).Cells({{0, 4}}).Int(0).Bytes, false},
        {"cell (14, 4)", P().Counts({}).Cells({{14, 4}}).Int(0).Bytes, false},
        {"cell (4, 16)", P().Counts({}).Cells({{4, 16}}).Int(0).Bytes, false},
        // The cut takes a level's count into range, so such sets still load.
        {"figure count 0", P().Counts({1, 0}).Cells({{3, 4}}).Int(0).Bytes, true},
        {"figure count -1", P().Counts({-1}).Cells({{3, 4}}).Int(0).Bytes, true},
        {"more figures than cells", P().Counts({3}).Cells({{3, 4}, {4, 4}}).Int(0).Bytes, true},
        {"photo length past the end",
         P().Counts({1}).Cells({{3, 4}}).Int(1).Int(photoSize + 1).Raw(photo).Bytes, false},
        {"photo length 0", P().Counts({1}).Cells({{3, 4}}).Int(1).Int(0).Bytes, false},
        {"negative photo length", P().Counts({1}).Cells({{3, 4}}).Int(1).Int(-4).Raw(photo).Bytes,
         false},
        {"photo not a JPEG", P().Counts({1}).Cells({{3, 4}}).Photos({photo, notJPEG}).Bytes, false},
        {"ends inside a cell", P().Counts({1}).Int(1).Int(3).Bytes, false},
        {"ends before the photo count", P().Counts({1}).Cells({{3, 4}}).Bytes, false},
        {"empty payload", TBytes(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new set for each case, so that the empty lists checked after a failure cannot be
        // confused with what an earlier case loaded.
        HData d;
        EXPECT_EQ(Load(SetFile(Thumb, c.payload), d), c.loads);
        if (!c.loads) {
            // A failed load leaves the set as it was, with no picture.
            EXPECT_EQ(d.Thumbnail, nullptr);
            EXPECT_EQ(d.Pattern.Count(), 0);
            EXPECT_EQ(d.FigureCounts.Count(), 0);
            EXPECT_EQ(d.Photos.Count(), 0);
        }
    }
}

// The payload's length steers the scrambling, so 700 more bytes change how the fields in front of
// them are stored, too. Equal results show that the restoring uses the full length and that the
// reader stops after the last photo.
TEST_F(LoadFromFileTest, TrailingBytesDoNotChangeTheResult) {
    HData plain, padded;
    ASSERT_TRUE(Load(SetFile(Thumb, GoodPayload().Bytes), plain));
    ASSERT_TRUE(Load(SetFile(Thumb, GoodPayload().Raw(TBytes(700, 0xEE)).Bytes), padded));
    EXPECT_EQ(CountsOf(plain), CountsOf(padded));
    EXPECT_EQ(CellsOf(plain), CellsOf(padded));
    EXPECT_EQ(plain.Photos.Count(), padded.Photos.Count());
}

TEST_F(LoadFromFileTest, BrokenFiles) {
    const TBytes good = SetFile(Thumb, GoodPayload().Bytes);
    // In the file, byte 0 is the selector, bytes 1 to 4 hold the thumbnail length L with the low
    // byte first, the thumbnail starts at byte 5 and the payload follows it directly.
    TBytes longThumbnail = good;
    longThumbnail[1] = 0xFF; // L now runs past the end of the file
    longThumbnail[2] = 0xFF;
    TBytes zeroThumbnail = good;
    // Clears all four bytes of L. A thumbnail of length zero is no picture, so the load fails even
    // though the rest of the file is unchanged.
    std::fill(zeroThumbnail.begin() + 1, zeroThumbnail.begin() + 5, 0);
    TBytes notJPEGThumbnail = good;
    // Byte 5 is the first byte of the JPEG start marker; without it the thumbnail is not
    // recognised, although its length is still right.
    notJPEGThumbnail[5] = 'X';
    // Cuts exactly where the payload would begin: the thumbnail is complete, but there is no
    // payload to read counts from.
    const TBytes onlyThumbnail(good.begin(), good.begin() + 5 + std::ptrdiff_t(Thumb.size()));
    // The first three are shorter than the five-byte header: nothing at all, a selector alone, and
    // a selector with three of the four length bytes.
    const TBytes cases[] = {
        {},
        {0},
        {0, 10, 0, 0},
        TBytes(good.begin(), good.begin() + 100), // ends inside the thumbnail
        onlyThumbnail,
        longThumbnail,
        zeroThumbnail,
        notJPEGThumbnail,
    };
    for (const TBytes& bytes : cases)
        EXPECT_FALSE(Load(bytes)) << bytes.size() << " bytes";

    HData d;
    EXPECT_FALSE(d.LoadFromFile(Dir / "missing.p_g", HScrambleKey()));
    // A path that names a folder has to end in a plain false as well, not in an exception.
    EXPECT_FALSE(d.LoadFromFile(Dir.Path(), HScrambleKey()));
    EXPECT_EQ(d.Thumbnail, nullptr);
}

TEST_F(LoadFromFileTest, ARepeatedCellCountsOnceAtItsFirstPlace) {
    TPayload p;
    // Places 2, 4 and 5 repeat earlier cells and are dropped; places 0, 1 and 3 stay in file
    // order. The result is not sorted: (5, 4) remains ahead of (3, 4).
    p.Counts({2}).Cells({{5, 4}, {3, 4}, {5, 4}, {4, 4}, {3, 4}, {5, 4}}).Int(0);
    HData d;
    ASSERT_TRUE(Load(SetFile(Thumb, p.Bytes), d));
    EXPECT_EQ(CellsOf(d), (std::vector<HPos>{{5, 4}, {3, 4}, {4, 4}}));
}

// Why a set does not load, as the set maker's "info" prints it.
TEST_F(LoadFromFileTest, AFailedLoadSaysWhy) {
    const TBytes photo = Fixture("baseline.jpg");
    const TBytes good = SetFile(Thumb, GoodPayload().Bytes);
    TBytes notJPEGThumbnail = good;
    notJPEGThumbnail[5] = 'X';
    TBytes longThumbnail = good;
    // Byte 3 counts in units of 65,536, so 0x10 adds 1,048,576 to L. The expected text stops at
    // "1,04", which fits for any thumbnail below 1,424 bytes, so the fixture's exact size need not
    // be written here.
    longThumbnail[3] = 0x10; // about a megabyte more than the file holds
    const auto P = [] { return TPayload(); };
    struct Case {
        const char* what;
        TBytes file;
        std::string reason;
    };
    // Numbers in the texts use commas for thousands, and cells and photos are counted from 0, so
    // "photo 1" is the second one. In the case of 4,000,000 counts, the 12 bytes left are those
    // after the count itself, room for three counts.
    const Case cases[] = {
        {"empty file", {}, "the file is empty"},
        {"thumbnail not a JPEG", notJPEGThumbnail, "thumbnail is not a JPEG"},
        {"thumbnail too long", longThumbnail, "thumbnail length 1,04"},
        {"counts beyond the payload", SetFile(Thumb, P().Int(4000000).Raw(TBytes(12, 0)).Bytes),
         "4,000,000 figure counts but 12 bytes left"},
        {"cell outside the area", SetFile(Thumb, P().Counts({1}).Cells({{3, 4}, {0, 4}}).Bytes),
         "cell 1 at (0, 4) lies outside columns 1-13 and rows 1-15"},
        {"no cells", SetFile(Thumb, P().Counts({1}).Cells({}).Int(0).Bytes),
         "the pattern has no cells"},
        {"photo not a JPEG",
         SetFile(Thumb, P().Counts({1}).Cells({{3, 4}}).Photos({photo, {1, 2, 3}}).Bytes),
         "photo 1 is not a JPEG"},
        {"photo length past the end",
         SetFile(Thumb, P().Counts({1}).Cells({{3, 4}}).Int(1).Int(5000).Raw(photo).Bytes),
         "photo 0 length 5,000 but " + std::to_string(photo.size()) + " bytes left"},
        {"ends before the photos", SetFile(Thumb, P().Counts({1}).Cells({{3, 4}}).Bytes),
         "ends before the photo count"},
        {"alternate key missing", SetFile(Thumb, GoodPayload().Bytes, 1),
         "key selector 1 needs the alternate key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(Dir / "set.p_g", c.file);
        HData d;
        // Starts with a text that no case expects, so a load that fails without setting the reason
        // is caught.
        std::string reason = "unchanged";
        EXPECT_FALSE(d.LoadFromFile(Dir / "set.p_g", HScrambleKey(), reason));
        // Compares just the beginning, which lets a case leave out details at the end of a
        // message. If the message is shorter than expected, substr returns all of it and the
        // comparison fails.
        EXPECT_EQ(reason.substr(0, c.reason.size()), c.reason) << reason;
    }
    HData d;
    std::string reason;
    EXPECT_FALSE(d.LoadFromFile(Dir / "missing.p_g", HScrambleKey(), reason));
    EXPECT_NE(reason.find("missing.p_g"), std::string::npos) << reason;
    WriteFile(Dir / "set.p_g", good);
    // The reason still holds the text of the failed load above, so this also shows that a
    // successful load overwrites it.
    EXPECT_TRUE(d.LoadFromFile(Dir / "set.p_g", HScrambleKey(), reason));
    EXPECT_EQ(reason, "");
}

TEST_F(LoadFromFileTest, OtherSelectorsUseTheAlternateKey) {
    const HScrambleKey alternate = KeyOf("1111111111"
                                         "2222222222"
                                         "3333333333"
                                         "4444444444");
    // The smallest and the largest selector other than 0 that fit in the byte, and one between
    // them: all of them lead to the same alternate key.
    for (const std::uint8_t selector : {1, 7, 255}) {
        // Widened to int because a std::uint8_t would be printed as a character.
        SCOPED_TRACE(int{selector});
        const TBytes file = SetFile(Thumb, GoodPayload().Bytes, selector, alternate);
        HData d;
        EXPECT_TRUE(Load(file, d, alternate));
        EXPECT_EQ(d.KeySelector, selector);
        EXPECT_FALSE(Load(file, d, HScrambleKey())); // no alternate key: such sets fail
    }
    // Selector 0 ignores the alternate key.
    HData d;
    EXPECT_TRUE(Load(SetFile(Thumb, GoodPayload().Bytes), d, alternate));
}

TEST_F(LoadFromFileTest, CopiesShareThePicturesAndOutliveTheOriginal) {
    POrderList<HData> sets(100);
    {
        // Held by pointer so that the original is destroyed at the closing brace; everything
        // checked after it reads the copy in the list alone.
        auto loaded = std::make_unique<HData>();
        ASSERT_TRUE(Load(SetFile(Thumb, GoodPayload().Bytes), *loaded));
        HData* stored = sets.Add(*loaded);
        EXPECT_EQ(stored->Thumbnail, loaded->Thumbnail);
        EXPECT_EQ(stored->Photos.Items(1), loaded->Photos.Items(1));
        // Changes the stored copy, which now has four cells, while the original keeps its three.
        // Pictures are shared between copies, lists are not.
        stored->Pattern.Add(HPos(9, 9)); // the lists are the copy's own
        EXPECT_EQ(loaded->Pattern.Count(), 3);
    }
    const HData& kept = sets.Items(0);
    EXPECT_EQ(kept.Thumbnail->Width(), 16);
    for (std::int32_t i = 0; i < kept.Photos.Count(); ++i) {
        const auto* photo = kept.Photos.Items(i).get();
        ASSERT_NE(photo, nullptr);
        // Asks for the pixels after the original is gone: 16 by 16 at three bytes each, 768 in
        // all.
        EXPECT_EQ(photo->RGBPixels().size(), 16u * 16u * 3u);
    }
    EXPECT_EQ(CountsOf(kept), (std::vector<std::int32_t>{2, 3}));
    // No set equals any set, itself included.
    EXPECT_FALSE(kept == kept);
    // The set is in the list and yet is not found, because the search goes by ==, which is false
    // even for the same object. Code that needs a stored set must reach it by position or pointer.
    EXPECT_FALSE(sets.Contains(kept));
    EXPECT_EQ(sets.CountOf(kept), 0);
}

// The JPEG bytes of every photo, as they were read.
std::vector<TBytes> PhotoBytes(const HData& d) {
    std::vector<TBytes> v;
    for (std::int32_t i = 0; i < d.Photos.Count(); ++i)
        v.push_back(d.Photos.Items(i)->Data());
    return v;
}

// A set read for the catalogue and chosen later holds what a set read whole holds.
TEST_F(LoadFromFileTest, PhotosReadLaterAreThoseReadAtOnce) {
    const HScrambleKey alternate = KeyOf("1111111111"
                                         "2222222222"
                                         "3333333333"
                                         "4444444444");
    TPayload many;
    many.Counts({1, 2, 3, 4}).Cells({{3, 4}, {4, 4}});
    many.Photos({Fixture("baseline.jpg"), Fixture("progressive.jpg"), Fixture("grey.jpg"),
                 Fixture("cmyk.jpg")});
    // Two runs: selector 0 with two photos and selector 3 with four, so the delayed read is tried
    // with the content key and with the alternate one.
    for (const auto& [selector, payload] :
         {std::pair<std::uint8_t, TBytes>{0, GoodPayload().Bytes}, {3, many.Bytes}}) {
        SCOPED_TRACE(int{selector});
        WriteFile(Dir / "set.p_g", SetFile(Thumb, payload, selector,
                                           selector == 0 ? KeyOf(ContentKey()) : alternate));
        HData whole;
        ASSERT_TRUE(whole.LoadFromFile(Dir / "set.p_g", alternate));
        HData later;
        std::string reason;
        ASSERT_TRUE(later.LoadFromFile(Dir / "set.p_g", alternate, reason, HData::TPhotos::Later))
            << reason;
        // Until LoadPhotos runs, the list is empty although the set has photos. PhotoCount gives
        // the number in both states, so code that wants to know how many there are must not ask
        // Photos.Count().
        EXPECT_EQ(later.Photos.Count(), 0);
        EXPECT_TRUE(later.PhotosPending());
        EXPECT_EQ(later.PhotoCount(), whole.Photos.Count());
        EXPECT_EQ(CountsOf(later), CountsOf(whole));
        EXPECT_EQ(CellsOf(later), CellsOf(whole));
        EXPECT_EQ(later.Thumbnail->Data(), Thumb);

        // Takes just the key, no path: the set goes back to the file it was loaded from, which
        // therefore has to be still there and unchanged.
        later.LoadPhotos(alternate);
        EXPECT_FALSE(later.PhotosPending());
        EXPECT_EQ(PhotoBytes(later), PhotoBytes(whole));
        // Views into one buffer: each photo follows the one before and its length.
        for (std::int32_t i = 1; i < later.Photos.Count(); ++i) {
            const auto& before = *later.Photos.Items(i - 1);
            const auto& photo = *later.Photos.Items(i);
            // The 4 is the length field between two photos. If one begins at offset 48 and has 900
            // bytes, the next begins at 48 + 900 + 4 = 952.
            EXPECT_EQ(photo.Bytes(), before.Bytes() + before.ByteCount() + 4);
        }
        // Holding the picture keeps its address in use, so a second read that built a new object
        // would be bound to show a different pointer.
        const HPicture first = later.Photos.Items(0);
        later.LoadPhotos(alternate); // read once only
        EXPECT_EQ(later.Photos.Items(0), first);
        EXPECT_EQ(later.Photos.Count(), whole.Photos.Count());
    }
}

// Counts past the last photo are never dealt: the catalogue keeps one a photo, so that a long
// run of them (zeros of a hole on disk) costs it nothing, and the set plays as it did.
TEST_F(LoadFromFileTest, TheCatalogueKeepsOneFigureCountAPhoto) {
    TPayload payload;
    // States 100,000 counts and gives the first two real values; the loop adds the other 99,998 as
    // zeros.
    payload.Int(100000).Int(2).Int(3);
    for (int i = 2; i < 100000; ++i)
        payload.Int(0);
    payload.Cells({{3, 4}, {4, 4}, {5, 4}}).Photos({Fixture("baseline.jpg"), Fixture("grey.jpg")});
    WriteFile(Dir / "set.p_g", SetFile(Thumb, payload.Bytes));
    HData whole;
    ASSERT_TRUE(whole.LoadFromFile(Dir / "set.p_g", HScrambleKey()));
    // A whole load keeps the full list, so the trimming belongs to the Later mode alone.
    EXPECT_EQ(whole.FigureCounts.Count(), 100000);
    HData later;
    std::string reason;
    ASSERT_TRUE(later.LoadFromFile(Dir / "set.p_g", HScrambleKey(), reason, HData::TPhotos::Later))
        << reason;
    EXPECT_EQ(CountsOf(later), (std::vector<std::int32_t>{2, 3}));
    // LoadPhotos refuses a file whose counts differ from those kept. Here the set holds 2 counts
    // and the file 100,000, and this must pass as trimming, not as a change.
    EXPECT_NO_THROW(later.LoadPhotos(HScrambleKey()));
    EXPECT_EQ(later.Photos.Count(), 2);
}

// The catalogue keeps a thumbnail's bytes, or its shown corner decoded where the bytes are
// more: either way no more than MaxKeptThumbnailBytes, and the same picture.
TEST_F(LoadFromFileTest, TheCatalogueKeepsNoMoreOfAThumbnailThanItShows) {
    const TBytes fat = MakeJPEG(640, 640, TJSAMP_444, true, 7);
    // Makes sure that the second thumbnail really exceeds the limit; otherwise both runs would
    // take the path that keeps the bytes.
    ASSERT_GT(static_cast<std::int64_t>(fat.size()), MaxKeptThumbnailBytes);
    for (const TBytes& thumbnail : {Thumb, fat}) {
        WriteFile(Dir / "set.p_g", SetFile(thumbnail, GoodPayload().Bytes));
        HData whole;
        ASSERT_TRUE(whole.LoadFromFile(Dir / "set.p_g", HScrambleKey()));
        HData later;
        std::string reason;
        ASSERT_TRUE(
            later.LoadFromFile(Dir / "set.p_g", HScrambleKey(), reason, HData::TPhotos::Later));
        EXPECT_EQ(whole.Thumbnail->KeptBytes(), thumbnail.size());
        // For the small thumbnail the minimum is its own size, so its bytes are kept as they are.
        // For the large one it is the limit, so the decoded corner must fill exactly
        // MaxKeptThumbnailBytes.
        EXPECT_EQ(later.Thumbnail->KeptBytes(),
                  std::min<std::size_t>(thumbnail.size(), MaxKeptThumbnailBytes));
        // Must hold whether the pixels are decoded from kept bytes or were stored decoded, so
        // callers need not know which form the set holds.
        EXPECT_EQ(later.Thumbnail->RGBPixels(), whole.Thumbnail->RGBPixels());
    }
}

// A file that is not what the catalogue read when its set is chosen: refused, the set as it
// was, and a later choice still refused rather than half read.
TEST_F(LoadFromFileTest, AFileChangedSinceItWasReadIsRefused) {
    // Same counts and cells as the good payload and the same two photos in the other order, so the
    // file's length does not change and a check of the size alone would miss it.
    TPayload other;
    other.Counts({2, 3}).Cells({{3, 4}, {4, 4}, {5, 4}});
    other.Photos({Fixture("progressive.jpg"), Fixture("baseline.jpg")}); // same sizes, swapped
    const TBytes good = SetFile(Thumb, GoodPayload().Bytes);
    TBytes cut = good;
    cut.resize(cut.size() - 100);
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> change;
    } cases[] = {
        {"removed", [](const auto& f) { std::filesystem::remove(f); }},
        {"cut short", [&](const auto& f) { WriteFile(f.string(), cut); }},
        {"other photos of the same size",
         [&](const auto& f) { WriteFile(f.string(), SetFile(Thumb, other.Bytes)); }},
        {"other counts",
         [&](const auto& f) {
             TPayload p;
             // One count goes from 3 to 4, which again leaves the length as it was.
             p.Counts({2, 4}).Cells({{3, 4}, {4, 4}, {5, 4}});
             p.Photos({Fixture("baseline.jpg"), Fixture("progressive.jpg")});
             WriteFile(f.string(), SetFile(Thumb, p.Bytes));
         }},
        {"the same bytes, written anew later",
         [&](const auto& f) {
             WriteFile(f.string(), good);
             // The contents are equal here, so the file's time is what gives the change away. A
             // rewrite alone could fall into the same time step as the first one; five seconds
             // more makes the times differ for certain.
             std::filesystem::last_write_time(f, std::filesystem::last_write_time(f) +
                                                     std::chrono::seconds(5));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = Dir / "set.p_g";
        // Puts the good file back for each case, since the change before it removed or replaced
        // it.
        WriteFile(file, good);
        HData set;
        std::string reason;
        ASSERT_TRUE(set.LoadFromFile(file, HScrambleKey(), reason, HData::TPhotos::Later));
        c.change(file);
        // A refusal comes as an exception here, unlike LoadFromFile, which answers false; callers
        // have to catch it.
        EXPECT_THROW(set.LoadPhotos(HScrambleKey()), Exception);
        EXPECT_EQ(set.Photos.Count(), 0);
        EXPECT_TRUE(set.PhotosPending());
        // The counts stay those of the first read, even in the case where the file now says 2 and
        // 4.
        EXPECT_EQ(CountsOf(set), (std::vector<std::int32_t>{2, 3}));
        // As the photos are still pending, a second call looks at the file again instead of
        // returning early as it does after a success.
        EXPECT_THROW(set.LoadPhotos(HScrambleKey()), Exception);
    }
}

// Sets that load but cannot be played, and why.
TEST_F(LoadFromFileTest, UnplayableSetsSayWhy) {
    TPayload noPhotos;
    noPhotos.Counts({2}).Cells({{3, 4}}).Int(0);
    TPayload noCounts;
    noCounts.Counts({}).Cells({{3, 4}});
    noCounts.Photos({Fixture("baseline.jpg")});
    // One count for two photos: level 0 has its count and can be dealt, which is enough for the
    // set to be playable.
    TPayload fewerCounts;
    fewerCounts.Counts({1}).Cells({{3, 4}});
    fewerCounts.Photos({Fixture("baseline.jpg"), Fixture("grey.jpg")});
    const struct {
        const char* name;
        TBytes payload;
        std::string reason;
    } cases[] = {
        {"no photos", noPhotos.Bytes, "the set has no photos"},
        {"no counts", noCounts.Bytes, "the set has no figure counts, so no level can be dealt"},
        {"fewer counts than photos: level 0 plays", fewerCounts.Bytes, ""},
        {"good", GoodPayload().Bytes, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both modes must give the same reason. With Later the photo list is empty at this point,
        // so a check on Photos.Count() would report every good set as having no photos.
        for (const auto photos : {HData::TPhotos::Kept, HData::TPhotos::Later}) {
            WriteFile(Dir / "set.p_g", SetFile(Thumb, c.payload));
            HData d;
            std::string reason;
            ASSERT_TRUE(d.LoadFromFile(Dir / "set.p_g", HScrambleKey(), reason, photos));
            EXPECT_EQ(d.UnplayableReason(), c.reason);
        }
    }
}

} // namespace

namespace {

TEST_F(LoadFromFileTest, TheFileHashFollowsTheContentsNotTheName) {
    const TBytes file = SetFile(Thumb, GoodPayload().Bytes);
    HData first, copy, later, changed, longer;
    ASSERT_TRUE(Load(file, first));
    // Another name, another folder, with or without photos kept: the same set.
    std::filesystem::create_directories(Dir / "other");
    WriteFile(Dir / "other/renamed.p_g", file);
    std::string reason;
    ASSERT_TRUE(copy.LoadFromFile(Dir / "other/renamed.p_g", HScrambleKey(), reason,
                                  HData::TPhotos::Later));
    EXPECT_EQ(copy.FileHash(), first.FileHash());
    // Load writes the file again, so its time may be newer. The hash does not follow the time,
    // whereas LoadPhotos refuses a file whose time has moved.
    ASSERT_TRUE(Load(file, later));
    EXPECT_EQ(later.FileHash(), first.FileHash());
    // One byte of a photo changed, or a byte more at the end: another set.
    TBytes edited = file;
    edited[edited.size() - 3] ^= 0x01;
    // The payload is stored scrambled, so where the altered byte ends up among the plain fields
    // depends on the key and the length. The load may therefore fail, and then there is no hash to
    // compare.
    if (Load(edited, changed)) {
        EXPECT_NE(changed.FileHash(), first.FileHash());
    }
    // The extra zero byte lies behind the last photo, so it alters none of the fields, yet the
    // hash must differ: it covers the file's bytes, not just what was read out of them.
    ASSERT_TRUE(Load(SetFile(Thumb, GoodPayload().Raw(TBytes(1, 0)).Bytes), longer));
    EXPECT_NE(longer.FileHash(), first.FileHash());
}

} // namespace

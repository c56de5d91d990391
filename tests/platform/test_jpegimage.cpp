// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG pictures: every kind decoded, refusals, damaged data and corner decoding
#include "platform/Exception.h"
#include "platform/JPEGDecoder.h"
#include "platform/JPEGImage.h"
#include "tests/platform/JPEGMaker.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TJPEGImage Load(const TBytes& bytes) {
    TMemoryStream s = StreamOf(bytes);
    TJPEGImage image;
    image.LoadFromStream(s);
    return image;
}

// The offset of the first marker of the given kind, or 0.
std::size_t FindMarker(const TBytes& b, std::uint8_t marker) {
    for (std::size_t i = 2; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == marker)
            return i;
    return 0;
}

// Overwrites the declared size in the start-of-frame segment.
TBytes WithDeclaredSize(TBytes b, int width, int height) {
    std::size_t sof = FindMarker(b, 0xC0);
    if (sof == 0)
        sof = FindMarker(b, 0xC2);
    b.at(sof + 5) = static_cast<std::uint8_t>(height >> 8);
    b.at(sof + 6) = static_cast<std::uint8_t>(height);
    b.at(sof + 7) = static_cast<std::uint8_t>(width >> 8);
    b.at(sof + 8) = static_cast<std::uint8_t>(width);
    return b;
}

struct TColour {
    int R, G, B;
};

TColour PixelAt(const TJPEGImage& image, int x, int y) {
    const auto& p = image.RGBPixels();
    const std::size_t i = (static_cast<std::size_t>(y) * image.Width() + x) * 3;
    return {p[i], p[i + 1], p[i + 2]};
}

bool Near(TColour a, TColour b) {
    return std::abs(a.R - b.R) < 40 && std::abs(a.G - b.G) < 40 && std::abs(a.B - b.B) < 40;
}

// Each fixture is 16 x 16: the top half one colour, the bottom half another.
TEST(TJPEGImage, DecodesEveryKindToRGB) {
    struct Case {
        const char* file;
        TColour top, bottom;
    };
    const Case cases[] = {
        {"baseline.jpg", {255, 0, 0}, {0, 0, 255}},
        {"progressive.jpg", {255, 0, 0}, {0, 0, 255}},
        {"grey.jpg", {255, 255, 255}, {0, 0, 0}},
        {"cmyk.jpg", {255, 0, 0}, {0, 0, 255}}, // YCCK with Adobe's inverted inks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const TJPEGImage image = Load(Fixture(c.file));
        EXPECT_EQ(image.Width(), 16);
        EXPECT_EQ(image.Height(), 16);
        EXPECT_EQ(image.RGBPixels().size(), 16u * 16u * 3u);
        EXPECT_FALSE(image.Damaged());
        const TColour top = PixelAt(image, 8, 2), bottom = PixelAt(image, 8, 13);
        EXPECT_TRUE(Near(top, c.top)) << top.R << " " << top.G << " " << top.B;
        EXPECT_TRUE(Near(bottom, c.bottom)) << bottom.R << " " << bottom.G << " " << bottom.B;
    }
}

TEST(TJPEGImage, ReadsFromThePositionToTheEnd) {
    TBytes bytes = {1, 2, 3};
    const TBytes jpeg = Fixture("grey.jpg");
    bytes.insert(bytes.end(), jpeg.begin(), jpeg.end());
    TMemoryStream s = StreamOf(bytes);
    s.SetPosition(3);
    TJPEGImage image;
    image.LoadFromStream(s);
    EXPECT_EQ(image.Width(), 16);
    EXPECT_EQ(s.Position(), s.Size());
}

TEST(TJPEGImage, RefusesWhatIsNotAJPEGAndKeepsItsPicture) {
    const TBytes good = Fixture("baseline.jpg");
    TBytes headerCut(good.begin(), good.begin() + 100); // ends before the frame header
    TBytes garbage = {0xFF, 0xD8, 0xFF, 0x00, 0x12, 0x34, 0x56};
    const TBytes cases[] = {
        {},
        {'h', 'e', 'l', 'l', 'o'},
        {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A},
        {0xFF, 0xD8},
        garbage,
        headerCut,
        WithDeclaredSize(good, 0, 16),
    };
    TJPEGImage image = Load(Fixture("grey.jpg"));
    for (const TBytes& bad : cases) {
        TMemoryStream s = StreamOf(bad);
        EXPECT_THROW(image.LoadFromStream(s), Exception) << bad.size() << " bytes";
        EXPECT_EQ(image.Width(), 16);
        EXPECT_EQ(image.Data(), Fixture("grey.jpg"));
    }
}

TEST(TJPEGImage, RefusesOversizedDeclarationsAtLoad) {
    struct Case {
        int width, height;
        bool accepted;
    };
    const Case cases[] = {
        {8192, 1953, true},  {1953, 8192, true},    {4000, 4000, true}, // 16,000,000 pixels
        {8193, 16, false},   {16, 8193, false},     {4001, 4000, false},
        {8192, 1954, false}, {65535, 65535, false},
    };
    for (const char* file : {"baseline.jpg", "progressive.jpg"}) {
        const TBytes bytes = Fixture(file);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(file) + " " + std::to_string(c.width) + " x " +
                         std::to_string(c.height));
            TMemoryStream s = StreamOf(WithDeclaredSize(bytes, c.width, c.height));
            TJPEGImage image;
            if (c.accepted) {
                image.LoadFromStream(s); // the header only: no pixels are made here
                EXPECT_EQ(image.Width(), c.width);
                EXPECT_EQ(image.Height(), c.height);
            } else {
                EXPECT_THROW(image.LoadFromStream(s), Exception);
            }
        }
    }
}

// Cut anywhere or with any byte changed: the load refuses, or the picture decodes to its
// full size from whatever the decoder recovers.
TEST(TJPEGImage, DamagedDataNeverBreaksDecoding) {
    for (const char* file : {"baseline.jpg", "progressive.jpg", "cmyk.jpg"}) {
        SCOPED_TRACE(file);
        const TBytes good = Fixture(file);
        std::vector<TBytes> damaged;
        for (std::size_t n = 0; n < good.size(); ++n)
            damaged.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        for (std::size_t i = 0; i < good.size(); ++i) {
            damaged.push_back(good);
            damaged.back()[i] ^= 0xFF;
        }
        for (const TBytes& bytes : damaged) {
            TMemoryStream s = StreamOf(bytes);
            TJPEGImage image;
            try {
                image.LoadFromStream(s);
            } catch (const Exception&) {
                continue;
            }
            EXPECT_EQ(image.RGBPixels().size(),
                      static_cast<std::size_t>(image.Width()) * image.Height() * 3);
        }
    }
}

TEST(TJPEGImage, TruncatedScanShowsWhatWasDecoded) {
    const TBytes good = Fixture("baseline.jpg");
    const std::size_t scan = FindMarker(good, 0xDA);
    const TBytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(scan + 20));
    const TJPEGImage image = Load(cut);
    EXPECT_TRUE(image.Damaged());
    EXPECT_EQ(image.RGBPixels().size(), 16u * 16u * 3u);
}

} // namespace

namespace {

TJPEGImage LoadCorner(const TBytes& bytes, int width, int height) {
    TMemoryStream s = StreamOf(bytes);
    TJPEGImage image(width, height);
    image.LoadFromStream(s);
    return image;
}

// Only the corner that can be seen is decoded now: it must be exactly the corner of the
// whole decoded picture, for every kind of file, cut short or whole.
TEST(TJPEGImageCorner, IsExactlyTheCornerOfTheWholePicture) {
    const int sizes[][2] = {{143, 143}, {150, 151}, {301, 450}, {333, 479},
                            {640, 480}, {1000, 37}, {37, 1000}};
    const int samplings[] = {TJSAMP_444, TJSAMP_422, TJSAMP_420,
                             TJSAMP_440, TJSAMP_411, TJSAMP_GRAY};
    const int visible[][2] = {{143, 143}, {301, 450}};
    int compared = 0;
    for (const auto& size : sizes)
        for (const int sampling : samplings)
            for (const bool progressive : {false, true}) {
                const TBytes whole = MakeJPEG(size[0], size[1], sampling, progressive);
                ASSERT_FALSE(whole.empty());
                const TBytes cut(whole.begin(),
                                 whole.begin() + std::ptrdiff_t(whole.size() * 3 / 5));
                for (const TBytes* bytes : {&whole, &cut})
                    for (const auto& v : visible) {
                        SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]) +
                                     " sampling " + std::to_string(sampling) +
                                     (progressive ? " progressive" : " baseline") +
                                     (bytes == &cut ? " cut" : "") + " seen " +
                                     std::to_string(v[0]) + " x " + std::to_string(v[1]));
                        bool damaged = false;
                        const auto expected = WholeThenCorner(*bytes, v[0], v[1], &damaged);
                        const TJPEGImage image = LoadCorner(*bytes, v[0], v[1]);
                        EXPECT_EQ(image.Width(), size[0]);
                        EXPECT_EQ(image.VisibleWidth(), std::min(size[0], v[0]));
                        EXPECT_EQ(image.VisibleHeight(), std::min(size[1], v[1]));
                        ASSERT_EQ(image.RGBPixels(), expected);
                        if (!damaged) {
                            EXPECT_FALSE(image.Damaged());
                        }
                        ++compared;
                    }
            }
    // The small pictures of the other tests, CMYK among them, are seen whole.
    for (const char* file : {"baseline.jpg", "progressive.jpg", "grey.jpg", "cmyk.jpg"}) {
        SCOPED_TRACE(file);
        const TJPEGImage image = LoadCorner(Fixture(file), 143, 143);
        EXPECT_EQ(image.RGBPixels(), Load(Fixture(file)).RGBPixels());
    }
    EXPECT_EQ(compared, 7 * 6 * 2 * 2 * 2);
}

TEST(TJPEGImageCorner, DecodesWordsOfTheScreenFormat) {
    const TBytes bytes = MakeJPEG(320, 480, TJSAMP_420, false);
    const TJPEGImage image = LoadCorner(bytes, 301, 450);
    const std::vector<std::uint8_t> rgb = image.RGBPixels();
    // Rows a stride apart; words 0xFFRRGGBB; what lies beyond a row is left alone.
    const std::size_t stride = 305;
    std::vector<std::uint32_t> words(stride * 450, 0x12345678u);
    EXPECT_TRUE(image.DecodeRGB32(words.data(), stride));
    for (std::size_t y = 0; y < 450; ++y)
        for (std::size_t x = 0; x < stride; ++x) {
            const std::uint32_t w = words[y * stride + x];
            if (x >= 301) {
                ASSERT_EQ(w, 0x12345678u);
                continue;
            }
            const std::uint8_t* p = &rgb[(y * 301 + x) * 3];
            ASSERT_EQ(w, 0xFF000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
        }
}

// A 30000 x 1 strip and a 17-megapixel photo used to be refused; seen in part, any size
// a file can hold loads. A whole picture keeps the limits.
TEST(TJPEGImageCorner, LargePicturesLoadWhenOnlyACornerIsSeen) {
    const TBytes strip = MakeJPEG(30000, 1, TJSAMP_420, false);
    const TBytes photo = MakeJPEG(5000, 3400, TJSAMP_420, false);
    for (const TBytes* bytes : {&strip, &photo}) {
        const TJPEGImage image = LoadCorner(*bytes, 301, 450);
        EXPECT_EQ(image.RGBPixels(), WholeThenCorner(*bytes, 301, 450));
        EXPECT_FALSE(image.Damaged());
        TMemoryStream s = StreamOf(*bytes);
        TJPEGImage whole;
        EXPECT_THROW(whole.LoadFromStream(s), Exception);
    }
    EXPECT_EQ(LoadCorner(strip, 143, 143).Width(), 30000);
    EXPECT_EQ(LoadCorner(strip, 143, 143).VisibleHeight(), 1);

    // A header that claims more 8 x 8 blocks than the file has bits holds no picture.
    for (const char* file : {"baseline.jpg", "progressive.jpg"}) {
        TMemoryStream s = StreamOf(WithDeclaredSize(Fixture(file), 60000, 60000));
        TJPEGImage image(301, 450);
        EXPECT_THROW(image.LoadFromStream(s), Exception) << file;
    }
}

// An endless run of progressive scans is cut off as before: the picture stays black.
TEST(TJPEGImageCorner, TooManyScansLeaveThePictureBlack) {
    const TBytes many = ManyScanJPEG(64, 48, 3); // 1 + 3 * 63 * 3 = 568 scans
    ASSERT_EQ(ScansIn(many), 568);
    bool damaged = false;
    const auto expected = WholeThenCorner(many, 143, 143, &damaged);
    EXPECT_TRUE(damaged);
    const TJPEGImage image = LoadCorner(many, 143, 143);
    EXPECT_TRUE(image.Damaged());
    EXPECT_EQ(image.RGBPixels(), expected);
    EXPECT_EQ(image.RGBPixels(), std::vector<std::uint8_t>(64 * 48 * 3, 0));
    // Fewer than the limit decode as usual.
    const TBytes some = ManyScanJPEG(64, 48, 2); // 379 scans
    EXPECT_EQ(LoadCorner(some, 143, 143).RGBPixels(), WholeThenCorner(some, 143, 143));
}

// Far below what is seen, a picture's scans are skipped rather than decoded; what is seen
// stays exactly as it was, restart markers or not, whole or cut short.
TEST(TJPEGImageCorner, TallProgressivePicturesGiveTheSameCorner) {
    for (const int restartRows : {0, 1, 3}) {
        const TBytes whole = ManyScanJPEG(330, 1200, 2, restartRows);
        for (const std::size_t length : {whole.size(), whole.size() / 2, whole.size() / 9}) {
            const TBytes bytes(whole.begin(), whole.begin() + std::ptrdiff_t(length));
            for (const auto& v : {std::pair{143, 143}, std::pair{301, 450}}) {
                SCOPED_TRACE(std::to_string(restartRows) + " " + std::to_string(length) + " " +
                             std::to_string(v.first));
                bool damaged = false;
                const auto expected = WholeThenCorner(bytes, v.first, v.second, &damaged);
                const TJPEGImage image = LoadCorner(bytes, v.first, v.second);
                ASSERT_EQ(image.RGBPixels(), expected);
                EXPECT_EQ(image.Damaged(), damaged);
            }
        }
    }
}

} // namespace

namespace {

// The top left columns x rows of a whole RGB picture `width` wide.
std::vector<std::uint8_t> CornerOf(const std::vector<std::uint8_t>& rgb, int width, int columns,
                                   int rows) {
    std::vector<std::uint8_t> corner;
    for (int y = 0; y < rows; ++y)
        corner.insert(corner.end(), rgb.begin() + std::ptrdiff_t(y) * width * 3,
                      rgb.begin() + (std::ptrdiff_t(y) * width + columns) * 3);
    return corner;
}

} // namespace

// Sampling factors that TurboJPEG cannot name decode as libjpeg (and djpeg) decodes them,
// whole and in part.
TEST(TJPEGImage, DecodesEverySamplingLibjpegDecodes) {
    struct Case {
        const char* name;
        std::array<std::pair<int, int>, 3> sampling;
    };
    const Case cases[] = {
        {"4x2", {{{4, 2}, {1, 1}, {1, 1}}}},         {"3x1", {{{3, 1}, {1, 1}, {1, 1}}}},
        {"1x4", {{{1, 4}, {1, 1}, {1, 1}}}},         {"2x1 1x2 1x1", {{{2, 1}, {1, 2}, {1, 1}}}},
        {"1x1 2x2 1x1", {{{1, 1}, {2, 2}, {1, 1}}}},
    };
    for (const Case& c : cases)
        for (const bool progressive : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (progressive ? " progressive" : ""));
            const TBytes bytes = SampledJPEG(150, 70, c.sampling, progressive);
            const std::vector<std::uint8_t> expected = ClassicRGB(bytes);
            const TJPEGImage whole = Load(bytes);
            EXPECT_EQ(whole.Width(), 150);
            EXPECT_EQ(whole.Height(), 70);
            EXPECT_EQ(whole.RGBPixels(), expected);
            EXPECT_FALSE(whole.Damaged());
            const TJPEGImage corner = LoadCorner(bytes, 40, 30);
            EXPECT_EQ(corner.RGBPixels(), CornerOf(expected, 150, 40, 30));
            EXPECT_FALSE(corner.Damaged());
        }
}

// A picture whose coefficients are all held while it decodes (progressive, or sequential with
// a scan for each component) is refused at load when they would pass 64 MiB for the rows the
// decoder is told; one decoded row by row is not. Whole pictures keep their own limits.
TEST(TJPEGImageCorner, RefusesPicturesWhoseCoefficientsPassTheLimit) {
    // Large enough to hold a bit for every block of 65500 x 578.
    const auto padded = [](const TBytes& jpeg, int width, int height) {
        return WithMarkers(WithDeclaredSize(jpeg, width, height), 2, 0xFE, 60000);
    };
    const TBytes separate = SampledJPEG(16, 16, {{{1, 1}, {1, 1}, {1, 1}}}, false, false);
    ASSERT_EQ(ScansIn(separate), 3);
    const TBytes progressive420 = MakeJPEG(16, 16, TJSAMP_420, true);
    struct Case {
        const char* name;
        TBytes bytes;
        int seenWidth, seenHeight;
        std::string error; // "" when it loads
    };
    const std::string over = " needs 101 MiB to decode, more than 64 MiB";
    const Case cases[] = {
        // 8188 x 34 blocks of each of three components: rows 0 to 271 are decoded.
        {"progressive 4:4:4", padded(Fixture("progressive.jpg"), 65500, 578), 143, 143,
         "JPEG error: picture of 65500 x 578" + over},
        {"separate scans 4:4:4", padded(separate, 65500, 578), 143, 143,
         "JPEG error: picture of 65500 x 578" + over},
        {"progressive 4:4:4 photo", padded(Fixture("progressive.jpg"), 30000, 600), 301, 450,
         "JPEG error: picture of 30000 x 600 needs 100 MiB to decode, more than 64 MiB"},
        {"progressive 4:4:4, shorter", padded(Fixture("progressive.jpg"), 65500, 150), 143, 143,
         ""},
        {"progressive 4:2:0", padded(progressive420, 65500, 578), 143, 143, ""},
        {"baseline 4:2:0", padded(Fixture("baseline.jpg"), 65500, 578), 143, 143, ""},
        {"progressive 4:4:4 photo, narrower", padded(Fixture("progressive.jpg"), 15000, 600), 301,
         450, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMemoryStream s = StreamOf(c.bytes);
        TJPEGImage image(c.seenWidth, c.seenHeight);
        try {
            image.LoadFromStream(s);
            EXPECT_EQ(c.error, "");
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.error);
        }
    }
}

namespace {

TBytes Joined(TBytes a, const TBytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The JPEG with an EXIF segment that carries a whole thumbnail, end marker and all.
TBytes WithExifThumbnail(const TBytes& jpeg, const TBytes& thumbnail) {
    TBytes body = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0};
    body = Joined(body, thumbnail);
    const std::size_t length = body.size() + 2;
    TBytes segment = {0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8),
                      static_cast<std::uint8_t>(length)};
    TBytes bytes(jpeg.begin(), jpeg.begin() + 2);
    bytes = Joined(Joined(Joined(bytes, segment), body), TBytes(jpeg.begin() + 2, jpeg.end()));
    return bytes;
}

} // namespace

// A picture ends at its own end marker, not at one inside an EXIF thumbnail, and not in its
// scan data with its stuffed bytes and restarts; what trails it is not part of it.
TEST(JPEGEnd, IsThePicturesOwnEndMarker) {
    const TBytes plain = MakeJPEG(64, 48, TJSAMP_420, false);
    const TBytes restarts = ManyScanJPEG(64, 48, 3, 1);
    const TBytes exif = WithExifThumbnail(plain, Fixture("grey.jpg"));
    const TBytes trailing = {0xFF, 0xD8, 0xFF, 0xD9, 0, 0, 0xFF};
    struct Case {
        const char* what;
        TBytes bytes;
        std::size_t end;
        std::size_t fed; // what the finder says when the bytes come one at a time
    };
    const std::size_t exifEnd = exif.size();
    const Case cases[] = {
        {"plain", plain, plain.size(), plain.size()},
        {"zeros after it", Joined(plain, TBytes(5000, 0)), plain.size(), plain.size()},
        {"another JPEG after it", Joined(plain, trailing), plain.size(), plain.size()},
        {"progressive with restarts", Joined(restarts, trailing), restarts.size(), restarts.size()},
        {"an EXIF thumbnail inside", Joined(exif, TBytes(100, 0)), exifEnd, exifEnd},
        {"comments before the frame", WithMarkers(plain, 3, 0xFE, 40), plain.size() + 3 * 44,
         plain.size() + 3 * 44},
        {"no end marker", TBytes(plain.begin(), plain.end() - 2), plain.size() - 2, 0},
        {"not a JPEG", {'n', 'o', 'p', 'e'}, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JPEGDecoder::EndOf(c.bytes.data(), c.bytes.size()), c.end);
        JPEGDecoder::TEndFinder finder;
        std::size_t fed = 0;
        for (std::size_t n = 1; n <= c.bytes.size() && fed == 0; ++n)
            fed = finder.Find(c.bytes.data(), n);
        EXPECT_EQ(fed, c.fed);
        // Nothing the decoder reads is cut off.
        if (c.bytes[0] == 0xFF) {
            EXPECT_EQ(Load(TBytes(c.bytes.begin(), c.bytes.begin() + c.end)).RGBPixels(),
                      Load(c.bytes).RGBPixels());
        }
    }
}

// Compact keeps the bytes up to the end marker, or the shown corner decoded when that is
// smaller, and the picture shows exactly what it showed before, damage included.
TEST(TJPEGImageCorner, CompactKeepsTheLeastThatShowsTheSame) {
    const TBytes small = MakeJPEG(100, 80, TJSAMP_420, false);
    const TBytes large = MakeJPEG(640, 640, TJSAMP_444, true, 7);
    ASSERT_GT(large.size(), std::size_t{143 * 143 * 4});
    struct Case {
        const char* what;
        TBytes bytes;
        std::size_t kept;
        bool decoded;
    };
    const Case cases[] = {
        {"small, a hole after it", Joined(small, TBytes(100000, 0)), small.size(), false},
        {"small", small, small.size(), false},
        {"large", large, 143 * 143 * 4, true},
        {"large, cut short", TBytes(large.begin(), large.end() - 20000), 143 * 143 * 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TJPEGImage image(143, 143);
        TMemoryStream s = StreamOf(c.bytes);
        image.LoadFromStream(s);
        const std::vector<std::uint8_t> shown = image.RGBPixels();
        const bool damaged = image.Damaged();
        image.Compact();
        EXPECT_EQ(image.KeptBytes(), c.kept);
        EXPECT_EQ(image.ByteCount(), c.decoded ? 0u : c.kept);
        EXPECT_EQ(image.RGBPixels(), shown);
        EXPECT_EQ(image.Damaged(), damaged);
        image.Compact(); // once is enough
        EXPECT_EQ(image.KeptBytes(), c.kept);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Scrambling and restoring payloads, the fast path, and the keys from the environment
#include "model/HData.h"
#include "platform/Environment.h"
#include "platform/Exception.h"
#include "tests/setfile/SetBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>

namespace {

// Four groups of ten digits, each starting with 0 to 4 and below 2^32, so StringToUnInt takes each
// at face value. The tests below treat this as an ordinary key with mixed key bytes.
const std::string SomeKey = "4000000001"
                            "0123456789"
                            "3999999999"
                            "2222222222";

// The same length and seed give the same bytes in every run, because the output of std::mt19937 is
// fixed by the standard. Tests rely on this when they call it twice and compare the results. The
// cast keeps the low 8 bits of each number.
TBytes RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    TBytes b(n);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(gen());
    return b;
}

// The position is put at the end first, so the check after the call shows that Unscramble works on
// the whole stream wherever it stood, and leaves it rewound to 0.
TBytes Unscrambled(const TBytes& data, const HScrambleKey& key) {
    TMemoryStream s = StreamOf(data);
    s.SetPosition(s.Size());
    key.Unscramble(s);
    EXPECT_EQ(s.Position(), 0);
    return TBytes(s.Memory(), s.Memory() + s.Size());
}

// The exchanges written out plainly, to hold the fast loop to them.
TBytes ReferenceUnscramble(TBytes b, const HScrambleKey& key) {
    const std::size_t n = b.size();
    // The test comes before the decrement, so the body sees n-1 down to 0 and the unsigned counter
    // never wraps inside it. With an empty payload the body does not run, so there is no division
    // by n = 0.
    for (std::size_t k = n; k-- > 0;)
        std::swap(b[k], b[(k + key.KeyByte(static_cast<int>(k % 16))) % n]);
    return b;
}

TEST(HScrambleKey, ScrambleThenUnscrambleGivesThePayloadBack) {
    const HScrambleKey key = KeyOf(SomeKey);
    for (const std::size_t n : {0, 1, 2, 15, 16, 17, 255, 256, 257, 511, 4099, 70000}) {
        SCOPED_TRACE(n);
        const TBytes plain = RandomBytes(n, static_cast<unsigned>(n));
        const TBytes scrambled = Scrambled(plain, key);
        EXPECT_EQ(scrambled.size(), n);
        // Short payloads may come out unchanged, a single byte certainly does, so a difference is
        // only asked for above 16 bytes.
        if (n > 16) {
            EXPECT_NE(scrambled, plain);
        }
        EXPECT_EQ(Unscrambled(scrambled, key), plain);
        // The round trip alone would also pass if both directions shared the same mistake; the
        // reference pins down the exchanges themselves.
        EXPECT_EQ(Unscrambled(scrambled, key), ReferenceUnscramble(scrambled, key));
    }
}

// Random keys of the accepted form, and keys at the edges: all-zero digits, the shipped key,
// every key byte the same (1: a byte rides down the whole payload; 255: the longest reach).
std::vector<std::string> KeysToCompare(int randomKeys) {
    // These seven fixed keys must stay first and seven in number: the fast path test tells them
    // from the random ones by index. 16843009 is 0x01010101, which makes every key byte 1; 65280
    // is 0xFF00, which puts a 255 between zeros in each group.
    std::vector<std::string> keys = {std::string(40, '0'),
                                     ContentKey(),
                                     SomeKey,
                                     "0016843009001684300900168430090016843009",
                                     "4294967295429496729542949672954294967295",
                                     "0000000001000000000000000000000000000000",
                                     "0000065280000006528000000652800000065280"};
    std::mt19937 gen(20021);
    for (int i = 0; i < randomKeys; ++i) {
        std::string digits;
        for (int g = 0; g < 4; ++g) {
            // A group starting with 5 to 9 is rejected, so the first digit is drawn from 0 to 4.
            // Values from 4294967296 to 4999999999 can still come up; they are accepted and wrap
            // modulo 2^32.
            digits += static_cast<char>('0' + gen() % 5);
            for (int d = 1; d < 10; ++d)
                digits += static_cast<char>('0' + gen() % 10);
        }
        keys.push_back(digits);
    }
    return keys;
}

// Lengths around every place where the fast path changes what it does: its lower limit, the
// blocks of 16, the wrap at the end, the 16 KiB chunks of the middle, and some long ones.
std::vector<std::int64_t> LengthsToCompare(std::mt19937& gen) {
    std::vector<std::int64_t> lengths;
    for (std::int64_t n = 4080; n <= 4120; ++n)
        lengths.push_back(n);
    // The step is drawn anew each time, from 1 to 5, so the offsets differ from key to key while
    // -17 is always among them. The caller's generator is taken by reference for that reason.
    for (const std::int64_t base : {5000, 8192, 512 + 16384, 512 + 2 * 16384, 70000})
        for (std::int64_t d = -17; d <= 17; d += 1 + static_cast<std::int64_t>(gen() % 5))
            lengths.push_back(base + d);
    for (int i = 0; i < 6; ++i)
        lengths.push_back(4096 + static_cast<std::int64_t>(gen() % 200000));
    lengths.push_back(226 * 1024 + 7);
    return lengths;
}

TEST(HScrambleKey, FastPathGivesExactlyThePlainExchanges) {
    // UseGather does two jobs: it reports whether a kind can be used here and, if so, puts it in
    // force for the whole class. Scalar is listed without asking, so the list is never empty.
    std::vector<HScrambleKey::TGatherKind> kinds = {HScrambleKey::TGatherKind::Scalar};
    for (const auto kind :
         {HScrambleKey::TGatherKind::SSE2, HScrambleKey::TGatherKind::AVX2,
          HScrambleKey::TGatherKind::AVX2Columns, HScrambleKey::TGatherKind::AVX512Columns})
        if (HScrambleKey::UseGather(kind))
            kinds.push_back(kind);
    std::mt19937 gen(7);
    const std::vector<std::string> keys = KeysToCompare(150);
    int fast = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const HScrambleKey key = KeyOf(keys[k]);
        SCOPED_TRACE(keys[k]);
        std::vector<std::int64_t> lengths = LengthsToCompare(gen);
        // The edge keys get every length; the random ones a share, to keep the test short.
        if (k >= 7)
            lengths.resize(lengths.size() / 4 + gen() % (lengths.size() / 2));
        for (const std::int64_t n : lengths) {
            const TBytes data = RandomBytes(static_cast<std::size_t>(n), static_cast<unsigned>(n));
            TBytes expected = data;
            key.UnscramblePlain(expected.data(), n);
            // The length picks the kind, so neighbouring lengths go through different ones. With
            // three kinds, 4096 takes index 1 and 4097 index 2.
            HScrambleKey::UseGather(kinds[static_cast<std::size_t>(n) % kinds.size()]);
            TBytes got = data;
            if (key.UnscrambleFast(got.data(), n)) {
                ++fast;
            } else {
                // Nothing changes where it does not apply; long payloads it always takes.
                ASSERT_EQ(got, data) << n;
                ASSERT_LT(n, 8192) << "the fast path declined a long payload";
                continue;
            }
            ASSERT_EQ(got, expected) << n;
        }
    }
    // The choice outlives this test, so the last usable kind is left in force for whatever runs
    // next in the process.
    HScrambleKey::UseGather(kinds.back());
    // Declined payloads skip the comparison, so without this count the test could pass while
    // comparing almost nothing.
    EXPECT_GT(fast, 1000);
}

// Each kind of gather on its own, on lengths around its 16 and 32 byte steps.
TEST(HScrambleKey, EveryGatherGivesTheSameBytes) {
    const HScrambleKey key = KeyOf(SomeKey);
    for (const auto kind :
         {HScrambleKey::TGatherKind::Scalar, HScrambleKey::TGatherKind::SSE2,
          HScrambleKey::TGatherKind::AVX2, HScrambleKey::TGatherKind::AVX2Columns}) {
        if (!HScrambleKey::UseGather(kind))
            continue;
        // 64 lengths in a row meet every remainder modulo 16 and 32. All are above 8192, where the
        // fast path may not decline, so a refusal is a failure here.
        for (std::int64_t n = 9000; n < 9000 + 64; ++n) {
            const TBytes data = RandomBytes(static_cast<std::size_t>(n), 3);
            TBytes expected = data, got = data;
            key.UnscramblePlain(expected.data(), n);
            ASSERT_TRUE(key.UnscrambleFast(got.data(), n));
            ASSERT_EQ(got, expected) << n << " kind " << static_cast<int>(kind);
        }
    }
}

TEST(HScrambleKey, EveryLengthAroundTheWrapMatchesThePlainExchanges) {
    const HScrambleKey key = KeyOf(SomeKey);
    // A key byte can reach 255. At n = 240 the partner of byte 239 can then be 494 % 240 = 14,
    // past the end twice; from n = 255 on, one wrap is the most that can happen.
    for (std::size_t n = 240; n <= 560; ++n) {
        const TBytes data = RandomBytes(n, static_cast<unsigned>(n));
        ASSERT_EQ(Unscrambled(data, key), ReferenceUnscramble(data, key)) << n;
        ASSERT_EQ(Unscrambled(Scrambled(data, key), key), data) << n;
    }
}

TEST(HScrambleKey, ExchangesRunFromTheLastByteDown) {
    // Key bytes 1, 1, 0, ... : unscrambling "ABC" swaps bytes 1 and 2, then 0 and 1.
    const HScrambleKey key = KeyOf("0000000257"
                                   "0000000000"
                                   "0000000000"
                                   "0000000000");
    // Byte 2 has key byte 0 and stays; swapping 1 and 2 gives ACB, then 0 and 1 gives CAB. Running
    // upwards would give BCA instead, so the order shows in the result.
    EXPECT_EQ(Unscrambled({'A', 'B', 'C'}, key), (TBytes{'C', 'A', 'B'}));
    // Scrambling makes the same exchanges from the first byte up: BAC, then BCA.
    EXPECT_EQ(Scrambled({'A', 'B', 'C'}, key), (TBytes{'B', 'C', 'A'}));
}

TEST(HScrambleKey, ZeroKeyAndSingleBytesChangeNothing) {
    const HScrambleKey zero = KeyOf(std::string(40, '0'));
    const TBytes data = RandomBytes(1000, 7);
    EXPECT_EQ(Scrambled(data, zero), data);
    EXPECT_EQ(Unscrambled(data, zero), data);
    const HScrambleKey key = KeyOf(SomeKey);
    // With one byte every partner index is taken modulo 1, so the byte is exchanged with itself
    // whatever the key.
    EXPECT_EQ(Scrambled({0x5A}, key), TBytes{0x5A});
    EXPECT_EQ(Unscrambled({0x5A}, key), TBytes{0x5A});
}

// A default-made holder has no key, and both directions must raise instead of passing the payload
// through unchanged.
TEST(HScrambleKey, HolderWithoutKeyRaises) {
    const HScrambleKey none;
    EXPECT_FALSE(none.HasKey());
    TMemoryStream s = StreamOf({1, 2, 3});
    EXPECT_THROW(none.Unscramble(s), Exception);
    EXPECT_THROW(none.Scramble(s), Exception);
}

TEST(HScrambleKey, GroupsFillKeyBytesLeastSignificantFirst) {
    // Values 0x04030201, 0x08070605, 0x0C0B0A09, 0x100F0E0D.
    const HScrambleKey key = KeyOf("0067305985"
                                   "0134678021"
                                   "0202050057"
                                   "0269422093");
    // Group g fills key bytes 4g to 4g + 3. KeyByte(5), for example, is the second lowest byte of
    // 0x08070605, which is 6.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(key.KeyByte(i), i + 1) << i;
}

TEST(HScrambleKey, StringToUnInt) {
    struct Case {
        const char* text;
        std::optional<std::uint32_t> value; // none: "Error StringToUnInt"
    };
    // In "00000000:0" the colon comes right after '9', so it counts as 10: 10 * 10 + 0 = 100.
    const Case cases[] = {
        {"0000000000", 0u},           {"4294967295", 4294967295u},
        {"4294967296", 0u},           {"4999999999", 705032703u}, // 4999999999 - 2^32
        {"1234567890", 1234567890u},  {"00000000:0", 100u}, // only the first character is tested
        {"5000000000", std::nullopt}, {"9999999999", std::nullopt},
        {"123456789", std::nullopt},  {"12345678901", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(HScrambleKey::StringToUnInt(c.text), *c.value);
            continue;
        }
        // A wrong length or a first digit of 5 to 9 gives a plain Exception with this text, while
        // a first character that is no digit gives EConvertError. The narrower handler stands
        // first so that the two failures stay apart.
        try {
            HScrambleKey::StringToUnInt(c.text);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError&) {
            ADD_FAILURE() << "conversion error instead";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Error StringToUnInt");
        }
    }
    // All four are ten characters long, so it is the first character that makes them fail, not the
    // length.
    for (const char* text : {"a234567890", " 123456789", "-123456789", "+123456789"})
        EXPECT_THROW(HScrambleKey::StringToUnInt(text), EConvertError) << text;
}

TEST(HScrambleKey, BadDigitsLeaveTheKeyAsItWas) {
    HScrambleKey key = KeyOf(SomeKey);
    // Two good groups stand before the bad one, so the failure lies in the middle of an otherwise
    // acceptable key.
    const std::string badGroup3 = SomeKey.substr(0, 20) + "7000000000" + SomeKey.substr(30);
    for (const std::string& bad : {badGroup3, SomeKey.substr(0, 39), SomeKey + "0"})
        EXPECT_THROW(key.SetKeyFromDigits(bad), Exception) << bad;
    EXPECT_TRUE(key.HasKey());
    // The key is compared by its effect: equal payloads must scramble to equal bytes.
    EXPECT_EQ(Scrambled(RandomBytes(300, 1), key), Scrambled(RandomBytes(300, 1), KeyOf(SomeKey)));
}

// Sets and restores one environment variable for the length of a scope.
class TEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the tests pass
    // string literals.
    TEnv(const char* name, const char* value) : FName(name) {
        if (const char* old = std::getenv(name))
            FOld = old;
        Environment::Set(name, value);
    }
    // A variable that was not set before is handed back as null, not as an empty string, so unset
    // and empty stay distinct.
    ~TEnv() { Environment::Set(FName, FOld ? FOld->c_str() : nullptr); }
    TEnv(const TEnv&) = delete;
    TEnv& operator=(const TEnv&) = delete;

private:
    const char* FName;
    // Holds a copy, because the text getenv points to may be gone once the environment changes.
    std::optional<std::string> FOld;
};

TEST(Keys, ContentKeyIsBuiltInUnlessSet) {
    {
        // Clears any value the test run was started with. The inner scope ends before the next
        // TEnv takes over the same variable.
        TEnv env("TESSARIN_CONTENT_KEY", nullptr);
        EXPECT_TRUE(IsWellFormedKey(ContentKey()));
        EXPECT_TRUE(KeyOf(ContentKey()).HasKey());
    }
    TEnv env("TESSARIN_CONTENT_KEY", SomeKey.c_str());
    EXPECT_EQ(ContentKey(), SomeKey);
}

// A malformed content key used to make every shipped set vanish without a word.
TEST(Keys, AMalformedKeyIsReportedOnceAndTheBuiltInOneUsed) {
    std::string builtIn;
    {
        TEnv env("TESSARIN_CONTENT_KEY", nullptr);
        builtIn = ContentKey();
    }
    TTempDir dir;
    // The set is scrambled with the built-in key and loaded below with an empty holder, so a
    // successful load shows which content key was in force.
    WriteFile(dir / "set.p_g",
              SetFile(Fixture("grey.jpg"), GoodPayload().Bytes, 0, KeyOf(builtIn)));
    for (const char* bad : {"1234", "5000000000000000000000000000000000000000",
                            "3141592653 2718281828 1414213562 1732050807",
                            "000000000a000000000000000000000000000000"}) {
        SCOPED_TRACE(bad);
        TEnv env("TESSARIN_CONTENT_KEY", bad);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ContentKey(), builtIn);
        // ContentKey and two loads all meet the same bad value, yet one line must be written in
        // total. Each new bad value in the list must be reported again.
        for (int i = 0; i < 2; ++i) {
            HData d;
            EXPECT_TRUE(d.LoadFromFile(dir / "set.p_g", HScrambleKey()));
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("TESSARIN_CONTENT_KEY"), std::string::npos) << said;
    }
    {
        // A well-formed key is used as asked, and nothing is said.
        TEnv env("TESSARIN_CONTENT_KEY", SomeKey.c_str());
        ::testing::internal::CaptureStderr();
        HData d;
        // The key is well formed but not the one the set was made with, so the load fails; there
        // is no falling back to the built-in key.
        EXPECT_FALSE(d.LoadFromFile(dir / "set.p_g", HScrambleKey()));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }
    for (const char* bad : {"123", "4000000001012345678939999999992222222222x"}) {
        SCOPED_TRACE(bad);
        TEnv env("TESSARIN_ALTERNATE_KEY", bad);
        ::testing::internal::CaptureStderr();
        // Unlike the content key, the alternate key has no built-in replacement: a malformed value
        // gives a holder without a key, and one line naming the variable.
        EXPECT_FALSE(AlternateKeyFromEnvironment().HasKey());
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("TESSARIN_ALTERNATE_KEY"), std::string::npos) << said;
    }
}

TEST(Keys, AlternateKeyOnlyFromAWellFormedVariable) {
    // The cast gives the null entry the same type as the decayed literals; a bare nullptr would
    // keep the list's element type from being deduced.
    for (const char* bad :
         {static_cast<const char*>(nullptr), "", "123", "5000000000000000000000000000000000000000",
          "000000000a000000000000000000000000000000",
          "00000000000000000000000000000000000000000"}) {
        TEnv env("TESSARIN_ALTERNATE_KEY", bad);
        EXPECT_FALSE(AlternateKeyFromEnvironment().HasKey()) << (bad ? bad : "unset");
    }
    TEnv env("TESSARIN_ALTERNATE_KEY", SomeKey.c_str());
    const HScrambleKey key = AlternateKeyFromEnvironment();
    // Stops the test here if no key was read, since scrambling with an empty holder raises.
    ASSERT_TRUE(key.HasKey());
    EXPECT_EQ(Scrambled(RandomBytes(300, 2), key), Scrambled(RandomBytes(300, 2), KeyOf(SomeKey)));
}

} // namespace

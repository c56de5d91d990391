// SPDX-License-Identifier: GPL-3.0-or-later
// Set files written byte by byte by the tests, broken ones too
#pragma once

#include "model/HData.h"
#include "tests/support/Fixtures.h"

#include <cstdint>
#include <initializer_list>

// Writes set-file fields byte by byte, so that tests can make any file, broken ones too.
class TPayload {
public:
    TPayload& Int(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int b = 0; b < 4; ++b)
            Bytes.push_back(static_cast<std::uint8_t>(u >> (8 * b)));
        return *this;
    }
    TPayload& Raw(const TBytes& raw) {
        Bytes.insert(Bytes.end(), raw.begin(), raw.end());
        return *this;
    }
    TPayload& Counts(std::initializer_list<std::int32_t> counts) {
        Int(static_cast<std::int32_t>(counts.size()));
        for (const auto n : counts)
            Int(n);
        return *this;
    }
    TPayload& Cells(std::initializer_list<HPos> cells) {
        Int(static_cast<std::int32_t>(cells.size()));
        for (const auto& c : cells)
            Int(c.X).Int(c.Y);
        return *this;
    }
    TPayload& Photos(std::initializer_list<TBytes> photos) {
        Int(static_cast<std::int32_t>(photos.size()));
        for (const auto& p : photos)
            Int(static_cast<std::int32_t>(p.size())).Raw(p);
        return *this;
    }
    TBytes Bytes;
};

inline HScrambleKey KeyOf(const std::string& digits) {
    HScrambleKey key;
    key.SetKeyFromDigits(digits);
    return key;
}

inline TBytes Scrambled(const TBytes& plain, const HScrambleKey& key) {
    TMemoryStream s = StreamOf(plain);
    key.Scramble(s);
    return TBytes(s.Memory(), s.Memory() + s.Size());
}

// A whole file: selector, thumbnail length, thumbnail, and the payload scrambled with key
// (by default the content key, as the shipped sets are).
inline TBytes SetFile(const TBytes& thumbnail, const TBytes& plainPayload,
                      std::uint8_t selector = 0, const HScrambleKey& key = KeyOf(ContentKey())) {
    TPayload head;
    head.Bytes.push_back(selector);
    head.Int(static_cast<std::int32_t>(thumbnail.size())).Raw(thumbnail);
    return head.Raw(Scrambled(plainPayload, key)).Bytes;
}

// A playable set: two levels, three cells, two photos.
inline TPayload GoodPayload() {
    TPayload p;
    p.Counts({2, 3}).Cells({{3, 4}, {4, 4}, {5, 4}});
    p.Photos({Fixture("baseline.jpg"), Fixture("progressive.jpg")});
    return p;
}

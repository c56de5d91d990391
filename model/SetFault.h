// SPDX-License-Identifier: GPL-3.0-or-later
// Why a set file does not load or cannot be played: a kind with its numbers, put into words
// by whoever shows it
#pragma once

#include "platform/Exception.h"

#include <cstdint>
#include <string>
#include <utility>

// The kinds of fault a set file can have. The programs with a window say them in the
// player's language (desktop/SetFaultText.h); English() is the set maker's wording and the
// technical detail.
enum class TSetFaultKind {
    None,
    Unreadable,        // the file cannot be opened or read; Detail says why
    Empty,             // not even a key selector
    EndsEarly,         // the file ends before Part
    TooMany,           // a count (Part) of Value entries, but only Other bytes left
    BadLength,         // a picture's (Part, Index) length Value is 0 or below
    LengthPastEnd,     // a picture's length Value, but only Other bytes left
    PictureOverLimit,  // a picture of Value bytes, over the limit Other
    NotJPEG,           // a picture that is no JPEG
    PictureDamaged,    // a picture the decoder refuses; Detail says why
    CellOutside,       // cell Index at (Value, Other) outside the pattern area
    NoCells,           // the pattern has no cells
    PayloadOverLimit,  // a payload of Value bytes, over the limit Other
    NeedsAlternateKey, // key selector Value, and no alternate key
    Changed,           // the file changed since it was read
    NoMemory,
    NoPhotos,       // it loads, but has no photo to play for
    NoFigureCounts, // it loads, but no level has a figure count
};

// What of the file a fault is about.
enum class TSetPart {
    File,
    ThumbnailLength,
    Thumbnail,
    FigureCountCount,
    FigureCount,
    CellCount,
    Cell,
    PhotoCount,
    PhotoLength, // of photo Index
    Photo,       // photo Index
};

struct HSetFault {
    TSetFaultKind Kind = TSetFaultKind::None;
    TSetPart Part = TSetPart::File;
    std::int64_t Index = 0;
    std::int64_t Value = 0;
    std::int64_t Other = 0;
    std::string Detail;

    explicit operator bool() const { return Kind != TSetFaultKind::None; }
    // In English, with its numbers: "thumbnail length -400,569,507".
    std::string English() const;
};

// A fault raised while a set file is read.
class ESetFault : public Exception {
public:
    explicit ESetFault(HSetFault fault) : Exception(fault.English()), FFault(std::move(fault)) {}
    const HSetFault& Fault() const { return FFault; }

private:
    HSetFault FFault;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// A set file's fault in English, with its numbers: the set maker's words and the detail
#include "model/SetFault.h"

#include "model/HData.h"

namespace {

// 4000000 as "4,000,000", as the reasons are read by people.
std::string Number(std::int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    // The sign goes in apart from the digits, so the grouping below counts digits alone:
    // -400569507 becomes "-400,569,507".
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits still to come, this one included, are a
        // multiple of three. For 4000000 that is at i = 1 (six left) and i = 4 (three left). The i
        // > 0 test keeps a number such as 400000 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

// The words are fragments for the middle of a sentence in English(). Only the two photo parts use
// the index, printed as it was stored.
std::string PartName(TSetPart part, std::int64_t index) {
    switch (part) {
    case TSetPart::File:
        return "the file";
    case TSetPart::ThumbnailLength:
        return "the thumbnail length";
    case TSetPart::Thumbnail:
        return "thumbnail";
    case TSetPart::FigureCountCount:
        return "the figure count count";
    case TSetPart::FigureCount:
        return "a figure count";
    case TSetPart::CellCount:
        return "the cell count";
    case TSetPart::Cell:
        return "a cell";
    case TSetPart::PhotoCount:
        return "the photo count";
    case TSetPart::PhotoLength:
        return "photo " + std::to_string(index) + " length";
    case TSetPart::Photo:
        return "photo " + std::to_string(index);
    }
    // Reached only by a value that is none of the enumerators. With no default above, a compiler
    // can warn when a new part lacks its words.
    return {};
}

// What a count counts, in the plural.
std::string Entries(TSetPart part) {
    switch (part) {
    case TSetPart::FigureCountCount:
        return "figure counts";
    case TSetPart::CellCount:
        return "cells";
    default:
        return "photos";
    }
}

} // namespace

// ESetFault calls this in its constructor, so an exception's message is fixed when it is made.
std::string HSetFault::English() const {
    const std::string what = PartName(Part, Index);
    switch (Kind) {
    case TSetFaultKind::None:
        return {};
    case TSetFaultKind::Unreadable:
        return Detail.empty() ? "cannot be read" : Detail;
    case TSetFaultKind::Empty:
        return "the file is empty";
    case TSetFaultKind::EndsEarly:
        return "ends before " + what;
    case TSetFaultKind::TooMany:
        // Value counts entries while Other counts bytes: CellCount with 5000 and 120 gives "5,000
        // cells but 120 bytes left".
        return Number(Value) + " " + Entries(Part) + " but " + Number(Other) + " bytes left";
    case TSetFaultKind::BadLength:
        // The word "length" is added here, so Part has to be the picture itself; PhotoLength would
        // say "length" twice.
        return what + " length " + Number(Value);
    case TSetFaultKind::LengthPastEnd:
        return what + " length " + Number(Value) + " but " + Number(Other) + " bytes left";
    case TSetFaultKind::PictureOverLimit:
        return what + " of " + Number(Value) + " bytes is over the limit of " + Number(Other);
    case TSetFaultKind::NotJPEG:
        return what + " is not a JPEG";
    case TSetFaultKind::PictureDamaged:
        return what + ": " + Detail;
    case TSetFaultKind::CellOutside:
        // Coordinates stay ungrouped, so the comma between them is the only one inside the
        // brackets.
        return "cell " + std::to_string(Index) + " at (" + std::to_string(Value) + ", " +
               std::to_string(Other) + ") lies outside columns " +
               std::to_string(PatternMinColumn) + "-" + std::to_string(PatternMaxColumn) +
               " and rows " + std::to_string(PatternMinRow) + "-" + std::to_string(PatternMaxRow);
    case TSetFaultKind::NoCells:
        return "the pattern has no cells";
    case TSetFaultKind::PayloadOverLimit:
        return "payload of " + Number(Value) + " bytes is over the limit of " + Number(Other);
    case TSetFaultKind::NeedsAlternateKey:
        return "key selector " + std::to_string(Value) + " needs the alternate key";
    case TSetFaultKind::Changed:
        return "the file has changed since the game started";
    case TSetFaultKind::NoMemory:
        return "not enough memory";
    case TSetFaultKind::NoPhotos:
        return "the set has no photos";
    case TSetFaultKind::NoFigureCounts:
        return "the set has no figure counts, so no level can be dealt";
    }
    return {};
}

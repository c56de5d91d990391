#include "model/HData.h"

#include "platform/Exception.h"
#include "platform/JPEGImage.h"

#include <memory>
#include <new>
#include <vector>

namespace {

[[noreturn]] void Damaged(const std::string& why) {
    throw Exception(why);
}

// 4000000 as "4,000,000", as the reasons are read by people.
std::string Number(std::int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

std::int32_t ReadInt32(TStream& stream, const char* what) {
    std::uint8_t b[4];
    if (stream.Remaining() < 4)
        Damaged(std::string("ends before ") + what);
    stream.ReadBuffer(b, 4);
    return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                     std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

// A count read from the file, checked against what the rest of the stream can hold: each
// entry takes at least entrySize bytes. Counts of 0 or below mean no entries.
std::int32_t ReadCount(TStream& stream, std::int64_t entrySize, const char* what) {
    const std::int32_t count = ReadInt32(stream, (std::string("the ") + what + " count").c_str());
    if (count > 0 && count > stream.Remaining() / entrySize)
        Damaged(Number(count) + " " + what + "s but " + Number(stream.Remaining()) + " bytes left");
    return count > 0 ? count : 0;
}

// length bytes from the stream's position, as a picture of which the top left corner of
// visibleWidth x visibleHeight can be seen.
std::unique_ptr<TJPEGImage> ReadPicture(TStream& stream, std::int32_t length,
                                        const std::string& what, std::int32_t visibleWidth,
                                        std::int32_t visibleHeight) {
    if (length <= 0)
        Damaged(what + " length " + Number(length));
    if (length > stream.Remaining())
        Damaged(what + " length " + Number(length) + " but " + Number(stream.Remaining()) +
                " bytes left");
    if (length > MaxPayloadBytes)
        Damaged(what + " of " + Number(length) + " bytes is over the limit of " +
                Number(MaxPayloadBytes));
    TMemoryStream bytes;
    bytes.CopyFrom(stream, length);
    if (length < 2 || bytes.Memory()[0] != 0xFF || bytes.Memory()[1] != 0xD8)
        Damaged(what + " is not a JPEG");
    bytes.SetPosition(0);
    auto picture = std::make_unique<TJPEGImage>(visibleWidth, visibleHeight);
    try {
        picture->LoadFromStream(bytes);
    } catch (const Exception& e) {
        Damaged(what + ": " + e.Message());
    }
    return picture;
}

// Marks the cells seen so far; every stored cell has been checked to lie in the pattern area.
class TCellsSeen {
public:
    bool Add(const HPos& c) {
        bool& seen = FSeen[c.X - PatternMinColumn][c.Y - PatternMinRow];
        const bool fresh = !seen;
        seen = true;
        return fresh;
    }

private:
    bool FSeen[PatternMaxColumn - PatternMinColumn + 1][PatternMaxRow - PatternMinRow + 1] = {};
};

} // namespace

bool HData::LoadFromFile(const std::string& fileName, const HScrambleKey& alternateKey) noexcept {
    std::string ignored;
    return LoadFromFile(fileName, alternateKey, ignored);
}

bool HData::LoadFromFile(const std::string& fileName, const HScrambleKey& alternateKey,
                         std::string& reason) noexcept {
    try {
        TFileStream file(fileName);
        std::uint8_t selector = 0;
        if (file.Remaining() < 1)
            Damaged("the file is empty");
        file.ReadBuffer(&selector, 1);
        const std::int32_t thumbnailLength = ReadInt32(file, "the thumbnail length");
        std::unique_ptr<TJPEGImage> thumbnail = ReadPicture(
            file, thumbnailLength, "thumbnail", ThumbnailVisibleWidth, ThumbnailVisibleHeight);

        // The exchanges reach across the whole payload, so it is restored whole first, in
        // the one buffer it is read into. Its size is checked before that buffer exists.
        const std::int64_t payloadSize = file.Remaining();
        if (payloadSize > MaxPayloadBytes)
            Damaged("payload of " + Number(payloadSize) + " bytes is over the limit of " +
                    Number(MaxPayloadBytes));
        if (selector != 0 && !alternateKey.HasKey())
            Damaged("key selector " + std::to_string(selector) + " needs the alternate key");
        TMemoryStream payload;
        payload.CopyFrom(file, payloadSize);
        payload.SetPosition(0);
        if (selector == 0) {
            HScrambleKey key;
            key.SetKeyFromDigits(ContentKey());
            key.Unscramble(payload);
        } else {
            alternateKey.Unscramble(payload);
        }

        std::vector<std::int32_t> counts;
        const std::int32_t countCount = ReadCount(payload, 4, "figure count");
        counts.reserve(static_cast<std::size_t>(countCount));
        for (std::int32_t i = 0; i < countCount; ++i)
            counts.push_back(ReadInt32(payload, "a figure count"));

        std::vector<HPos> cells;
        TCellsSeen seen;
        const std::int32_t cellCount = ReadCount(payload, 8, "cell");
        for (std::int32_t i = 0; i < cellCount; ++i) {
            HPos cell;
            cell.X = ReadInt32(payload, "a cell");
            cell.Y = ReadInt32(payload, "a cell");
            // The cutting needs a free border around the pattern on the board.
            if (!CellInPatternArea(cell))
                Damaged("cell " + std::to_string(i) + " at (" + std::to_string(cell.X) + ", " +
                        std::to_string(cell.Y) + ") lies outside columns " +
                        std::to_string(PatternMinColumn) + "-" + std::to_string(PatternMaxColumn) +
                        " and rows " + std::to_string(PatternMinRow) + "-" +
                        std::to_string(PatternMaxRow));
            // A repeated cell would make a figure of a cell that is already in another one,
            // and the assembly check could no longer see where it lies.
            if (seen.Add(cell))
                cells.push_back(cell);
        }
        if (cells.empty())
            Damaged("the pattern has no cells");

        std::vector<std::unique_ptr<TJPEGImage>> photos;
        // A photo takes its length and at least one byte.
        const std::int32_t photoCount = ReadCount(payload, 5, "photo");
        photos.reserve(static_cast<std::size_t>(photoCount));
        for (std::int32_t i = 0; i < photoCount; ++i) {
            const std::string what = "photo " + std::to_string(i);
            photos.push_back(ReadPicture(payload, ReadInt32(payload, (what + " length").c_str()),
                                         what, PhotoVisibleWidth, PhotoVisibleHeight));
        }

        // Everything was read: only now does the set change, and the pictures get kept.
        KeySelector = selector;
        Thumbnail = KeepGraphic(std::move(thumbnail));
        for (const std::int32_t n : counts)
            FigureCounts.Add(n);
        for (const HPos& cell : cells)
            Pattern.Add(cell);
        for (auto& photo : photos)
            Photos.Add(KeepGraphic(std::move(photo)));
        reason.clear();
        return true;
    } catch (const Exception& e) {
        reason = e.Message();
    } catch (const std::bad_alloc&) {
        reason = "not enough memory";
    } catch (...) {
        reason = "cannot be read";
    }
    return false;
}

#include "model/HData.h"

#include "platform/Exception.h"
#include "platform/JPEGImage.h"

#include <memory>
#include <vector>

namespace {

[[noreturn]] void Damaged(const char* what) {
    throw Exception(std::string("Bad set file: ") + what);
}

std::int32_t ReadInt32(TStream& stream) {
    std::uint8_t b[4];
    stream.ReadBuffer(b, 4);
    return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                     std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

// A count read from the file, checked against what the rest of the stream can hold: each
// entry takes at least entrySize bytes. Counts of 0 or below mean no entries.
std::int32_t ReadCount(TStream& stream, std::int64_t entrySize, const char* what) {
    const std::int32_t count = ReadInt32(stream);
    if (count > 0 && count > stream.Remaining() / entrySize)
        Damaged(what);
    return count > 0 ? count : 0;
}

// length bytes from the stream's position, as a picture.
std::unique_ptr<TJPEGImage> ReadPicture(TStream& stream, std::int32_t length, const char* what) {
    if (length <= 0 || length > stream.Remaining())
        Damaged(what);
    TMemoryStream bytes;
    bytes.CopyFrom(stream, length);
    bytes.SetPosition(0);
    auto picture = std::make_unique<TJPEGImage>();
    picture->LoadFromStream(bytes);
    return picture;
}

} // namespace

bool HData::LoadFromFile(const std::string& fileName, const HScrambleKey& alternateKey) noexcept {
    try {
        TFileStream file(fileName);
        std::uint8_t selector = 0;
        file.ReadBuffer(&selector, 1);
        const std::int32_t thumbnailLength = ReadInt32(file);
        std::unique_ptr<TJPEGImage> thumbnail =
            ReadPicture(file, thumbnailLength, "thumbnail length");

        // The exchanges reach across the whole payload, so it is restored whole first.
        TMemoryStream payload;
        payload.CopyFrom(file, file.Remaining());
        payload.SetPosition(0);
        if (selector == 0) {
            HScrambleKey key;
            key.SetKeyFromDigits(ContentKey());
            key.Unscramble(payload);
        } else {
            alternateKey.Unscramble(payload);
        }

        std::vector<std::int32_t> counts;
        const std::int32_t countCount = ReadCount(payload, 4, "figure count number");
        counts.reserve(static_cast<std::size_t>(countCount));
        for (std::int32_t i = 0; i < countCount; ++i)
            counts.push_back(ReadInt32(payload));

        std::vector<HPos> cells;
        const std::int32_t cellCount = ReadCount(payload, 8, "cell count");
        cells.reserve(static_cast<std::size_t>(cellCount));
        for (std::int32_t i = 0; i < cellCount; ++i) {
            HPos cell;
            cell.X = ReadInt32(payload);
            cell.Y = ReadInt32(payload);
            // The cutting needs a free border around the pattern on the board.
            if (!CellInPatternArea(cell))
                Damaged("pattern cell outside the playable area");
            cells.push_back(cell);
        }
        if (cells.empty())
            Damaged("empty pattern");

        std::vector<std::unique_ptr<TJPEGImage>> photos;
        // A photo takes its length and at least one byte.
        const std::int32_t photoCount = ReadCount(payload, 5, "photo count");
        photos.reserve(static_cast<std::size_t>(photoCount));
        for (std::int32_t i = 0; i < photoCount; ++i)
            photos.push_back(ReadPicture(payload, ReadInt32(payload), "photo length"));

        // Everything was read: only now does the set change, and the pictures get kept.
        KeySelector = selector;
        Thumbnail = KeepGraphic(std::move(thumbnail));
        for (const std::int32_t n : counts)
            FigureCounts.Add(n);
        for (const HPos& cell : cells)
            Pattern.Add(cell);
        for (auto& photo : photos)
            Photos.Add(KeepGraphic(std::move(photo)));
        return true;
    } catch (...) {
        return false;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a set file, with every count and length checked before anything is sized by it
#include "model/HData.h"

#include "platform/Exception.h"
#include "platform/FileName.h"
#include "platform/Hash.h"
#include "platform/JPEGDecoder.h"
#include "platform/JPEGImage.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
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

std::int32_t Int32At(const std::uint8_t* b) {
    return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                     std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

std::int32_t ReadInt32(TStream& stream, const char* what) {
    std::uint8_t b[4];
    if (stream.Remaining() < 4)
        Damaged(std::string("ends before ") + what);
    stream.ReadBuffer(b, 4);
    return Int32At(b);
}

// Reads a restored payload where it lies.
class TPayloadReader {
public:
    TPayloadReader(const std::uint8_t* data, std::int64_t size) : FData(data), FSize(size) {}

    std::int64_t Remaining() const { return FSize - FPosition; }
    std::int64_t Position() const { return FPosition; }
    const std::uint8_t* At(std::int64_t position) const { return FData + position; }

    std::int32_t Int32(const char* what) {
        if (Remaining() < 4)
            Damaged(std::string("ends before ") + what);
        const std::int32_t value = Int32At(FData + FPosition);
        FPosition += 4;
        return value;
    }

    // A count, checked against what the rest of the payload can hold: each entry takes at
    // least entrySize bytes. Counts of 0 or below mean no entries.
    std::int32_t Count(std::int64_t entrySize, const char* what) {
        const std::int32_t count = Int32((std::string("the ") + what + " count").c_str());
        if (count > 0 && count > Remaining() / entrySize)
            Damaged(Number(count) + " " + what + "s but " + Number(Remaining()) + " bytes left");
        return count > 0 ? count : 0;
    }

    void Skip(std::int64_t n) { FPosition += n; }

private:
    const std::uint8_t* FData;
    std::int64_t FSize;
    std::int64_t FPosition = 0;
};

// What a picture's length must allow, before any byte of it is looked at.
void CheckPictureLength(std::int32_t length, std::int64_t remaining, const std::string& what) {
    if (length <= 0)
        Damaged(what + " length " + Number(length));
    if (length > remaining)
        Damaged(what + " length " + Number(length) + " but " + Number(remaining) + " bytes left");
    if (length > MaxPayloadBytes)
        Damaged(what + " of " + Number(length) + " bytes is over the limit of " +
                Number(MaxPayloadBytes));
}

// length bytes at data as a picture of which the top left corner of visibleWidth x
// visibleHeight can be seen; owner keeps the bytes (null: only a check).
std::unique_ptr<TJPEGImage> MakePicture(std::shared_ptr<const std::uint8_t[]> owner,
                                        const std::uint8_t* data, std::int32_t length,
                                        const std::string& what, std::int32_t visibleWidth,
                                        std::int32_t visibleHeight) {
    if (length < 2 || data[0] != 0xFF || data[1] != 0xD8)
        Damaged(what + " is not a JPEG");
    auto picture = std::make_unique<TJPEGImage>(visibleWidth, visibleHeight);
    try {
        picture->LoadFromMemory(std::move(owner), data, static_cast<std::size_t>(length));
    } catch (const Exception& e) {
        Damaged(what + ": " + e.Message());
    }
    return picture;
}

// n bytes that are read into at once: not zeroed first.
std::shared_ptr<std::uint8_t[]> Uninitialised(std::int64_t n) {
    return std::shared_ptr<std::uint8_t[]>(
        new std::uint8_t[static_cast<std::size_t>(std::max<std::int64_t>(n, 1))]);
}

// The picture of length bytes at the stream's position, read only up to its JPEG end marker:
// what follows it within its length is never shown, so it is neither read nor kept (a set
// may hide a long hole there). kept says how many bytes were.
std::shared_ptr<std::uint8_t[]> ReadPicture(TStream& stream, std::int32_t length,
                                            std::int32_t& kept) {
    constexpr std::int64_t FirstChunk = 64 * 1024;
    std::vector<std::uint8_t> bytes;
    JPEGDecoder::TEndFinder finder;
    std::size_t end = 0;
    while (end == 0 && static_cast<std::int64_t>(bytes.size()) < length) {
        const auto done = static_cast<std::int64_t>(bytes.size());
        const std::int64_t chunk =
            std::min<std::int64_t>(length - done, std::max(FirstChunk, done));
        bytes.resize(static_cast<std::size_t>(done + chunk));
        stream.ReadBuffer(bytes.data() + done, chunk);
        end = finder.Find(bytes.data(), bytes.size());
    }
    if (end == 0 || end > bytes.size())
        end = bytes.size();
    kept = static_cast<std::int32_t>(end);
    std::shared_ptr<std::uint8_t[]> picture = Uninitialised(kept);
    std::copy_n(bytes.data(), end, picture.get());
    return picture;
}

// The payload of a set checked at start-up lives only until its photos are checked, in one
// buffer per thread that the next set reuses. A large one is not kept for the next.
constexpr std::int64_t KeptScratchBytes = std::int64_t{4} << 20;

// Plain data with no destructor: mingw-w64 runs the destructors of thread_local objects after
// it has freed the thread's own storage, which corrupts the heap. HData::FreeThreadScratch
// frees the buffer instead.
struct TScratch {
    std::uint8_t* Bytes = nullptr;
    std::int64_t Capacity = 0;

    std::uint8_t* Reserve(std::int64_t n) {
        if (n > Capacity || !Bytes) {
            Free();
            Bytes = new std::uint8_t[static_cast<std::size_t>(std::max<std::int64_t>(n, 1))];
            Capacity = std::max<std::int64_t>(n, 1);
        }
        return Bytes;
    }
    void Trim() {
        if (Capacity > KeptScratchBytes)
            Free();
    }
    void Free() {
        delete[] Bytes;
        Bytes = nullptr;
        Capacity = 0;
    }
};

thread_local TScratch Scratch;

std::int64_t ModifiedTime(const std::string& fileName) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(FileName::Path(fileName), error);
    return error ? 0 : static_cast<std::int64_t>(time.time_since_epoch().count());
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

namespace {

// The restored payload, read: the counts and cells as they are kept, where the photos lie,
// and each photo's header checked (made into a picture when owner is given).
struct TPayload {
    std::vector<std::int32_t> Counts;
    std::vector<HPos> Cells;
    std::vector<HPhotoPlace> Places;
    std::vector<std::unique_ptr<TJPEGImage>> Photos;
};

TPayload ReadPayload(const std::uint8_t* data, std::int64_t size,
                     const std::shared_ptr<const std::uint8_t[]>& owner) {
    TPayload result;
    TPayloadReader payload(data, size);
    const std::int32_t countCount = payload.Count(4, "figure count");
    result.Counts.reserve(static_cast<std::size_t>(countCount));
    for (std::int32_t i = 0; i < countCount; ++i)
        result.Counts.push_back(payload.Int32("a figure count"));

    TCellsSeen seen;
    const std::int32_t cellCount = payload.Count(8, "cell");
    for (std::int32_t i = 0; i < cellCount; ++i) {
        HPos cell;
        cell.X = payload.Int32("a cell");
        cell.Y = payload.Int32("a cell");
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
            result.Cells.push_back(cell);
    }
    if (result.Cells.empty())
        Damaged("the pattern has no cells");

    // A photo takes its length and at least one byte.
    const std::int32_t photoCount = payload.Count(5, "photo");
    result.Places.reserve(static_cast<std::size_t>(photoCount));
    if (owner)
        result.Photos.reserve(static_cast<std::size_t>(photoCount));
    for (std::int32_t i = 0; i < photoCount; ++i) {
        const std::string what = "photo " + std::to_string(i);
        const std::int32_t length = payload.Int32((what + " length").c_str());
        CheckPictureLength(length, payload.Remaining(), what);
        const HPhotoPlace place{payload.Position(), length};
        std::unique_ptr<TJPEGImage> photo = MakePicture(
            owner, payload.At(place.Offset), length, what, PhotoVisibleWidth, PhotoVisibleHeight);
        if (owner)
            result.Photos.push_back(std::move(photo));
        result.Places.push_back(place);
        payload.Skip(length);
    }
    return result;
}

// A level is played for each photo; counts past the last photo are never dealt. The
// catalogue keeps only the others, so that a long run of them (a hole of zeros costs
// nothing on disk) costs nothing in memory either.
void KeepPlayedCounts(TPayload& payload) {
    if (payload.Counts.size() > payload.Places.size()) {
        payload.Counts.resize(payload.Places.size());
        payload.Counts.shrink_to_fit();
    }
}

void Restore(std::uint8_t* bytes, std::int64_t size, std::uint8_t selector,
             const HScrambleKey& alternateKey) {
    if (selector == 0) {
        HScrambleKey key;
        key.SetKeyFromDigits(ContentKey());
        key.Unscramble(bytes, size);
    } else {
        alternateKey.Unscramble(bytes, size);
    }
}

} // namespace

bool HData::LoadFromFile(const std::string& fileName, const HScrambleKey& alternateKey,
                         std::string& reason, TPhotos photos) noexcept {
    try {
        TFileStream file(fileName);
        const std::int64_t modified = ModifiedTime(fileName);
        const std::int64_t fileSize = file.Size();
        std::uint8_t selector = 0;
        if (file.Remaining() < 1)
            Damaged("the file is empty");
        file.ReadBuffer(&selector, 1);
        const std::int32_t thumbnailLength = ReadInt32(file, "the thumbnail length");
        CheckPictureLength(thumbnailLength, file.Remaining(), "thumbnail");
        const std::int64_t payloadStart = file.Position() + thumbnailLength;
        std::int32_t thumbnailKept = 0;
        const std::shared_ptr<std::uint8_t[]> thumbnailBytes =
            ReadPicture(file, thumbnailLength, thumbnailKept);
        std::unique_ptr<TJPEGImage> thumbnail =
            MakePicture(thumbnailBytes, thumbnailBytes.get(), thumbnailKept, "thumbnail",
                        ThumbnailVisibleWidth, ThumbnailVisibleHeight);
        // The catalogue keeps of it no more than its corner decoded: MaxKeptThumbnailBytes.
        if (photos == TPhotos::Later)
            thumbnail->Compact();
        file.SetPosition(payloadStart);

        // The exchanges reach across the whole payload, so it is restored whole first, in
        // the one buffer it is read into. Its size is checked before that buffer exists.
        const std::int64_t payloadSize = file.Remaining();
        if (payloadSize > MaxPayloadBytes)
            Damaged("payload of " + Number(payloadSize) + " bytes is over the limit of " +
                    Number(MaxPayloadBytes));
        if (selector != 0 && !alternateKey.HasKey())
            Damaged("key selector " + std::to_string(selector) + " needs the alternate key");
        // Kept photos are views into the payload's buffer; photos read later need it only
        // until they are checked.
        std::shared_ptr<std::uint8_t[]> kept;
        std::uint8_t* bytes = nullptr;
        if (photos == TPhotos::Kept) {
            kept = Uninitialised(payloadSize);
            bytes = kept.get();
        } else {
            bytes = Scratch.Reserve(payloadSize);
        }
        file.ReadBuffer(bytes, payloadSize);
        // The set's key to the player's progress: what it is made of, taken while the bytes
        // are at hand (a hole after the thumbnail, never read, is not part of it).
        const std::uint8_t header[5] = {selector, static_cast<std::uint8_t>(thumbnailLength),
                                        static_cast<std::uint8_t>(thumbnailLength >> 8),
                                        static_cast<std::uint8_t>(thumbnailLength >> 16),
                                        static_cast<std::uint8_t>(thumbnailLength >> 24)};
        std::uint64_t hash = HashBytes(header, sizeof header, static_cast<std::uint64_t>(fileSize));
        hash = HashBytes(thumbnailBytes.get(), static_cast<std::size_t>(thumbnailKept), hash);
        hash = HashBytes(bytes, static_cast<std::size_t>(payloadSize), hash);
        Restore(bytes, payloadSize, selector, alternateKey);
        TPayload payload = ReadPayload(bytes, payloadSize, kept);
        if (!kept) {
            Scratch.Trim();
            KeepPlayedCounts(payload);
        }

        // Everything was read: only now does the set change.
        KeySelector = selector;
        Thumbnail = std::move(thumbnail);
        for (const std::int32_t n : payload.Counts)
            FigureCounts.Add(n);
        for (const HPos& cell : payload.Cells)
            Pattern.Add(cell);
        for (auto& photo : payload.Photos)
            Photos.Add(std::move(photo));
        FFileName = fileName;
        FFileSize = fileSize;
        FModified = modified;
        FHash = hash;
        FPlaces = std::move(payload.Places);
        reason.clear();
        return true;
    } catch (const Exception& e) {
        Scratch.Trim();
        reason = e.Message();
    } catch (const std::bad_alloc&) {
        Scratch.Trim();
        reason = "not enough memory";
    } catch (...) {
        Scratch.Trim();
        reason = "cannot be read";
    }
    return false;
}

void HData::LoadPhotos(const HScrambleKey& alternateKey) {
    if (!PhotosPending())
        return;
    const auto changed = [] { Damaged("the file has changed since the game started"); };
    TFileStream file(FFileName);
    if (file.Size() != FFileSize || ModifiedTime(FFileName) != FModified)
        changed();
    std::uint8_t selector = 0;
    file.ReadBuffer(&selector, 1);
    if (selector != KeySelector)
        changed();
    const std::int32_t thumbnailLength = ReadInt32(file, "the thumbnail length");
    if (thumbnailLength <= 0 || thumbnailLength > file.Remaining())
        changed();
    file.SetPosition(file.Position() + thumbnailLength);
    const std::int64_t payloadSize = file.Remaining();
    if (payloadSize > MaxPayloadBytes || (selector != 0 && !alternateKey.HasKey()))
        changed();
    const std::shared_ptr<std::uint8_t[]> bytes = Uninitialised(payloadSize);
    file.ReadBuffer(bytes.get(), payloadSize);
    Restore(bytes.get(), payloadSize, selector, alternateKey);
    TPayload payload = ReadPayload(bytes.get(), payloadSize, bytes);
    KeepPlayedCounts(payload);
    // The same set as before, or none: what the catalogue showed is what is played.
    bool same = payload.Places == FPlaces &&
                static_cast<std::int32_t>(payload.Counts.size()) == FigureCounts.Count() &&
                static_cast<std::int32_t>(payload.Cells.size()) == Pattern.Count();
    for (std::size_t i = 0; same && i < payload.Counts.size(); ++i)
        same = payload.Counts[i] == FigureCounts.Items(static_cast<std::int32_t>(i));
    for (std::size_t i = 0; same && i < payload.Cells.size(); ++i) {
        const HPos& cell = Pattern.Items(static_cast<std::int32_t>(i));
        same = payload.Cells[i].X == cell.X && payload.Cells[i].Y == cell.Y;
    }
    if (!same)
        changed();
    for (auto& photo : payload.Photos)
        Photos.Add(std::move(photo));
}

std::string HData::UnplayableReason() const {
    // Level L is played for photo L and dealt into figure count L; level 0 needs both.
    if (PhotoCount() == 0)
        return "the set has no photos";
    if (FigureCounts.Count() == 0)
        return "the set has no figure counts, so no level can be dealt";
    return {};
}

void HData::FreeThreadScratch() {
    Scratch.Free();
}

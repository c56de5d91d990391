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

HSetFault Fault(TSetFaultKind kind, TSetPart part = TSetPart::File, std::int64_t index = 0,
                std::int64_t value = 0, std::int64_t other = 0, std::string detail = {}) {
    return HSetFault{kind, part, index, value, other, std::move(detail)};
}

[[noreturn]] void Damaged(TSetFaultKind kind, TSetPart part = TSetPart::File,
                          std::int64_t index = 0, std::int64_t value = 0, std::int64_t other = 0,
                          std::string detail = {}) {
    throw ESetFault(Fault(kind, part, index, value, other, std::move(detail)));
}

std::int32_t Int32At(const std::uint8_t* b) {
    return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                     std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

std::int32_t ReadInt32(TStream& stream, TSetPart what) {
    std::uint8_t b[4];
    if (stream.Remaining() < 4)
        Damaged(TSetFaultKind::EndsEarly, what);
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

    std::int32_t Int32(TSetPart what, std::int64_t index = 0) {
        if (Remaining() < 4)
            Damaged(TSetFaultKind::EndsEarly, what, index);
        const std::int32_t value = Int32At(FData + FPosition);
        FPosition += 4;
        return value;
    }

    // A count, checked against what the rest of the payload can hold: each entry takes at
    // least entrySize bytes. Counts of 0 or below mean no entries.
    std::int32_t Count(std::int64_t entrySize, TSetPart what) {
        const std::int32_t count = Int32(what);
        if (count > 0 && count > Remaining() / entrySize)
            Damaged(TSetFaultKind::TooMany, what, 0, count, Remaining());
        return count > 0 ? count : 0;
    }

    void Skip(std::int64_t n) { FPosition += n; }

private:
    const std::uint8_t* FData;
    std::int64_t FSize;
    std::int64_t FPosition = 0;
};

// What a picture's length must allow, before any byte of it is looked at.
void CheckPictureLength(std::int32_t length, std::int64_t remaining, TSetPart what,
                        std::int64_t index = 0) {
    if (length <= 0)
        Damaged(TSetFaultKind::BadLength, what, index, length);
    if (length > remaining)
        Damaged(TSetFaultKind::LengthPastEnd, what, index, length, remaining);
    if (length > MaxPayloadBytes)
        Damaged(TSetFaultKind::PictureOverLimit, what, index, length, MaxPayloadBytes);
}

// length bytes at data as a picture of which the top left corner of visibleWidth x
// visibleHeight can be seen; owner keeps the bytes (null: only a check).
std::unique_ptr<TJPEGImage> MakePicture(std::shared_ptr<const std::uint8_t[]> owner,
                                        const std::uint8_t* data, std::int32_t length,
                                        TSetPart what, std::int64_t index,
                                        std::int32_t visibleWidth, std::int32_t visibleHeight) {
    if (length < 2 || data[0] != 0xFF || data[1] != 0xD8)
        Damaged(TSetFaultKind::NotJPEG, what, index);
    auto picture = std::make_unique<TJPEGImage>(visibleWidth, visibleHeight);
    try {
        picture->LoadFromMemory(std::move(owner), data, static_cast<std::size_t>(length));
    } catch (const Exception& e) {
        Damaged(TSetFaultKind::PictureDamaged, what, index, 0, 0, e.Message());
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
    const std::int32_t countCount = payload.Count(4, TSetPart::FigureCountCount);
    result.Counts.reserve(static_cast<std::size_t>(countCount));
    for (std::int32_t i = 0; i < countCount; ++i)
        result.Counts.push_back(payload.Int32(TSetPart::FigureCount));

    TCellsSeen seen;
    const std::int32_t cellCount = payload.Count(8, TSetPart::CellCount);
    for (std::int32_t i = 0; i < cellCount; ++i) {
        HPos cell;
        cell.X = payload.Int32(TSetPart::Cell);
        cell.Y = payload.Int32(TSetPart::Cell);
        // The cutting needs a free border around the pattern on the board.
        if (!CellInPatternArea(cell))
            Damaged(TSetFaultKind::CellOutside, TSetPart::Cell, i, cell.X, cell.Y);
        // A repeated cell would make a figure of a cell that is already in another one,
        // and the assembly check could no longer see where it lies.
        if (seen.Add(cell))
            result.Cells.push_back(cell);
    }
    if (result.Cells.empty())
        Damaged(TSetFaultKind::NoCells);

    // A photo takes its length and at least one byte.
    const std::int32_t photoCount = payload.Count(5, TSetPart::PhotoCount);
    result.Places.reserve(static_cast<std::size_t>(photoCount));
    if (owner)
        result.Photos.reserve(static_cast<std::size_t>(photoCount));
    for (std::int32_t i = 0; i < photoCount; ++i) {
        const std::int32_t length = payload.Int32(TSetPart::PhotoLength, i);
        CheckPictureLength(length, payload.Remaining(), TSetPart::Photo, i);
        const HPhotoPlace place{payload.Position(), length};
        std::unique_ptr<TJPEGImage> photo =
            MakePicture(owner, payload.At(place.Offset), length, TSetPart::Photo, i,
                        PhotoVisibleWidth, PhotoVisibleHeight);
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
    HSetFault fault;
    const bool loaded = LoadFromFile(fileName, alternateKey, fault, photos);
    reason = fault.English();
    return loaded;
}

bool HData::LoadFromFile(const std::string& fileName, const HScrambleKey& alternateKey,
                         HSetFault& fault, TPhotos photos) noexcept {
    try {
        std::unique_ptr<TFileStream> opened;
        try {
            opened = std::make_unique<TFileStream>(fileName);
        } catch (const Exception& e) {
            Damaged(TSetFaultKind::Unreadable, TSetPart::File, 0, 0, 0, e.Message());
        }
        TFileStream& file = *opened;
        const std::int64_t modified = ModifiedTime(fileName);
        const std::int64_t fileSize = file.Size();
        std::uint8_t selector = 0;
        if (file.Remaining() < 1)
            Damaged(TSetFaultKind::Empty);
        file.ReadBuffer(&selector, 1);
        const std::int32_t thumbnailLength = ReadInt32(file, TSetPart::ThumbnailLength);
        CheckPictureLength(thumbnailLength, file.Remaining(), TSetPart::Thumbnail);
        const std::int64_t payloadStart = file.Position() + thumbnailLength;
        std::int32_t thumbnailKept = 0;
        const std::shared_ptr<std::uint8_t[]> thumbnailBytes =
            ReadPicture(file, thumbnailLength, thumbnailKept);
        std::unique_ptr<TJPEGImage> thumbnail =
            MakePicture(thumbnailBytes, thumbnailBytes.get(), thumbnailKept, TSetPart::Thumbnail, 0,
                        ThumbnailVisibleWidth, ThumbnailVisibleHeight);
        // The catalogue keeps of it no more than its corner decoded: MaxKeptThumbnailBytes.
        if (photos == TPhotos::Later)
            thumbnail->Compact();
        file.SetPosition(payloadStart);

        // The exchanges reach across the whole payload, so it is restored whole first, in
        // the one buffer it is read into. Its size is checked before that buffer exists.
        const std::int64_t payloadSize = file.Remaining();
        if (payloadSize > MaxPayloadBytes)
            Damaged(TSetFaultKind::PayloadOverLimit, TSetPart::File, 0, payloadSize,
                    MaxPayloadBytes);
        if (selector != 0 && !alternateKey.HasKey())
            Damaged(TSetFaultKind::NeedsAlternateKey, TSetPart::File, 0, selector);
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
        fault = {};
        return true;
    } catch (const ESetFault& e) {
        Scratch.Trim();
        fault = e.Fault();
    } catch (const Exception& e) { // a read that failed halfway
        Scratch.Trim();
        fault = Fault(TSetFaultKind::Unreadable, TSetPart::File, 0, 0, 0, e.Message());
    } catch (const std::bad_alloc&) {
        Scratch.Trim();
        fault = Fault(TSetFaultKind::NoMemory);
    } catch (...) {
        Scratch.Trim();
        fault = Fault(TSetFaultKind::Unreadable);
    }
    return false;
}

void HData::LoadPhotos(const HScrambleKey& alternateKey) {
    if (!PhotosPending())
        return;
    const auto changed = [] { Damaged(TSetFaultKind::Changed); };
    TFileStream file(FFileName);
    if (file.Size() != FFileSize || ModifiedTime(FFileName) != FModified)
        changed();
    std::uint8_t selector = 0;
    file.ReadBuffer(&selector, 1);
    if (selector != KeySelector)
        changed();
    const std::int32_t thumbnailLength = ReadInt32(file, TSetPart::ThumbnailLength);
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

HSetFault HData::UnplayableFault() const {
    // Level L is played for photo L and dealt into figure count L; level 0 needs both.
    if (PhotoCount() == 0)
        return Fault(TSetFaultKind::NoPhotos);
    if (FigureCounts.Count() == 0)
        return Fault(TSetFaultKind::NoFigureCounts);
    return {};
}

std::string HData::UnplayableReason() const {
    return UnplayableFault().English();
}

void HData::FreeThreadScratch() {
    Scratch.Free();
}

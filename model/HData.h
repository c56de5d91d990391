// SPDX-License-Identifier: GPL-3.0-or-later
// A set file's contents, and the key that scrambles and restores its payload
#pragma once

#include "model/HFigura.h"
#include "model/POrderList.h"
#include "model/SetFault.h"
#include "platform/JPEGImage.h"
#include "platform/Stream.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A 16-byte key that scrambles and restores set-file payloads by pairwise byte exchanges.
// Key bytes 0-3 are the first 10-digit group's value, least significant byte first, and so on.
class HScrambleKey {
public:
    // A holder without a key: Unscramble and Scramble raise until SetKeyFromDigits.
    HScrambleKey() = default;

    // 40 characters, four groups of 10 digits. Errors of StringToUnInt pass through; the
    // holder keeps its former key then.
    void SetKeyFromDigits(const std::string& digits);
    // Ten decimal digits, the first 0 to 4, as a 32-bit value (wrapping modulo 2^32).
    static std::uint32_t StringToUnInt(const std::string& text);

    // Restores the whole stream in place; the position ends at 0. A memory stream is
    // restored where it lies, without a second buffer.
    void Unscramble(TStream& stream) const;
    // The inverse, for making set files.
    void Scramble(TStream& stream) const;

    // The same on n bytes in memory. Unscramble takes a fast path for long payloads that
    // gives exactly the bytes of UnscramblePlain, the exchanges one by one.
    void Unscramble(std::uint8_t* bytes, std::int64_t n) const;
    void UnscramblePlain(std::uint8_t* bytes, std::int64_t n) const;
    // The fast path alone: false, and nothing changed, where it does not apply.
    bool UnscrambleFast(std::uint8_t* bytes, std::int64_t n) const;
    void Scramble(std::uint8_t* bytes, std::int64_t n) const;

    bool HasKey() const { return FHasKey; }
    std::uint8_t KeyByte(int index) const { return FKey[static_cast<unsigned>(index) & 15u]; }

    // What the fast path knows of the key; see HScrambleKey.cpp.
    struct TFastPath;
    // How the fast path moves its bytes: the portable loop, or SIMD where the processor has
    // it (the best one is chosen at start). False, and nothing changed, when not available.
    enum class TGatherKind { Scalar, SSE2, AVX2, AVX2Columns, AVX512Columns };
    static bool UseGather(TGatherKind kind);

private:
    std::uint8_t FKey[16] = {};
    bool FHasKey = false;
    std::shared_ptr<const TFastPath> FFast;
};

// True for 40 decimal digits whose four groups of 10 each begin with 0 to 4.
bool IsWellFormedKey(const std::string& digits);

// The digits of the key that ordinary set files (key selector 0) are scrambled with:
// TESSARIN_CONTENT_KEY when set and well formed, otherwise the key the shipped sets are made
// with. A malformed value is reported once on standard error, naming the variable.
std::string ContentKey();
// The values of TESSARIN_CONTENT_KEY and TESSARIN_ALTERNATE_KEY as they are, empty when unset.
std::string ContentKeyDigits();
std::string AlternateKeyDigits();
// The key for set files whose selector is not 0, from TESSARIN_ALTERNATE_KEY; a holder
// without a key when the variable is unset or not well formed (reported once on standard
// error, naming the variable).
HScrambleKey AlternateKeyFromEnvironment();

// The largest payload (everything after the thumbnail) and the largest thumbnail a set file
// may hold; far above any real set, and refused before anything is allocated for it.
constexpr std::int64_t MaxPayloadBytes = std::int64_t{64} << 20;

// Pictures are shown at natural size from their top left corner, clipped to their control:
// only this much of them can ever be seen, so only this much is decoded.
constexpr std::int32_t ThumbnailVisibleWidth = 143;
constexpr std::int32_t ThumbnailVisibleHeight = 143;
constexpr std::int32_t PhotoVisibleWidth = 301;
constexpr std::int32_t PhotoVisibleHeight = 450;

// What the catalogue keeps of a thumbnail at most: its JPEG bytes up to the end marker, or the
// visible corner decoded (4 bytes a pixel) where those bytes are more (TJPEGImage::Compact).
constexpr std::int64_t MaxKeptThumbnailBytes =
    std::int64_t{ThumbnailVisibleWidth} * ThumbnailVisibleHeight * 4;

// Where a photo lies in a set's restored payload.
struct HPhotoPlace {
    std::int64_t Offset = 0;
    std::int32_t Length = 0;
    bool operator==(const HPhotoPlace&) const = default;
};

// A set's picture: shared by every copy of the set and never changed, so it lives as long as
// the last copy that holds it.
using HPicture = std::shared_ptr<const TJPEGImage>;

// One picture set in memory. Copies share the pictures.
class HData {
public:
    HData() = default;
    HData(const HData&) = default;
    HData& operator=(const HData&) = default;
    HData(HData&&) = default;
    HData& operator=(HData&&) = default;
    ~HData() = default;

    // What LoadFromFile keeps of the photos: all of them, or only where they lie, checked as
    // they are read, for LoadPhotos to read when the set is chosen (and then of the figure
    // counts only those of the levels, one for each photo).
    enum class TPhotos { Kept, Later };

    // Frees the buffer this thread reuses from set to set; a thread that loads sets calls it
    // before it ends.
    static void FreeThreadScratch();

    // Reads a set file: true when the whole set was read, false on any failure. Never raises.
    // On failure nothing of this set changes. A cell stored more than once counts once, at its
    // first place. The second form also says why a set did not load.
    bool LoadFromFile(const std::string& fileName, const HScrambleKey& alternateKey) noexcept;
    bool LoadFromFile(const std::string& fileName, const HScrambleKey& alternateKey,
                      std::string& reason, TPhotos photos = TPhotos::Kept) noexcept;
    // The same with the fault as a kind and its numbers, for a window to say in words.
    bool LoadFromFile(const std::string& fileName, const HScrambleKey& alternateKey,
                      HSetFault& fault, TPhotos photos = TPhotos::Kept) noexcept;

    // After a load with TPhotos::Later: reads the photos from the file, as views into one
    // buffer of its payload. Raises ESetFault, with nothing changed, when the file is no
    // longer the one that was read (changed, gone or damaged since). Does nothing when the
    // photos are there already.
    void LoadPhotos(const HScrambleKey& alternateKey);
    bool PhotosPending() const {
        return Photos.Count() < static_cast<std::int32_t>(FPlaces.size());
    }
    // The photos the set has, read or not.
    std::int32_t PhotoCount() const {
        return std::max(Photos.Count(), static_cast<std::int32_t>(FPlaces.size()));
    }
    const std::string& FileName() const { return FFileName; }
    // A hash of the file's contents as read: the same for a renamed or copied set, another
    // for a changed one. The player's progress is kept under it.
    std::uint64_t FileHash() const { return FHash; }
    // Why the game cannot offer the set although it loads (no photo, or no level that can be
    // dealt), or empty when it can.
    std::string UnplayableReason() const;
    HSetFault UnplayableFault() const;

    // No two sets are ever equal, not even a set and itself.
    bool operator==(const HData&) const { return false; }

    HFigura Pattern{100};
    HPicture Thumbnail;
    POrderList<std::int32_t> FigureCounts{100};
    POrderList<HPicture> Photos{100};
    std::uint8_t KeySelector = 0;
    std::int32_t Level = 0;
    std::int32_t PhotoIndex = 0;

private:
    std::string FFileName;
    // The file as it was read: what LoadPhotos expects to find again.
    std::int64_t FFileSize = 0;
    std::int64_t FModified = 0;
    std::uint64_t FHash = 0;
    std::vector<HPhotoPlace> FPlaces;
};

// Cells of a playable pattern lie in these columns and rows.
constexpr std::int32_t PatternMinColumn = 1;
constexpr std::int32_t PatternMaxColumn = 13;
constexpr std::int32_t PatternMinRow = 1;
constexpr std::int32_t PatternMaxRow = 15;
constexpr bool CellInPatternArea(const HPos& c) {
    return c.X >= PatternMinColumn && c.X <= PatternMaxColumn && c.Y >= PatternMinRow &&
           c.Y <= PatternMaxRow;
}

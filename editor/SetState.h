// SPDX-License-Identifier: GPL-3.0-or-later
// What a set being made is, as one value: pattern, photos, thumbnail, counts and key
#pragma once

#include "model/HData.h"
#include "setfile/PhotoFit.h"

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// A photo of the set, or the thumbnail's picture of its own.
struct TSetPhoto {
    int Id = 0;
    QString Name;
    PhotoFit::TSource Source;
    QImage Preview;
    QRect Frame; // in the source's pixels, 301 : 450
    // The file it was read from; empty for a picture read from a set. A save never
    // replaces it.
    QString Path;
};

// The set being made: pattern, photos with their crop frames, thumbnail and figure counts,
// and the key it is saved with. A plain value, copied whole for each step of undo; only the
// document changes it, and the set files read it.
class TSetState {
    Q_DECLARE_TR_FUNCTIONS(TSetState)

public:
    // Pattern: cells in columns 1 to 13 and rows 1 to 15 only.
    static bool CellAllowed(const HPos& cell);
    bool Cell(const HPos& cell) const;
    // The cells in reading order.
    HFigura Pattern() const;
    int CellCount() const;
    // True for no cells or one group of side neighbours.
    bool PatternConnected() const;

    // Photos, in set order.
    int PhotoCount() const { return static_cast<int>(FPhotos.size()); }
    const TSetPhoto& Photo(int index) const { return FPhotos.at(static_cast<std::size_t>(index)); }
    int IndexOfPhoto(int id) const;

    // Thumbnail: a square frame of one photo (the first photo unless chosen) or of a picture
    // of its own.
    bool HasThumbnailPicture() const;
    bool ThumbnailOwnPicture() const { return FThumbnailOwn; }
    // The photo it comes from, -1 for none.
    int ThumbnailPhotoIndex() const;
    QString ThumbnailName() const;
    QSize ThumbnailSourceSize() const;
    const QImage& ThumbnailPreview() const;
    QRect ThumbnailFrame() const;

    // Levels: one per photo. Counts the author has not set follow a rising default.
    int LevelCount() const { return PhotoCount(); }
    std::int32_t FigureCount(int level) const;
    bool FigureCountSet(int level) const;
    static std::int32_t DefaultFigureCount(int level, int levels, int cells);

    // Key selector 0: the content key; otherwise the alternate key.
    std::uint8_t KeySelector() const { return FKeySelector; }

    // Everything that stops the set from being saved, in words for the author.
    QStringList Problems() const;

    // The same set as far as the author can tell: the same photos (a photo's id stands for
    // its picture) with the same frames and names, thumbnail, counts and key.
    bool SameAs(const TSetState& other) const;

private:
    friend class TSetDocument;
    friend class TSetDocumentFiles;

    struct TLevel {
        std::int32_t Count = 0;
        bool Set = false;
        bool operator==(const TLevel&) const = default;
    };

    bool FCells[BoardColumns][BoardRows] = {};
    std::vector<TSetPhoto> FPhotos;
    std::vector<TLevel> FLevels;
    bool FThumbnailOwn = false;
    int FThumbnailPhotoId = 0; // 0: the first photo
    TSetPhoto FThumbnailPicture;
    QRect FThumbnailFrame; // null: the largest centred square
    std::uint8_t FKeySelector = 0;
};

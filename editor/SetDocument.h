// SPDX-License-Identifier: GPL-3.0-or-later
// The set being made, without any window, reporting every change by a signal
#pragma once

#include "model/HData.h"
#include "setfile/PhotoFit.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <cstdint>
#include <vector>

// The set being made: pattern, photos with their crop frames, thumbnail and figure counts.
// Knows nothing of windows; every change is reported by a signal, and every change is a step
// of its undo stack: one call, or everything between BeginEdit and EndEdit (a stroke of the
// mouse, a drag of a crop frame).
class TSetDocument : public QObject {
    Q_OBJECT

public:
    explicit TSetDocument(QObject* parent = nullptr);
    ~TSetDocument() override;

    // Pattern: cells in columns 1 to 13 and rows 1 to 15 only.
    static bool CellAllowed(const HPos& cell);
    bool Cell(const HPos& cell) const;
    // False when the cell is not allowed or already so.
    bool SetCell(const HPos& cell, bool on);
    // A stroke of the mouse: the state of its first cell decides whether it sets or clears;
    // cells between two reported cells are painted too. A stroke that starts on a cell not
    // allowed paints nothing.
    void BeginStroke(const HPos& cell);
    void ContinueStroke(const HPos& cell);
    void EndStroke();
    bool StrokeActive() const { return FStroke != TStroke::None; }
    void ClearPattern();
    // Moves every cell by the step; false, and nothing moves, when a cell would leave the area.
    bool ShiftPattern(int dx, int dy);
    // The cells in reading order.
    HFigura Pattern() const;
    int CellCount() const;
    // True for no cells or one group of side neighbours.
    bool PatternConnected() const;

    // Photos, in set order.
    struct TPhoto {
        int Id = 0;
        QString Name;
        PhotoFit::TSource Source;
        QImage Preview;
        QRect Frame; // in the source's pixels, 301 : 450
        // The file it was read from; empty for a picture read from a set. A save never
        // replaces it.
        QString Path;
    };
    int PhotoCount() const { return static_cast<int>(FPhotos.size()); }
    const TPhoto& Photo(int index) const { return FPhotos.at(static_cast<std::size_t>(index)); }
    int IndexOfPhoto(int id) const;
    // Reads any picture Qt reads; raises PhotoFit::EPhotoError. The frame is the largest
    // centred one. Returns the new photo's index.
    int AddPhotoFile(const QString& fileName);
    int AddPhoto(const QString& name, const PhotoFit::TSource& source, const QImage& preview,
                 const QString& path = {});
    // A photo to add: Id and Frame are given by the document.
    using TNewPhoto = TPhoto;
    // Adds the photos at the end as one step, telling of the change once, whatever their
    // number. Returns the index of the first, or -1 for none.
    int AddPhotos(std::vector<TNewPhoto> photos);
    void RemovePhoto(int index);
    void MovePhoto(int from, int to);
    void SetPhotoFrame(int index, QRect frame);

    // Thumbnail: a square frame of one photo (the first photo unless chosen) or of a picture
    // of its own.
    bool HasThumbnailPicture() const;
    bool ThumbnailOwnPicture() const { return FThumbnailOwn; }
    // The photo it comes from, -1 for none.
    int ThumbnailPhotoIndex() const;
    void SetThumbnailPhoto(int index);
    void SetThumbnailFile(const QString& fileName); // raises PhotoFit::EPhotoError
    void SetThumbnailPicture(const QString& name, const PhotoFit::TSource& source,
                             const QImage& preview, const QString& path = {});
    QString ThumbnailName() const;
    QSize ThumbnailSourceSize() const;
    const QImage& ThumbnailPreview() const;
    QRect ThumbnailFrame() const;
    void SetThumbnailFrame(QRect frame);

    // Levels: one per photo. Counts the author has not set follow a rising default.
    int LevelCount() const { return PhotoCount(); }
    std::int32_t FigureCount(int level) const;
    bool FigureCountSet(int level) const;
    void SetFigureCount(int level, std::int32_t count);
    void ResetFigureCounts();
    static std::int32_t DefaultFigureCount(int level, int levels, int cells);

    // Everything that stops the set from being saved, in words for the author.
    QStringList Problems() const;

    // Key selector 0: the content key; otherwise the alternate key.
    std::uint8_t KeySelector() const { return FKeySelector; }
    void SetKeySelector(std::uint8_t selector);

    // The complete set file. Raises Exception (EPhotoError for a photo that no longer reads).
    std::vector<std::uint8_t> SetFileBytes(const HScrambleKey& key) const;
    // Writes a temporary file beside the target, loads it back with the game's loader and
    // only then replaces the target (through a symbolic link, its target). Refuses a target
    // that is one of the pictures' files, a folder or not a regular file. Returns the reason
    // when it does not save, else empty.
    QString Save(const QString& fileName, const HScrambleKey& alternateKey);
    // Replaces the document with a set file; the document is left as it was on failure.
    QString Load(const QString& fileName, const HScrambleKey& alternateKey);
    // An empty set.
    void Reset();

    // Undo and redo. Modified is the distance from the stack's clean state: the state
    // loaded, reset or saved.
    QUndoStack* UndoStack() { return &FUndo; }
    // Everything changed from now to EndEdit is one step, named by the text (nested calls
    // join the outer step). A step that changed nothing is not kept.
    void BeginEdit(const QString& text);
    void EndEdit();
    bool Modified() const { return !FUndo.isClean(); }
    // False: the state now is the clean one; true: no state on the stack is.
    void SetModified(bool modified);
    const QString& FileName() const { return FFileName; }

signals:
    void PatternChanged();
    void PhotosChanged();
    // Only the crop frame of one photo changed.
    void PhotoFrameChanged(int index);
    void ThumbnailChanged();
    void CountsChanged();
    void ModifiedChanged(bool modified);
    void KeySelectorChanged();
    void FileNameChanged(const QString& fileName);

private:
    enum class TStroke { None, Set, Clear };
    struct TLevel {
        std::int32_t Count = 0;
        bool Set = false;
        bool operator==(const TLevel&) const = default;
    };
    // Everything an undo step restores.
    struct TState {
        bool Cells[BoardColumns][BoardRows] = {};
        std::vector<TPhoto> Photos;
        std::vector<TLevel> Levels;
        bool ThumbnailOwn = false;
        int ThumbnailPhotoId = 0;
        TPhoto ThumbnailPicture;
        QRect ThumbnailFrame;
        std::uint8_t KeySelector = 0;
    };
    class TStep;
    // One change as a step of its own, or part of the open one; merge > 0 joins it to the
    // step before when that has the same merge key (the digits typed into one count).
    class TEdit {
    public:
        TEdit(TSetDocument* document, const QString& text, int merge = 0);
        ~TEdit();
        TEdit(const TEdit&) = delete;
        TEdit& operator=(const TEdit&) = delete;

    private:
        TSetDocument* FDocument;
        int FMerge;
    };
    TState State() const;
    // Puts the state back, announcing what differs.
    void Restore(const TState& state);
    void Push(const QString& text, TState before, int merge);
    void FinishEdit(int merge);
    // The whole document changed (loaded or reset): every signal, once.
    void Replaced();
    void Paint(const HPos& cell);
    QString LoadInto(const QString& fileName, const HScrambleKey& alternateKey);
    // The photos and the thumbnail picture that were read from files.
    std::vector<const TPhoto*> PicturesWithFiles() const;

    bool FCells[BoardColumns][BoardRows] = {};
    TStroke FStroke = TStroke::None;
    HPos FStrokeLast;
    std::vector<TPhoto> FPhotos;
    std::vector<TLevel> FLevels;
    int FNextId = 1;
    bool FThumbnailOwn = false;
    int FThumbnailPhotoId = 0; // 0: the first photo
    TPhoto FThumbnailPicture;
    QRect FThumbnailFrame; // null: the largest centred square
    std::uint8_t FKeySelector = 0;
    QString FFileName;
    QUndoStack FUndo;
    int FEditDepth = 0;
    QString FEditText;
    TState FEditBefore;
};

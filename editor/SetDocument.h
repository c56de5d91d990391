// SPDX-License-Identifier: GPL-3.0-or-later
// The set being made, without any window, reporting every change by a signal
#pragma once

#include "editor/SetState.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

// The set being made, one state value (see TSetState for what it holds and answers). Knows
// nothing of windows; every change is reported by a signal, and every change is a step of its
// undo stack: one call, or everything between BeginEdit and EndEdit (a stroke of the mouse, a
// drag of a crop frame).
class TSetDocument : public QObject {
    Q_OBJECT

public:
    using TPhoto = TSetPhoto;

    explicit TSetDocument(QObject* parent = nullptr);
    ~TSetDocument() override;

    const TSetState& State() const { return FState; }

    // False when the cell is not allowed or already so.
    bool SetCell(const HPos& cell, bool on);
    void ClearPattern();
    // Moves every cell by the step; false, and nothing moves, when a cell would leave the area.
    bool ShiftPattern(int dx, int dy);

    // A photo read from a file (the path) or from elsewhere; its frame is the largest centred
    // one. Returns the new photo's index.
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

    void SetThumbnailPhoto(int index);
    void SetThumbnailPicture(const QString& name, const PhotoFit::TSource& source,
                             const QImage& preview, const QString& path = {});
    void SetThumbnailFrame(QRect frame);

    void SetFigureCount(int level, std::int32_t count);
    void ResetFigureCounts();
    void SetKeySelector(std::uint8_t selector);

    // Saves to the file (see TSetDocumentFiles::Write); returns the reason when it does not
    // save, else empty.
    QString Save(const QString& fileName, const HScrambleKey& alternateKey);
    // Replaces the document with a set file; the document is left as it was on failure.
    QString Load(const QString& fileName, const HScrambleKey& alternateKey);
    // An empty set.
    void Reset();
    const QString& FileName() const { return FFileName; }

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
    // Puts the state back, announcing what differs.
    void Restore(const TSetState& state);
    // Closes the open step and keeps it on the stack, unless it changed nothing.
    void FinishEdit(int merge);
    // The whole document is another (loaded or reset): every signal, once.
    void Replace(TSetState state, const QString& fileName);

    TSetState FState;
    int FNextId = 1;
    QString FFileName;
    QUndoStack FUndo;
    int FEditDepth = 0;
    QString FEditText;
    TSetState FEditBefore;
};

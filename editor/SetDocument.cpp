// SPDX-License-Identifier: GPL-3.0-or-later
// The set being made: its changes, each a step of undo, and the signals that announce them
#include "editor/SetDocument.h"

#include "editor/SetDocumentFiles.h"

#include <algorithm>

// Keeps the set being edited as one TSetState value and turns changes to it into undo steps and
// signals. An editing method opens a TEdit, which copies the state, then alters FState and emits;
// when the outermost TEdit closes, FinishEdit compares the copy with the present state and pushes
// a TStep holding both. Undo and redo go through Restore, which finds the differences and emits
// the matching signals. As the step is pushed only when the TEdit leaves scope, listeners hear of
// a change before the undo stack knows of it. Load and Reset go through Replace, which drops the
// history.
TSetDocument::TSetDocument(QObject* parent) : QObject(parent) {
    connect(&FUndo, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit ModifiedChanged(!clean); });
}

TSetDocument::~TSetDocument() {
    // The stack clears itself as it goes, and would report that to a document already gone.
    FUndo.blockSignals(true);
}

bool TSetDocument::SetCell(const HPos& cell, bool on) {
    if (!TSetState::CellAllowed(cell) || FState.FCells[cell.X][cell.Y] == on)
        return false;
    const TEdit edit(this, tr("рисование узора"));
    FState.FCells[cell.X][cell.Y] = on;
    emit PatternChanged();
    emit CountsChanged(); // the defaults follow the number of cells
    return true;
}

void TSetDocument::ClearPattern() {
    if (FState.CellCount() == 0)
        return;
    const TEdit edit(this, tr("очистку узора"));
    for (auto& column : FState.FCells)
        std::fill(std::begin(column), std::end(column), false);
    emit PatternChanged();
    emit CountsChanged();
}

bool TSetDocument::ShiftPattern(int dx, int dy) {
    const HFigura cells = FState.Pattern();
    for (std::int32_t i = 0; i < cells.Count(); ++i)
        if (!TSetState::CellAllowed(cells.Items(i) + HPos(dx, dy)))
            return false;
    if (cells.Count() == 0 || (dx == 0 && dy == 0))
        return true;
    const TEdit edit(this, tr("сдвиг узора"));
    // The board is emptied before the cells are set again from the copy. Moving them in place
    // would lose some: shifting (3,3) and (4,3) by one column would set (4,3) and then clear it
    // again.
    for (auto& column : FState.FCells)
        std::fill(std::begin(column), std::end(column), false);
    for (std::int32_t i = 0; i < cells.Count(); ++i) {
        const HPos c = cells.Items(i) + HPos(dx, dy);
        FState.FCells[c.X][c.Y] = true;
    }
    // The number of cells is the same, and so are the default counts: CountsChanged is not needed.
    emit PatternChanged();
    return true;
}

int TSetDocument::AddPhoto(const QString& name, const PhotoFit::TSource& source,
                           const QImage& preview, const QString& path) {
    TPhoto photo;
    photo.Name = name;
    photo.Source = source;
    photo.Preview = preview;
    photo.Path = path;
    std::vector<TNewPhoto> photos;
    photos.push_back(std::move(photo));
    return AddPhotos(std::move(photos));
}

int TSetDocument::AddPhotos(std::vector<TNewPhoto> photos) {
    if (photos.empty())
        return -1;
    const TEdit edit(this, tr("добавление фотографий"));
    const int first = FState.PhotoCount();
    FState.FPhotos.reserve(FState.FPhotos.size() + photos.size());
    for (TNewPhoto& photo : photos) {
        // Ids are not given back on undo, so a photo added after an undo does not share an id with
        // one still held by a step on the stack.
        photo.Id = FNextId++;
        photo.Frame = PhotoFit::LargestFrame(photo.Source.Size, PhotoFit::PhotoSize);
        FState.FPhotos.push_back(std::move(photo));
        // Photos and levels run in parallel: each photo adds one level, whose count starts unset.
        FState.FLevels.push_back({});
    }
    // Once for all of them: whoever shows the photos rebuilds once, not once a photo.
    emit PhotosChanged();
    emit CountsChanged();
    if (!FState.FThumbnailOwn && first == 0)
        emit ThumbnailChanged();
    return first;
}

void TSetDocument::RemovePhoto(int index) {
    if (index < 0 || index >= FState.PhotoCount())
        return;
    const TEdit edit(this, tr("удаление фотографии"));
    const int thumbnailBefore = FState.ThumbnailPhotoIndex();
    const int id = FState.Photo(index).Id;
    FState.FPhotos.erase(FState.FPhotos.begin() + index);
    // Counts belong to level numbers, which stay rising: the last level goes.
    FState.FLevels.pop_back();
    // Id 0 means the first photo, so a thumbnail whose chosen photo goes falls back to that one.
    // The crop belonged to the old picture and goes too.
    if (FState.FThumbnailPhotoId == id) {
        FState.FThumbnailPhotoId = 0;
        FState.FThumbnailFrame = QRect();
    }
    emit PhotosChanged();
    emit CountsChanged();
    if (!FState.FThumbnailOwn && thumbnailBefore == index)
        emit ThumbnailChanged();
}

void TSetDocument::MovePhoto(int from, int to) {
    const int count = FState.PhotoCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    const TEdit edit(this, tr("порядок фотографий"));
    const int thumbnail = FState.ThumbnailPhotoIndex();
    const int thumbnailId = thumbnail >= 0 ? FState.Photo(thumbnail).Id : -1;
    std::vector<TPhoto>& photos = FState.FPhotos;
    TPhoto moved = std::move(photos[static_cast<std::size_t>(from)]);
    photos.erase(photos.begin() + from);
    // The target is the final position: with A, B, C, moving 0 to 2 leaves B, C after the erase,
    // and inserting at 2 gives B, C, A.
    photos.insert(photos.begin() + to, std::move(moved));
    // The thumbnail stays with its picture, also when it followed the first photo.
    if (thumbnailId > 0 && FState.FThumbnailPhotoId == 0)
        FState.FThumbnailPhotoId = thumbnailId;
    emit PhotosChanged();
}

void TSetDocument::SetPhotoFrame(int index, QRect frame) {
    if (index < 0 || index >= FState.PhotoCount())
        return;
    TPhoto& photo = FState.FPhotos[static_cast<std::size_t>(index)];
    frame = PhotoFit::ConstrainFrame(frame, photo.Source.Size, PhotoFit::PhotoSize);
    if (frame == photo.Frame)
        return;
    // The step must open before the frame is written, since it copies the state as it was. Copying
    // leaves FState alone, so the reference to the photo stays valid.
    const TEdit edit(this, tr("кадр фотографии"));
    photo.Frame = frame;
    emit PhotoFrameChanged(index);
}

void TSetDocument::SetThumbnailPhoto(int index) {
    if (index < 0 || index >= FState.PhotoCount())
        return;
    if (!FState.FThumbnailOwn && FState.ThumbnailPhotoIndex() == index)
        return;
    const TEdit edit(this, tr("картинку значка"));
    FState.FThumbnailOwn = false;
    FState.FThumbnailPhotoId = FState.Photo(index).Id;
    FState.FThumbnailFrame = QRect();
    emit ThumbnailChanged();
}

void TSetDocument::SetThumbnailPicture(const QString& name, const PhotoFit::TSource& source,
                                       const QImage& preview, const QString& path) {
    const TEdit edit(this, tr("картинку значка"));
    FState.FThumbnailOwn = true;
    // The picture gets a new id even when the same file is read again, because Restore and SameAs
    // do not look at the pixels.
    FState.FThumbnailPicture = TPhoto{FNextId++, name, source, preview, QRect(), path};
    FState.FThumbnailFrame = QRect();
    emit ThumbnailChanged();
}

void TSetDocument::SetThumbnailFrame(QRect frame) {
    const QSize size = FState.ThumbnailSourceSize();
    if (size.isEmpty())
        return;
    frame = PhotoFit::ConstrainFrame(frame, size, PhotoFit::ThumbnailSize);
    // A null FThumbnailFrame stands for the largest frame. Choosing that same frame by hand is
    // still stored, and ThumbnailFrame() alone cannot tell the two apart.
    if (frame == FState.ThumbnailFrame() && !FState.FThumbnailFrame.isNull())
        return;
    const TEdit edit(this, tr("кадр значка"));
    FState.FThumbnailFrame = frame;
    emit ThumbnailChanged();
}

void TSetDocument::SetFigureCount(int level, std::int32_t count) {
    if (level < 0 || level >= FState.LevelCount())
        return;
    TSetState::TLevel& l = FState.FLevels[static_cast<std::size_t>(level)];
    // An unset level goes on even when the count equals its default: that pins the number, which
    // then no longer follows the cells.
    if (l.Set && l.Count == count)
        return;
    // The digits typed into one count are one step.
    const TEdit edit(this, tr("число частей"), 1 + level);
    l = {count, true};
    emit CountsChanged();
}

void TSetDocument::ResetFigureCounts() {
    const TEdit edit(this, tr("число частей по умолчанию"));
    bool any = false;
    for (TSetState::TLevel& l : FState.FLevels) {
        any = any || l.Set;
        l = {};
    }
    if (!any)
        return;
    emit CountsChanged();
}

void TSetDocument::SetKeySelector(std::uint8_t selector) {
    if (selector == FState.FKeySelector)
        return;
    const TEdit edit(this, tr("ключ шифрования"));
    FState.FKeySelector = selector;
    emit KeySelectorChanged();
}

QString TSetDocument::Save(const QString& fileName, const HScrambleKey& alternateKey) {
    const QString problem = TSetDocumentFiles::Write(FState, fileName, alternateKey);
    if (!problem.isEmpty())
        return problem;
    FFileName = fileName;
    emit FileNameChanged(FFileName);
    FUndo.setClean();
    return {};
}

QString TSetDocument::Load(const QString& fileName, const HScrambleKey& alternateKey) {
    // Read fills the state piece by piece and may stop halfway, so it works on a local one.
    TSetState loaded;
    const QString problem = TSetDocumentFiles::Read(fileName, alternateKey, loaded);
    if (!problem.isEmpty())
        return problem;
    Replace(std::move(loaded), fileName);
    return {};
}

void TSetDocument::Reset() {
    Replace({}, {});
}

void TSetDocument::Replace(TSetState state, const QString& fileName) {
    FState = std::move(state);
    // Read numbers the photos from 1, so with three of them the next id is 4; for an empty state
    // it is 1.
    FNextId = FState.PhotoCount() + 1;
    FFileName = fileName;
    // An edit still open is dropped: its later EndEdit finds the depth at zero and does nothing.
    FEditDepth = 0;
    // Clearing makes the state now the clean one, and says so when it was not.
    FUndo.clear();
    emit PatternChanged();
    emit PhotosChanged();
    emit ThumbnailChanged();
    emit CountsChanged();
    emit KeySelectorChanged();
    emit FileNameChanged(FFileName);
}

void TSetDocument::SetModified(bool modified) {
    if (modified)
        FUndo.resetClean();
    else
        FUndo.setClean();
}

// A step of the undo stack: the document's state before and after.
class TSetDocument::TStep : public QUndoCommand {
public:
    TStep(TSetDocument* document, const QString& text, TSetState before, TSetState after, int merge)
        : QUndoCommand(text), FDocument(document), FBefore(std::move(before)),
          FAfter(std::move(after)), FMerge(merge) {}
    // Pushing redoes a step already made: Restore finds nothing to change.
    void redo() override { FDocument->Restore(FAfter); }
    void undo() override { FDocument->Restore(FBefore); }
    // An id of -1 tells QUndoStack not to merge. Steps with a merge key share the id 1 and are
    // told apart in mergeWith.
    int id() const override { return FMerge > 0 ? 1 : -1; }
    // Called by the stack only for equal ids other than -1, so the other command is a TStep with a
    // merge key too. FBefore stays: typing 1 and then 12 for level 0 (key 1) undoes to the count
    // before both, while level 1 has key 2 and begins a new step.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* step = static_cast<const TStep*>(other);
        if (step->FMerge != FMerge)
            return false;
        FAfter = step->FAfter;
        return true;
    }

private:
    TSetDocument* FDocument;
    TSetState FBefore;
    TSetState FAfter;
    int FMerge;
};

namespace {

// The same photos in the same order, whatever their frames.
bool SameOrder(const std::vector<TSetPhoto>& a, const std::vector<TSetPhoto>& b) {
    // Frames are left out so that Restore can report a changed crop with PhotoFrameChanged alone,
    // without announcing the whole list.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.Id == y.Id && x.Name == y.Name;
    });
}

} // namespace

void TSetDocument::Restore(const TSetState& state) {
    // This is FState itself, not a copy, so the old values have to be compared before the
    // assignment below.
    const TSetState& now = FState;
    const bool cells = !std::equal(&now.FCells[0][0], &now.FCells[0][0] + BoardColumns * BoardRows,
                                   &state.FCells[0][0]);
    const bool order = !SameOrder(now.FPhotos, state.FPhotos);
    std::vector<int> frames;
    if (!order)
        for (std::size_t i = 0; i < now.FPhotos.size(); ++i)
            if (now.FPhotos[i].Frame != state.FPhotos[i].Frame)
                frames.push_back(static_cast<int>(i));
    const int thumbnailBefore = now.ThumbnailPhotoIndex();
    const bool thumbnail = now.FThumbnailOwn != state.FThumbnailOwn ||
                           now.FThumbnailPhotoId != state.FThumbnailPhotoId ||
                           now.FThumbnailPicture.Id != state.FThumbnailPicture.Id ||
                           now.FThumbnailPicture.Name != state.FThumbnailPicture.Name ||
                           now.FThumbnailPicture.Frame != state.FThumbnailPicture.Frame ||
                           now.FThumbnailFrame != state.FThumbnailFrame;
    const bool levels = now.FLevels != state.FLevels;
    const bool key = now.FKeySelector != state.FKeySelector;

    FState = state;

    if (cells)
        emit PatternChanged();
    if (order)
        emit PhotosChanged();
    for (const int i : frames)
        emit PhotoFrameChanged(i);
    if (thumbnail || order || FState.ThumbnailPhotoIndex() != thumbnailBefore)
        emit ThumbnailChanged();
    // Default counts depend on the cells and on the number of levels, so these changes can alter
    // counts that nobody set.
    if (cells || order || levels)
        emit CountsChanged();
    if (key)
        emit KeySelectorChanged();
}

void TSetDocument::BeginEdit(const QString& text) {
    if (FEditDepth++ > 0)
        return;
    FEditText = text;
    FEditBefore = FState;
}

void TSetDocument::EndEdit() {
    FinishEdit(0);
}

void TSetDocument::FinishEdit(int merge) {
    // A call with no edit open is ignored, and a nested one only lowers the depth. The merge key
    // used is thus that of the outermost close: counts typed between BeginEdit and EndEdit get 0
    // and do not merge.
    if (FEditDepth == 0 || --FEditDepth > 0)
        return;
    TSetState before = std::move(FEditBefore);
    FEditBefore = TSetState();
    if (!before.SameAs(FState))
        FUndo.push(new TStep(this, FEditText, std::move(before), FState, merge));
}

TSetDocument::TEdit::TEdit(TSetDocument* document, const QString& text, int merge)
    : FDocument(document), FMerge(merge) {
    FDocument->BeginEdit(text);
}

TSetDocument::TEdit::~TEdit() {
    FDocument->FinishEdit(FMerge);
}

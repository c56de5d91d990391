// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game: the steps from choosing a set to winning, giving up and "Новая".

#include "game/GameCourse.h"

#include <algorithm>
#include <chrono>

namespace {

// Counts from an arbitrary start, so only the difference of two readings means anything; setting
// the system time does not disturb it.
std::int64_t SteadyMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The flow judges by phase and history alone, so the photo flags are filled in here from the last
// step that set them.
TFlowCommands TGameCourse::Commands() const {
    TFlowCommands c = FFlow.Commands(FBoard.CanUndo(), FBoard.CanRedo());
    c.NextPhoto = FNextPhoto;
    c.PrevPhoto = FPrevPhoto;
    return c;
}

TSetChoice TGameCourse::ChooseSet(std::int32_t set, const HFigura& pattern,
                                  const POrderList<std::int32_t>& figureCounts, std::int32_t photos,
                                  std::int32_t level) {
    FFlow.Handle(TFlowEvent::ChooseSet);
    // Without this, wins in a set chosen without a key would be recorded under the previous set's
    // key.
    FChosen.Key.clear();
    FChosen.Name.clear();
    FChosen.Set = set;
    FChosen.Photos = photos;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires: 3
    // photos turn level 5 into 2, and 0 photos give level 0.
    FChosen.Level = std::clamp(level, 0, std::max(photos - 1, 0));
    FChosen.PhotoIndex = FChosen.Level;
    FPattern.Assign(pattern);
    FFigureCounts.Assign(figureCounts);
    // The sample is empty here: only "Новая" shows the catalogue, and it empties the sample.
    FBoard.SampleFigures.Clear();
    FBoard.SampleFigures.Add(FPattern);
    const TPhotoShown shown = Photo();
    FNextPhoto = shown.NextPhoto;
    FPrevPhoto = shown.PrevPhoto;
    return {FChosen.Set, FChosen.Level, FChosen.PhotoIndex};
}

TSetChoice TGameCourse::ChooseSet(std::int32_t set, const std::string& key, const std::string& name,
                                  const HFigura& pattern,
                                  const POrderList<std::int32_t>& figureCounts,
                                  std::int32_t photos) {
    const HSetRecord* record = FProgress ? FProgress->Find(key) : nullptr;
    // The other overload clears Key and Name, so both are filled in only after it returns. A set
    // with no record starts at level 0.
    const TSetChoice choice =
        ChooseSet(set, pattern, figureCounts, photos, record ? record->Level : 0);
    // Kept also while not remembering: switched on during the set, its next win counts.
    FChosen.Key = key;
    FChosen.Name = name;
    return choice;
}

// Needs a figure in the sample already, as item 0 is overwritten. The question depends on the
// level alone: a set of one photo asks Begin again even after a full victory.
TLevelStart TGameCourse::AskLevel() {
    FBoard.SampleFigures.Items(0).Assign(FPattern);
    FFlow.Handle(TFlowEvent::Ask);
    return {FChosen.Level != 0 ? TLevelQuestion::Continue : TLevelQuestion::Begin, FChosen.Level};
}

TLevelDeal TGameCourse::DealLevel() {
    // Read before the board is touched: if the count is missing, the phase is still Asking, the
    // only one from which DealFailed leads on.
    const std::int32_t figures = FFigureCounts.Items(FChosen.Level);
    FBoard.DealLevel(FBoard.SampleFigures.Items(0), figures);
    FFlow.Handle(TFlowEvent::Dealt);
    // Taken after the deal, so cutting and scattering do not count towards the player's time.
    FDealtAt = Clock ? Clock() : SteadyMillis();
    return {FChosen.Level, figures};
}

void TGameCourse::DealFailed() {
    // The figures of the last level must not be won again.
    FBoard.EndDrag();
    // DraggedFigure points into this list, so the drag has to end before it is emptied.
    FBoard.BoardFigures.Clear();
    FBoard.SolvedFigures.Clear();
    FBoard.SampleFigures.Clear();
    FFlow.Handle(TFlowEvent::DealFailed);
}

// With 3 photos, winning level 1 moves on to level 2; winning level 2 is a full victory and Level
// stays 2.
TLevelWin TGameCourse::WinLevel() {
    FFlow.Handle(TFlowEvent::LevelWon);
    const bool full = FChosen.Level + 1 >= FChosen.Photos;
    // Kept before the level moves on, as the record takes both the level won and the one to go on
    // with.
    const std::int32_t won = FChosen.Level;
    if (!full)
        ++FChosen.Level;
    if (FProgress && !FChosen.Key.empty()) {
        const std::int64_t millis = (Clock ? Clock() : SteadyMillis()) - FDealtAt;
        // The undo history is the move count: dealing emptied it, and moves taken back are no
        // longer in it.
        FProgress->Won(FChosen.Key, won, FChosen.Level, full, millis,
                       static_cast<std::int32_t>(FBoard.UndoMoves().size()));
        HSetRecord& record = FProgress->Record(FChosen.Key);
        record.Name = FChosen.Name;
        record.Levels = FChosen.Photos;
    }
    return {full ? TWinMessage::FullVictory : TWinMessage::Won, FChosen.Level};
}

// Relies on WinLevel having moved Level on already; after a full victory the index is the same
// last photo.
TPhotoShown TGameCourse::ShowWonPhoto() {
    FChosen.PhotoIndex = FChosen.Level;
    FNextPhoto = false;
    FPrevPhoto = FChosen.PhotoIndex != 0;
    return {FChosen.PhotoIndex, FNextPhoto, FPrevPhoto};
}

TGiveUp TGameCourse::GiveUp() {
    FFlow.Handle(TFlowEvent::GiveUp);
    return {FChosen.Level};
}

void TGameCourse::NewGame() {
    FFlow.Handle(TFlowEvent::New);
    // Level and PhotoIndex stay in FChosen, so paging is switched off through the flags.
    FNextPhoto = false;
    FPrevPhoto = false;
    FBoard.SampleFigures.Clear();
}

TPhotoShown TGameCourse::StartOver(std::int64_t now) {
    FFlow.Handle(TFlowEvent::StartOver);
    // From a level that could not be dealt, the sample is gone with the figures.
    if (FBoard.SampleFigures.Count() == 0)
        FBoard.SampleFigures.Add(FPattern);
    if (FProgress && !FChosen.Key.empty())
        FProgress->StartOver(FChosen.Key, now);
    FChosen.Level = 0;
    FChosen.PhotoIndex = 0;
    FNextPhoto = false;
    FPrevPhoto = false;
    return Photo();
}

// Worked out from the indices, not the stored flags: at Level 2, photo 1 can page both ways, photo
// 2 only back.
TPhotoShown TGameCourse::Photo() const {
    return {FChosen.PhotoIndex, FChosen.PhotoIndex < FChosen.Level, FChosen.PhotoIndex != 0};
}

TPhotoShown TGameCourse::NextPhoto() {
    if (FChosen.PhotoIndex < FChosen.Level) {
        ++FChosen.PhotoIndex;
        FNextPhoto = FChosen.PhotoIndex < FChosen.Level;
        // After a step forward the index is at least 1, so there is a photo to go back to.
        FPrevPhoto = true;
    }
    return {FChosen.PhotoIndex, FNextPhoto, FPrevPhoto};
}

TPhotoShown TGameCourse::PrevPhoto() {
    if (FChosen.PhotoIndex > 0) {
        --FChosen.PhotoIndex;
        FPrevPhoto = FChosen.PhotoIndex != 0;
        FNextPhoto = true;
    }
    return {FChosen.PhotoIndex, FNextPhoto, FPrevPhoto};
}

// Changes only the phase, and only from Playing; the figures on the board stay as they lie.
bool TGameCourse::ShowSample() {
    return FFlow.Handle(TFlowEvent::SampleOn);
}

bool TGameCourse::HideSample() {
    return FFlow.Handle(TFlowEvent::SampleOff);
}

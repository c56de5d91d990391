// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game: the steps from choosing a set to winning, giving up and "Новая".

#include "game/GameCourse.h"

#include <algorithm>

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
    FChosen.Set = set;
    FChosen.Photos = photos;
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

TLevelStart TGameCourse::AskLevel() {
    FBoard.SampleFigures.Items(0).Assign(FPattern);
    FFlow.Handle(TFlowEvent::Ask);
    return {FChosen.Level != 0 ? TLevelQuestion::Continue : TLevelQuestion::Begin, FChosen.Level};
}

TLevelDeal TGameCourse::DealLevel() {
    const std::int32_t figures = FFigureCounts.Items(FChosen.Level);
    FBoard.DealLevel(FBoard.SampleFigures.Items(0), figures);
    FFlow.Handle(TFlowEvent::Dealt);
    return {FChosen.Level, figures};
}

void TGameCourse::DealFailed() {
    // The figures of the last level must not be won again.
    FBoard.EndDrag();
    FBoard.BoardFigures.Clear();
    FBoard.SolvedFigures.Clear();
    FBoard.SampleFigures.Clear();
    FFlow.Handle(TFlowEvent::DealFailed);
}

TLevelWin TGameCourse::WinLevel() {
    FFlow.Handle(TFlowEvent::LevelWon);
    const bool full = FChosen.Level + 1 >= FChosen.Photos;
    if (!full)
        ++FChosen.Level;
    return {full ? TWinMessage::FullVictory : TWinMessage::Won, FChosen.Level};
}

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
    FNextPhoto = false;
    FPrevPhoto = false;
    FBoard.SampleFigures.Clear();
}

TPhotoShown TGameCourse::Photo() const {
    return {FChosen.PhotoIndex, FChosen.PhotoIndex < FChosen.Level, FChosen.PhotoIndex != 0};
}

TPhotoShown TGameCourse::NextPhoto() {
    if (FChosen.PhotoIndex < FChosen.Level) {
        ++FChosen.PhotoIndex;
        FNextPhoto = FChosen.PhotoIndex < FChosen.Level;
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

bool TGameCourse::ShowSample() {
    return FFlow.Handle(TFlowEvent::SampleOn);
}

bool TGameCourse::HideSample() {
    return FFlow.Handle(TFlowEvent::SampleOff);
}

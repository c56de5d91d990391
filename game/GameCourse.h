// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game without a window: choosing a set, each level from its question to its win
// or give-up, "Новая", browsing the photos earned and the sample, each step answering what to show.
#pragma once

#include "game/GameBoard.h"
#include "game/LevelFlow.h"
#include "game/Progress.h"
#include "model/HFigura.h"
#include "model/POrderList.h"

#include <cstdint>
#include <functional>
#include <string>

// The chosen set as the course keeps it: what it offers and how far the player got in this
// choice of it. The window copies Level and PhotoIndex into the set's own fields where the
// game sets them, so that those always say the same.
struct TSetProgress {
    std::int32_t Set = -1;       // its index in the catalogue; -1 before any choice
    std::int32_t Photos = 0;     // its photos: levels 0 to Photos - 1, the last one played again
    std::int32_t Level = 0;      // the level played, which is also the last photo earned
    std::int32_t PhotoIndex = 0; // the photo shown, 0 to Level
    std::string Key;             // its progress kept across runs; empty: kept nowhere
    std::string Name;            // its file's name, for the records
};

// A set chosen: the photo to show first (then the level starts).
struct TSetChoice {
    std::int32_t Set = -1;
    std::int32_t Level = 0;
    std::int32_t PhotoIndex = 0;
};

// The question before a level is dealt.
enum class TLevelQuestion {
    Begin,    // "Начнем игру?": the first level
    Continue, // "Продолжим?": any later one
};

struct TLevelStart {
    TLevelQuestion Question = TLevelQuestion::Begin;
    std::int32_t Level = 0;
};

// The level dealt, and the number of figures it was cut into.
struct TLevelDeal {
    std::int32_t Level = 0;
    std::int32_t Figures = 0;
};

// A won level: the message, and the level the player goes on with; the photo follows it.
enum class TWinMessage {
    Won,         // "Ты победил!": the next photo is earned, the next level follows
    FullVictory, // "Полная победа!": the last level was won and is dealt again
};

struct TLevelWin {
    TWinMessage Message = TWinMessage::Won;
    std::int32_t Level = 0;
    bool FullVictory() const { return Message == TWinMessage::FullVictory; }
};

// A photo to show, and whether the player may page on from it.
struct TPhotoShown {
    std::int32_t PhotoIndex = 0;
    bool NextPhoto = false;
    bool PrevPhoto = false;
};

// A level given up ("Автосборка"): the solution shows with "Повезет в другой раз!", then the
// same level is dealt anew.
struct TGiveUp {
    std::int32_t Level = 0;
};

// The course of a game over a board: the window calls its steps in the order of its handlers
// and shows what each answers (texts, dialogs, the photo panel, the board). The steps change
// the board's lists as the game does (the sample, the deal); the window shows them.
class TGameCourse {
public:
    explicit TGameCourse(TGameBoard& board) : FBoard(board) {}
    TGameCourse(const TGameCourse&) = delete;
    TGameCourse& operator=(const TGameCourse&) = delete;

    TPhase Phase() const { return FFlow.Phase(); }
    const TSetProgress& Chosen() const { return FChosen; }
    // Everything the window enables, the board's history and the photos included.
    TFlowCommands Commands() const;

    // A thumbnail is chosen: the set begins at `level` (0, its first level, unless progress
    // kept elsewhere says otherwise) with the photo of that level, and its pattern becomes the
    // sample. Only from the catalogue.
    TSetChoice ChooseSet(std::int32_t set, const HFigura& pattern,
                         const POrderList<std::int32_t>& figureCounts, std::int32_t photos,
                         std::int32_t level = 0);
    // The same for a set whose progress is kept under `key` while remembering (Remember): it
    // goes on at the level reached, with the last photo earned, and its wins are recorded.
    TSetChoice ChooseSet(std::int32_t set, const std::string& key, const std::string& name,
                         const HFigura& pattern, const POrderList<std::int32_t>& figureCounts,
                         std::int32_t photos);
    // A level starts: the sample is the pattern again, and this is the question to ask.
    TLevelStart AskLevel();
    // After the question: the pattern is cut into the level's number of figures, turned and
    // scattered. Raises the list's error when the set has no count for the level; the window
    // then calls DealFailed.
    TLevelDeal DealLevel();
    // A level that could not be dealt (or a set without photos): nothing to play or win.
    void DealFailed();

    // The pattern was assembled. The level moves on while a next photo exists; otherwise it is
    // a full victory and the last level stays.
    TLevelWin WinLevel();
    // After the win's message: the photo of the level is shown, and browsing ends there.
    TPhotoShown ShowWonPhoto();

    TGiveUp GiveUp();
    // "Новая": the catalogue again, the sample empty; the set's progress stays for the record.
    void NewGame();
    // "Начать набор заново": the chosen set's progress is dropped and it begins at its first
    // level with its first photo (then the level starts). `now` is the time of the drop, in
    // ms since 1970, kept so that no merge brings the progress back.
    TPhotoShown StartOver(std::int64_t now);

    // Where the progress is kept across runs; null (remembering off): nowhere, and the game
    // goes as designed, every choice of a set at its first level.
    void Remember(HProgress* progress) { FProgress = progress; }
    HProgress* Remembered() const { return FProgress; }
    // The clock that times a level from its deal to the winning drop: milliseconds of a
    // steady clock (tests set their own).
    std::function<std::int64_t()> Clock;

    // Browsing the photos earned, 0 to Level; beyond them nothing changes.
    TPhotoShown NextPhoto();
    TPhotoShown PrevPhoto();

    // The sample instead of the board's figures, and back. The window ends a drag first (its
    // drop may win the level and deal the next). False when it does not belong to the phase.
    bool ShowSample();
    bool HideSample();

private:
    TPhotoShown Photo() const;

    TGameBoard& FBoard;
    TLevelFlow FFlow;
    TSetProgress FChosen;
    HFigura FPattern{100};
    POrderList<std::int32_t> FFigureCounts{100};
    HProgress* FProgress = nullptr;
    std::int64_t FDealtAt = 0;
    bool FNextPhoto = false;
    bool FPrevPhoto = false;
};

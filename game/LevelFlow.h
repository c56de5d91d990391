// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game: its phase, the chosen set and its progress, and what the player may do.
#pragma once

#include <cstdint>
#include <optional>

// Where the game is.
enum class TPhase {
    Catalogue, // no set chosen: the thumbnails show, the board is empty
    Asking,    // a level is about to be dealt: its question (or the give-up message) is on screen
    Playing,   // the board takes input
    Sample,    // the pattern shows instead of the figures; the board takes none
    Won,       // the level was won: its message is on screen
    NoLevel,   // a chosen set whose level could not be dealt: nothing to play
};

// What happens to it.
enum class TFlowEvent {
    ChooseSet, // a thumbnail was chosen
    Ask,       // a level (the next, or the same again) is about to be dealt
    Dealt,     // it was dealt
    DealFailed,
    LevelWon,
    GiveUp,    // "Автосборка"
    StartOver, // "Начать набор заново"
    New,       // "Новая"
    SampleOn,
    SampleOff,
};

// What the player may use now, for the window to enable.
struct TFlowCommands {
    bool Board = false;  // the board takes the mouse and the keys
    bool Sample = false; // "Показать образец" / "Спрятать образец"
    bool GiveUp = false;
    bool StartOver = false; // "Начать набор заново": a set is chosen
    bool Undo = false;
    bool Redo = false;
    bool Hint = false;
    bool NextPhoto = false;
    bool PrevPhoto = false;
    // The caption of the sample item says "Спрятать образец": only showing and hiding the
    // sample turn it, so it may say so while the board is active again.
    bool SampleCaptionHides = false;
};

// The phases of a game, without a window: which phase follows which event, and what the player
// may do in each. The chosen set and its progress are the course's (game/GameCourse.h).
class TLevelFlow {
public:
    TPhase Phase() const { return FPhase; }

    // The phase after an event; an event that does not belong to the phase changes nothing
    // and answers false.
    bool Handle(TFlowEvent event);
    // The transitions: none for an event that does not belong to the phase.
    static std::optional<TPhase> After(TPhase phase, TFlowEvent event);

    // Everything the window enables but the photo commands (the course's), in one answer; the
    // board's history decides undo and redo.
    TFlowCommands Commands(bool canUndo, bool canRedo) const;

private:
    TPhase FPhase = TPhase::Catalogue;
    bool FCaptionHides = false;
};

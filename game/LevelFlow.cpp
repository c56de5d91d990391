// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game: its phases and the commands each allows.

#include "game/LevelFlow.h"

#include <initializer_list>

std::optional<TPhase> TLevelFlow::After(TPhase phase, TFlowEvent event) {
    using P = TPhase;
    using E = TFlowEvent;
    const auto from = [phase](std::initializer_list<P> phases, P to) -> std::optional<P> {
        for (const P p : phases)
            if (p == phase)
                return to;
        return std::nullopt;
    };
    switch (event) {
    case E::New: // from anywhere: the window's menu is there in every phase but a message
        return P::Catalogue;
    case E::ChooseSet:
        return from({P::Catalogue}, P::Asking);
    case E::Ask:
        return from({P::Asking, P::Won}, P::Asking);
    case E::Dealt:
        return from({P::Asking}, P::Playing);
    case E::DealFailed:
        return from({P::Asking}, P::NoLevel);
    case E::LevelWon:
        return from({P::Playing}, P::Won);
    case E::GiveUp:
        return from({P::Playing, P::Sample}, P::Asking);
    case E::StartOver: // also from a level that could not be dealt: the set is not stuck there
        return from({P::Playing, P::Sample, P::NoLevel}, P::Asking);
    case E::SampleOn:
        return from({P::Playing}, P::Sample);
    case E::SampleOff:
        return from({P::Sample}, P::Playing);
    }
    return std::nullopt;
}

bool TLevelFlow::Handle(TFlowEvent event) {
    const std::optional<TPhase> next = After(FPhase, event);
    if (!next)
        return false;
    FPhase = *next;
    switch (event) {
    case TFlowEvent::SampleOn:
        FCaptionHides = true;
        break;
    case TFlowEvent::SampleOff:
        FCaptionHides = false;
        break;
    default:
        break;
    }
    return true;
}

TFlowCommands TLevelFlow::Commands(bool canUndo, bool canRedo) const {
    TFlowCommands c;
    const bool playing = FPhase == TPhase::Playing;
    c.Board = playing;
    c.Sample = playing || FPhase == TPhase::Sample;
    c.GiveUp = c.Sample;
    c.StartOver = c.Sample || FPhase == TPhase::NoLevel;
    c.Undo = playing && canUndo;
    c.Redo = playing && canRedo;
    c.Hint = playing;
    c.SampleCaptionHides = FCaptionHides;
    return c;
}

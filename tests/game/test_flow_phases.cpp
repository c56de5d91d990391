// SPDX-License-Identifier: GPL-3.0-or-later
// The phases of a game without a window: every phase against every event, and what each phase
// lets the player use (the course through a set's levels and photos: test_game_course.cpp).

#include "game/LevelFlow.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

namespace {

constexpr TPhase Phases[] = {TPhase::Catalogue, TPhase::Asking, TPhase::Playing,
                             TPhase::Sample,    TPhase::Won,    TPhase::NoLevel};
constexpr TFlowEvent Events[] = {
    TFlowEvent::ChooseSet,  TFlowEvent::Ask,      TFlowEvent::Dealt,
    TFlowEvent::DealFailed, TFlowEvent::LevelWon, TFlowEvent::GiveUp,
    TFlowEvent::New,        TFlowEvent::SampleOn, TFlowEvent::SampleOff};

// A flow brought into a phase by the events that lead there.
TLevelFlow FlowIn(TPhase phase) {
    TLevelFlow flow;
    auto go = [&flow](std::initializer_list<TFlowEvent> events) {
        for (const TFlowEvent e : events)
            EXPECT_TRUE(flow.Handle(e));
    };
    using E = TFlowEvent;
    switch (phase) {
    case TPhase::Catalogue:
        break;
    case TPhase::Asking:
        go({E::ChooseSet});
        break;
    case TPhase::Playing:
        go({E::ChooseSet, E::Dealt});
        break;
    case TPhase::Sample:
        go({E::ChooseSet, E::Dealt, E::SampleOn});
        break;
    case TPhase::Won:
        go({E::ChooseSet, E::Dealt, E::LevelWon});
        break;
    case TPhase::NoLevel:
        go({E::ChooseSet, E::DealFailed});
        break;
    }
    EXPECT_EQ(flow.Phase(), phase);
    return flow;
}

} // namespace

TEST(LevelFlow, EveryPhaseAgainstEveryEvent) {
    using P = TPhase;
    const std::optional<P> none;
    // Rows: the phases in the order above; columns: ChooseSet, Ask, Dealt, DealFailed,
    // LevelWon, GiveUp, New, SampleOn, SampleOff. None: the event does not belong there.
    const std::optional<P> table[6][9] = {
        /* Catalogue */ {P::Asking, none, none, none, none, none, P::Catalogue, none, none},
        /* Asking */
        {none, P::Asking, P::Playing, P::NoLevel, none, none, P::Catalogue, none, none},
        /* Playing */ {none, none, none, none, P::Won, P::Asking, P::Catalogue, P::Sample, none},
        /* Sample */ {none, none, none, none, none, P::Asking, P::Catalogue, none, P::Playing},
        /* Won */ {none, P::Asking, none, none, none, none, P::Catalogue, none, none},
        /* NoLevel */ {none, none, none, none, none, none, P::Catalogue, none, none},
    };
    for (int p = 0; p < 6; ++p)
        for (int e = 0; e < 9; ++e) {
            SCOPED_TRACE("phase " + std::to_string(p) + ", event " + std::to_string(e));
            EXPECT_EQ(TLevelFlow::After(Phases[p], Events[e]), table[p][e]);
            TLevelFlow flow = FlowIn(Phases[p]);
            EXPECT_EQ(flow.Handle(Events[e]), table[p][e].has_value());
            EXPECT_EQ(flow.Phase(), table[p][e].value_or(Phases[p]));
        }
}

TEST(LevelFlow, WhatEachPhaseLetsThePlayerUse) {
    struct Row {
        TPhase Phase;
        bool Board, Sample, GiveUp, Hint;
    };
    const Row rows[] = {
        {TPhase::Catalogue, false, false, false, false},
        {TPhase::Asking, false, false, false, false},
        {TPhase::Playing, true, true, true, true},
        {TPhase::Sample, false, true, true, false},
        {TPhase::Won, false, false, false, false},
        {TPhase::NoLevel, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.Phase));
        const TLevelFlow flow = FlowIn(row.Phase);
        for (const bool history : {false, true}) {
            const TFlowCommands c = flow.Commands(history, !history);
            EXPECT_EQ(c.Board, row.Board);
            EXPECT_EQ(c.Sample, row.Sample);
            EXPECT_EQ(c.GiveUp, row.GiveUp);
            EXPECT_EQ(c.Hint, row.Hint);
            // Undo and redo while playing only, and only with something to undo or redo.
            EXPECT_EQ(c.Undo, row.Board && history);
            EXPECT_EQ(c.Redo, row.Board && !history);
            EXPECT_EQ(c.SampleCaptionHides, row.Phase == TPhase::Sample);
        }
    }
}

TEST(LevelFlow, TheSampleCaptionTurnsOnlyWithTheSample) {
    TLevelFlow flow = FlowIn(TPhase::Sample);
    // Given up from the sample, the next level begins with the caption still "hide".
    EXPECT_TRUE(flow.Handle(TFlowEvent::GiveUp));
    EXPECT_TRUE(flow.Handle(TFlowEvent::Dealt));
    EXPECT_TRUE(flow.Commands(false, false).SampleCaptionHides);
    // Shown and hidden again, it says "show".
    EXPECT_TRUE(flow.Handle(TFlowEvent::SampleOn));
    EXPECT_TRUE(flow.Handle(TFlowEvent::SampleOff));
    EXPECT_FALSE(flow.Commands(false, false).SampleCaptionHides);
}

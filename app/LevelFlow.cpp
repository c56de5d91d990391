// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game in the window: a new game, starting a level, winning and giving up
#include "app/Controls.h"
#include "app/MainUnit.h"

#include <QAction>
#include <QScrollArea>

// The level flow as the window shows it; which phase follows which event, and what each
// allows, is the flow's (game/LevelFlow.h).

void TMainForm::Advance(TFlowEvent event, const POrderList<HFigura>& shown) {
    Flow.Handle(event);
    UpdateCommands();
    DrawBoard(shown);
}

void TMainForm::NNewGameClick(QObject*) {
    // Chosen from the keyboard during a drag: the drag ends here, its figures are gone.
    LeavePlay();
    IntroBox->show();
    SampleFigures.Clear();
    Advance(TFlowEvent::New, SampleFigures);
}

void TMainForm::LeaveBoardEmpty() {
    LeavePlay();
    BoardFigures.Clear();
    SolvedFigures.Clear();
    SampleFigures.Clear();
    Advance(TFlowEvent::DealFailed, SampleFigures);
}

void TMainForm::StartLevel() {
    try {
        HData& set = Sets.Items(CurrentSet);
        LeavePlay();
        SampleFigures.Items(0).Assign(set.Pattern);
        Advance(TFlowEvent::Ask, SampleFigures);
        ShowMessage(set.Level != 0 ? tr("Продолжим?") : tr("Начнем игру?"), this);
        // Ends any drag: the deal replaces every board figure.
        DealLevel(set.Pattern, set.FigureCounts.Items(set.Level));
    } catch (...) {
        // A level that cannot be dealt leaves nothing to play: the figures of the last
        // level must not be won again. The error box still tells of it.
        LeaveBoardEmpty();
        throw;
    }
    Advance(TFlowEvent::Dealt, BoardFigures);
}

void TMainForm::LevelWon() {
    HData& set = Sets.Items(CurrentSet);
    const bool full = Flow.WinLevel(set.Level, set.PhotoIndex, set.Photos.Count());
    // Nothing held, selected or marked behind the message.
    LeavePlay();
    UpdateCommands();
    ShowMessage(full ? tr("Полная победа!") : tr("Ты победил!"), AreaPanel);
    ShowPhoto(set.Photos.Items(set.Level));
    StartLevel();
}

void TMainForm::NLoseClick(QObject*) {
    // F8 can come while a figure is held; the level is dealt anew, so the drag ends here.
    LeavePlay();
    Advance(TFlowEvent::GiveUp, SolvedFigures);
    ShowMessage(tr("Повезет в другой раз!"), this);
    StartLevel();
}

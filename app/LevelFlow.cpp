#include "app/Controls.h"
#include "app/MainUnit.h"

#include <QAction>
#include <QScrollArea>

// The level flow as the window shows it; which phase follows which event, and what each
// allows, is the flow's (game/LevelFlow.h).

void TMainForm::NNewGameClick(QObject*) {
    // Chosen from the keyboard during a drag: the drag ends here, its figures are gone.
    LeavePlay();
    Flow.Handle(TFlowEvent::New);
    IntroBox->show();
    SampleFigures.Clear();
    DrawBoard(SampleFigures);
    UpdateCommands();
}

void TMainForm::LeaveBoardEmpty() {
    LeavePlay();
    Flow.Handle(TFlowEvent::DealFailed);
    BoardFigures.Clear();
    SolvedFigures.Clear();
    SampleFigures.Clear();
    UpdateCommands();
    DrawBoard(SampleFigures);
}

void TMainForm::StartLevel() {
    try {
        HData& set = Sets.Items(CurrentSet);
        LeavePlay();
        Flow.Handle(TFlowEvent::Ask);
        UpdateCommands();
        SampleFigures.Items(0).Assign(set.Pattern);
        DrawBoard(SampleFigures);
        ShowMessage(set.Level != 0 ? tr("Продолжим?") : tr("Начнем игру?"), this);
        // Ends any drag: the deal replaces every board figure.
        DealLevel(set.Pattern, set.FigureCounts.Items(set.Level));
    } catch (...) {
        // A level that cannot be dealt leaves nothing to play: the figures of the last
        // level must not be won again. The error box still tells of it.
        LeaveBoardEmpty();
        throw;
    }
    Flow.Handle(TFlowEvent::Dealt);
    DrawBoard(BoardFigures);
    UpdateCommands();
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
    Flow.Handle(TFlowEvent::GiveUp);
    UpdateCommands();
    DrawBoard(SolvedFigures);
    ShowMessage(tr("Повезет в другой раз!"), this);
    StartLevel();
}

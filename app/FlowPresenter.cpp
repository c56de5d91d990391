// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game as the window shows it: a new game, starting a level, winning, giving up
#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/MainUnit.h"
#include "app/ProgressKeeper.h"

#include <QAction>
#include <QScrollArea>

// What follows what, and what each step decides, is the course's (game/GameCourse.h); the
// handlers show its answers in their order and keep the set's Level and PhotoIndex with it.

void TMainForm::ShowCourse(const POrderList<HFigura>& shown) {
    UpdateCommands();
    DrawBoard(shown);
}

void TMainForm::NNewGameClick(QObject*) {
    // Chosen from the keyboard during a drag: the drag ends here, its figures are gone.
    AreaImage->Leave();
    IntroBox->show();
    Course.NewGame();
    ShowCourse(SampleFigures);
}

void TMainForm::LeaveBoardEmpty() {
    AreaImage->Leave();
    Course.DealFailed();
    ShowCourse(SampleFigures);
}

void TMainForm::StartLevel() {
    try {
        AreaImage->Leave();
        const TLevelStart start = Course.AskLevel();
        ShowCourse(SampleFigures);
        Dialogs->ShowMessage(start.Question == TLevelQuestion::Continue ? tr("Продолжим?")
                                                                        : tr("Начнем игру?"),
                             this);
        // Ends any drag: the deal replaces every board figure.
        Course.DealLevel();
    } catch (...) {
        // A level that cannot be dealt leaves nothing to play. The error box still tells of it.
        LeaveBoardEmpty();
        throw;
    }
    ShowCourse(BoardFigures);
}

void TMainForm::LevelWon() {
    HData& set = Sets.Items(CurrentSet);
    const TLevelWin win = Course.WinLevel();
    set.Level = win.Level;
    // Nothing held, selected or marked behind the message.
    AreaImage->Leave();
    // Kept at once, with the drag over: a game closed during the message loses nothing.
    ProgressKeeper->SaveProgress();
    UpdateCommands();
    Dialogs->ShowMessage(win.FullVictory() ? tr("Полная победа!") : tr("Ты победил!"), AreaPanel);
    set.PhotoIndex = Course.ShowWonPhoto().PhotoIndex;
    ShowPhoto(set.Photos.Items(set.Level));
    UpdateCommands();
    StartLevel();
}

void TMainForm::NLoseClick(QObject*) {
    // F8 can come while a figure is held; the level is dealt anew, so the drag ends here.
    AreaImage->Leave();
    Course.GiveUp();
    ShowCourse(SolvedFigures);
    Dialogs->ShowMessage(tr("Повезет в другой раз!"), this);
    StartLevel();
}

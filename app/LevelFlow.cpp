#include "app/Controls.h"
#include "app/MainUnit.h"

#include <QAction>
#include <QScrollArea>

void TMainForm::NNewGameClick(QObject*) {
    // Chosen from the keyboard during a drag: the drag ends here, its figures are gone.
    EndDrag();
    AreaImage->setEnabled(false);
    IntroBox->show();
    NSample->setEnabled(false);
    NLose->setEnabled(false);
    NNextPhoto->setEnabled(false);
    NPrevPhoto->setEnabled(false);
    SampleFigures.Clear();
    DrawBoard(SampleFigures);
}

void TMainForm::LeaveBoardEmpty() {
    EndDrag();
    AreaImage->setEnabled(false);
    NSample->setEnabled(false);
    NLose->setEnabled(false);
    BoardFigures.Clear();
    SolvedFigures.Clear();
    SampleFigures.Clear();
    DrawBoard(SampleFigures);
}

void TMainForm::StartLevel() {
    try {
        HData& set = Sets.Items(CurrentSet);
        SampleFigures.Items(0).Assign(set.Pattern);
        DrawBoard(SampleFigures);
        ShowMessage(set.Level != 0 ? tr("Продолжим?") : tr("Начнем игру?"), this);
        // Ends any drag: the deal replaces every board figure.
        DealLevel(set.FigureCounts.Items(set.Level));
    } catch (...) {
        // A level that cannot be dealt leaves nothing to play: the figures of the last
        // level must not be won again. The error box still tells of it.
        LeaveBoardEmpty();
        throw;
    }
    NLose->setEnabled(true);
    NSample->setEnabled(true);
    AreaImage->setEnabled(true);
    DrawBoard(BoardFigures);
}

void TMainForm::LevelWon() {
    HData& set = Sets.Items(CurrentSet);
    QString text;
    if (set.Level + 1 < set.Photos.Count()) {
        text = tr("Ты победил!");
        ++set.Level;
    } else {
        text = tr("Полная победа!");
    }
    ShowMessage(text, AreaPanel);
    set.PhotoIndex = set.Level;
    ShowPhoto(set.Photos.Items(set.Level));
    NNextPhoto->setEnabled(false);
    NPrevPhoto->setEnabled(set.PhotoIndex != 0);
    StartLevel();
}

void TMainForm::NLoseClick(QObject*) {
    // F8 can come while a figure is held; the level is dealt anew, so the drag ends here.
    EndDrag();
    DrawBoard(SolvedFigures);
    ShowMessage(tr("Повезет в другой раз!"), this);
    StartLevel();
}

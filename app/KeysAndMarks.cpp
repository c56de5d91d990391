// SPDX-License-Identifier: GPL-3.0-or-later
// Play beyond the mouse drag as the window shows it: the board's signals, the commands the
// flow allows, undo, redo and the hint, and the keyboard.

#include "app/Application.h"
#include "app/BoardAccess.h"
#include "app/Controls.h"
#include "app/MainUnit.h"
#include "app/ProgressKeeper.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>

void TMainForm::CreatePlay() {
    // The mouse reaches the designed handlers; what they start may fail: shown here, not
    // deep inside Qt.
    connect(AreaImage, &TPlayBoard::Pressed, this, [this](TMouseButton button, QPoint p) {
        TApplication::Guarded([&] { AreaImageMouseDown(AreaImage, button, p.x(), p.y()); });
    });
    connect(AreaImage, &TPlayBoard::Moved, this, [this](QPoint p) {
        TApplication::Guarded([&] { AreaImageMouseMove(AreaImage, p.x(), p.y()); });
    });
    connect(AreaImage, &TPlayBoard::Released, this, [this](TMouseButton button, QPoint p) {
        TApplication::Guarded([&] { AreaImageMouseUp(AreaImage, button, p.x(), p.y()); });
    });
    connect(AreaImage, &TPlayBoard::Wheeled, this, [this](QPoint p, int delta) {
        TApplication::Guarded([&] { AreaImage->Wheel(p, delta); });
    });
    // The figures are drawn through the designed DrawFigure, with the tiles FishkaImage holds.
    AreaImage->FigureDrawer = [this](const HFigura& figure) { DrawFigure(figure); };
    connect(AreaImage, &TPlayBoard::TilesPainted, FishkaImage, &TImage::SetImage);
    connect(AreaImage, &TPlayBoard::HistoryChanged, this, &TMainForm::UpdateCommands);
    connect(AreaImage, &TPlayBoard::Won, this, &TMainForm::LevelWon);
    // A screen reader hears each step: the board, its figures and the news (BoardAccess.h).
    TBoardAccess::Install();
    connect(AreaImage, &TPlayBoard::Stepped, this,
            [this](const TBoardChange& change) { TBoardAccess::Tell(AreaImage, change); });
}

void TMainForm::LeavePlay() {
    // Shown at once: a won level's message stands over the finished board.
    AreaImage->Leave();
}

void TMainForm::UpdateCommands() {
    const TFlowCommands c = Course.Commands();
    AreaImage->setEnabled(c.Board);
    NSample->setEnabled(c.Sample);
    NSample->setText(c.SampleCaptionHides ? tr("Спрятать образец") : tr("Показать образец"));
    NLose->setEnabled(c.GiveUp);
    NUndo->setEnabled(c.Undo);
    NRedo->setEnabled(c.Redo);
    NHint->setEnabled(c.Hint);
    NNextPhoto->setEnabled(c.NextPhoto);
    NPrevPhoto->setEnabled(c.PrevPhoto);
    NStartOver->setEnabled(c.StartOver);
}

void TMainForm::NUndoClick(QObject*) {
    if (Course.Phase() == TPhase::Playing)
        AreaImage->Show(InputUndo());
}

void TMainForm::NRedoClick(QObject*) {
    if (Course.Phase() == TPhase::Playing)
        AreaImage->Show(InputRedo());
}

void TMainForm::NHintClick(QObject*) {
    if (Course.Phase() == TPhase::Playing)
        AreaImage->Show(InputHint());
}

bool TMainForm::event(QEvent* event) {
    // Painted the first time: the progress is read now, beside the running game.
    if (event->type() == QEvent::Paint && ProgressKeeper && ProgressKeeper->ReadWhenShown())
        QTimer::singleShot(0, this, [this] { ProgressKeeper->StartReadingProgress(); });
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QMainWindow::event(event);
        // Back from a dialog, the rules viewer or another window: the keyboard is the
        // board's or the catalogue's, never the menu bar's.
        if (!focusWidget() || focusWidget() == MainMenu1)
            KeyboardHome()->setFocus(Qt::ActiveWindowFocusReason);
        return handled;
    }
    // Keys nothing else took, before Tab moves the focus (nothing here takes it): the board's
    // during play, the catalogue's while it is shown.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // F10 opens the menu bar's first menu, as Alt lends it the keyboard; the designed
        // captions have no Alt letters.
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier &&
            !MainMenu1->actions().isEmpty()) {
            MainMenu1->setActiveAction(MainMenu1->actions().first());
            event->accept();
            return true;
        }
        bool taken = false;
        TApplication::Guarded([&] {
            if (Course.Phase() == TPhase::Playing)
                taken = AreaImage->Key(*key);
            else if (Course.Phase() == TPhase::Catalogue &&
                     !(key->modifiers() &
                       (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                taken = IntroBox->Key(key->key());
        });
        if (taken) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::event(event);
}
